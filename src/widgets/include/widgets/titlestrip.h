// A title bar that a window draws itself, for where the window system leaves the title bar to
// the program.
#pragma once

#include <QWidget>

class QToolButton;

namespace bulls {

// The window's icon and caption, minimize and close, and no maximize: for a window that offers
// no maximize on a Wayland compositor that leaves the title bar to the program, where Qt's own
// bar has a maximize button on every window. Without a minimize name the bar has close alone
// (the error box, which must not be hidden while it blocks its window). Dragging the bar with the
// left button moves the window; a double click on it does nothing. Its buttons take no keyboard
// focus, as a title bar's do not; a screen reader calls them by the names given.
class TitleStrip : public QWidget {
  Q_OBJECT

 public:
  TitleStrip(QWidget* window, const QString& minimize_name, const QString& close_name);

  static constexpr int kHeight = 30;

  QToolButton* minimize = nullptr;  // none without a minimize name
  QToolButton* close = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where the press was, from the window's corner, while the bar itself moves the window.
  QPoint drag_from_;
  bool dragging_ = false;
};

}  // namespace bulls
