#pragma once

#include <QString>

class QWidget;

namespace bulls {

// A modal error box: the caption, the text, one OK button, no icon. `close_name` names the close
// button of the bar the box draws itself where the window system leaves the bar to the program.
void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text,
                  const QString& close_name);

}  // namespace bulls
