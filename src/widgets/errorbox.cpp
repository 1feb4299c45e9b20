#include "widgets/errorbox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "layout/formstates.h"

namespace bulls {

namespace {

// A message box fixes its own size whenever it lays itself out. On Wayland a compositor that
// maximizes a window whose size Qt holds fixed ends the program, so there the box holds no limits
// of its own: the compositor is told its size, it takes whatever size it is given while
// maximized or full screen, its text and button laid out in it, and its own size in every other
// state.
class ErrorBox : public QMessageBox {
 public:
  ErrorBox(const QString& caption, const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent) {
    if (OnWayland()) TellFixedSize(this, [this] { return normal_; });
  }

 protected:
  bool event(QEvent* event) override {
    // Laid out again while maximized or full screen, the message box would fix itself at its
    // own size under the window system's: its layout does the work without that.
    if (event->type() == QEvent::LayoutRequest && Stretched(this)) return QDialog::event(event);
    const bool handled = QMessageBox::event(event);
    if (!OnWayland()) return handled;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::LayoutRequest:
        normal_ = size();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Qt has just told the compositor the limits it set and cleared; the box's own size
        // follows at once.
        TellFixedSizeNow(this);
        break;
      case QEvent::Resize:
        if (!Stretched(this) && normal_.isValid() && size() != normal_) {
          TakeSizeBackWhenNormal(this, normal_);
        }
        break;
      case QEvent::WindowStateChange:
        if (!Stretched(this) && normal_.isValid() && size() != normal_) {
          resize(normal_);
        }
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  QSize normal_;
};

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  ErrorBox box(caption, text, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // A box answers a key or a click in its window: that window is active, or is about to be
  // again when an earlier box has just closed. No other window is taken over.
  const QPointer<QWidget> window = parent != nullptr ? parent->window() : nullptr;
  const QWidget* active = QApplication::activeWindow();
  const bool ours = window != nullptr && (active == nullptr || active == window);
  box.exec();
  // Not every window system hands the activation back to the window the box came from (none
  // does without a window manager); activated again, the window gives the focus back to the
  // control that had it.
  if (ours && window != nullptr && window->isVisible()) window->activateWindow();
}

}  // namespace bulls
