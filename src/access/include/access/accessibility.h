// What a screen reader is told about the windows beyond what Qt tells it by itself: the link
// labels read as links, a label that shows a control's value is tied to that control (the
// label's property valueOf names it), the current tab is selected, the tab control's page container
// keeps quiet, and the tab bar's scroll buttons speak Russian.
#pragma once

class QTabWidget;

namespace bulls {

// Puts the game's own accessible interfaces in place; safe to call any number of times. Called
// before a window is built, since an interface once made is kept for the widget's life.
void InstallAccessibility();

// Russian names for the scroll buttons that the tab bar shows when its tabs do not fit.
void NameTabScrollButtons(QTabWidget* tabs);

}  // namespace bulls
