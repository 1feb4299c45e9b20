// What a screen reader is told about the windows beyond what Qt tells it by itself: the link
// labels read as links, a label that shows a control's value is tied to that control (the
// label's property valueOf names it), the current tab is selected, the tab control's page container
// keeps quiet, and the tab bar's scroll buttons take the names the window gives them.
#pragma once

#include <QString>

class QTabWidget;

namespace bulls {

// Puts in place the game's one factory of accessible interfaces and the filter through which the
// announcer holds updates back. Called at start-up and by each window before it is built (an
// interface once made is kept for the widget's life), after the application object exists: Qt
// asks the factory installed last first, and installs its own for its widgets as the application
// object is made. Safe to call any number of times; only the first call installs.
void InstallAccessibility();

// Names of the window's own language for the scroll buttons that the tab bar shows when its tabs
// do not fit, which Qt names in English.
void NameTabScrollButtons(QTabWidget* tabs, const QString& left_name, const QString& right_name);

}  // namespace bulls
