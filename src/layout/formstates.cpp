#include "layout/formstates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace bulls {

namespace {

class FormKeeper : public QObject {
 public:
  FormKeeper(QWidget* window, QSize form, QWidget* strip)
      : QObject(window), window_(window), form_(form), strip_(strip) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Resize) {
        Place();
        // A normal window keeps the form's size: one dragged by its edges goes back to it.
        if (!Stretched(window_) && window_->size() != WindowSize()) {
          TakeSizeBackWhenNormal(window_, WindowSize());
        }
      } else if (event->type() == QEvent::WindowStateChange) {
        // Back from maximized or full screen, the window takes the form's size again; a
        // compositor that proposes another size for a normal window only proposes it.
        if (!Stretched(window_)) {
          window_->resize(WindowSize());
        } else {
          Place();
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

  QSize WindowSize() const { return form_ + QSize(0, StripHeight()); }

  // Lays the form in the middle of what the window has below its strip.
  void Place() {
    if (strip_ != nullptr) strip_->setGeometry(0, 0, window_->width(), StripHeight());
    const QSize room = window_->size() - QSize(0, StripHeight());
    const QPoint offset(std::max(0, (room.width() - form_.width()) / 2),
                        StripHeight() + std::max(0, (room.height() - form_.height()) / 2));
    if (offset != offset_) {
      const QPoint by = offset - offset_;
      for (QObject* child : window_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control == strip_ || control->isWindow()) continue;
        control->move(control->pos() + by);
      }
      offset_ = offset;
    }
  }

 private:
  int StripHeight() const { return strip_ != nullptr ? strip_->height() : 0; }

  QWidget* window_;
  QSize form_;
  QPointer<QWidget> strip_;
  QPoint offset_;
};

}  // namespace

bool OnWayland() {
  // The platform is chosen once, when the application object is made; the error box asks on
  // every event.
  static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return wayland;
}

bool Stretched(const QWidget* window) {
  // The window system's window knows a state the program asks for at once, its widget only
  // when the window system has answered.
  const QWindow* handle = window->windowHandle();
  const Qt::WindowStates states =
      handle != nullptr ? handle->windowStates() : window->windowState();
  return (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void TakeSizeBackWhenNormal(QWidget* window, QSize size) {
  // Two turns: Qt promises no order between a call posted now and the window system's events
  // queued before it.
  QTimer::singleShot(0, window, [window, size] {
    QTimer::singleShot(0, window, [window, size] {
      if (!Stretched(window) && window->size() != size) window->resize(size);
    });
  });
}

void KeepFormInEveryState(QWidget* window, QSize form, QWidget* strip) {
  auto* keeper = new FormKeeper(window, form, strip);
  if (OnWayland()) {
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(keeper->WindowSize());
  } else {
    window->setFixedSize(keeper->WindowSize());
  }
  keeper->Place();
  window->installEventFilter(keeper);
}

}  // namespace bulls
