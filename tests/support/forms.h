// What the windows' Designer forms give, read from the forms themselves: a test compares a window
// with its form instead of writing the form's figures out again.
#pragma once

#include <QSize>
#include <QWidget>

namespace uitest {

// The size a form gives its window (Ui::TForm1, Ui::TForm2), before any window state.
template <typename Form>
QSize FormSize() {
  QWidget window;
  Form().setupUi(&window);
  return window.size();
}

}  // namespace uitest
