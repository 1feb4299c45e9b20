#include "layout/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "layout/formstates.h"

namespace bulls {

namespace {

// Moves `window` so that the whole of it, `outer` in size, lies in the middle of its screen.
void Centre(QWidget* window, QSize outer) {
  QScreen* screen =
      window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // A window's position is its frame's.
  window->move(area.center() - QRect(QPoint(0, 0), outer).center());
}

// An X11 window manager puts its frame around a window only once the window is shown: until
// then the window was centred by its own size, and lies half the frame's title bar too low.
// Once the frame is known the window is centred again, frame and all, and left alone after.
class FrameCentring : public QObject {
 public:
  explicit FrameCentring(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Show) {
        // The window system shows the window after the widget is told it is shown.
        QTimer::singleShot(0, this, [this] { CentreOnceFramed(); });
      } else if (event->type() == QEvent::Move) {
        CentreOnceFramed();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void CentreOnceFramed() {
    const QWindow* handle = window_->windowHandle();
    if (handle == nullptr || !handle->isVisible() || handle->frameMargins().isNull()) return;
    window_->removeEventFilter(this);
    deleteLater();
    Centre(window_, window_->frameGeometry().size());
  }

  QWidget* window_;
};

}  // namespace

void CentreOnScreen(QWidget* window) {
  Centre(window, window->frameGeometry().size());
  // A Wayland compositor places its windows itself.
  if (!OnWayland()) new FrameCentring(window);
}

}  // namespace bulls
