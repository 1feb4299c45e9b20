#include "widgets/errorbox.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "layout/formstates.h"
#include "layout/modal.h"
#include "widgets/titlestrip.h"

namespace bulls {

namespace {

// A message box fixes its own size whenever it lays itself out. On Wayland a compositor that
// maximizes a window whose size Qt holds fixed ends the program, so there the box holds no limits
// of its own: the compositor is told its size, it takes whatever size it is given while
// maximized or full screen, its text and button laid out in the middle of it at their own size,
// and its own size in every other state.
class ErrorBox : public QMessageBox {
 public:
  ErrorBox(const QString& caption, const QString& text, const QString& close_name, QWidget* parent)
      : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent) {
    // Set after the flags, the modality would give the box a dialog's flags again.
    setWindowModality(Qt::ApplicationModal);
    // The box blocks its window: hidden, it would leave a window that takes no input, so its
    // bar offers neither minimize nor maximize. Qt's own bar on Wayland has both whatever the
    // flags say; where the program draws the bar, the box draws one of its own, with close.
    if (DrawOwnTitleBars()) {
      setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
      strip_ = new TitleStrip(this, QString(), close_name);
    } else {
      setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
    }
    Place();
    KeepOverItsWindow(this);
    if (OnWayland()) TellFixedSize(this, [this] { return normal_; });
  }

 protected:
  bool event(QEvent* event) override {
    // Laid out again while maximized or full screen, the message box would fix itself at its
    // own size under the window system's: its layout does the work without that.
    if (event->type() == QEvent::LayoutRequest && Stretched(this)) return QDialog::event(event);
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::LayoutRequest:
        normal_ = size();
        if (!OnWayland()) break;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Qt has just told the compositor the limits it set and cleared; the box's own size
        // follows at once.
        TellFixedSizeNow(this);
        break;
      case QEvent::Resize:
        Place();
        if (OnWayland() && !Stretched(this) && normal_.isValid() && size() != normal_) {
          TakeSizeBackWhenNormal(this, normal_);
        }
        break;
      case QEvent::WindowStateChange:
        Place();
        if (OnWayland() && !Stretched(this) && normal_.isValid() && size() != normal_) {
          resize(normal_);
        }
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  // The strip along the top, but in full screen, where a window has no title bar; the text and
  // the button below it as the box lays them out at its own size, in the middle of whatever
  // room a maximized or full-screen box has.
  void Place() {
    const bool full = windowState().testFlag(Qt::WindowFullScreen);
    const int top = strip_ != nullptr && !full ? TitleStrip::kHeight : 0;
    if (strip_ != nullptr) {
      strip_->setVisible(!full);
      strip_->setGeometry(0, 0, width(), TitleStrip::kHeight);
    }
    QMargins margins(0, top, 0, 0);
    if (Stretched(this) && normal_.isValid()) {
      const QSize form = normal_ - QSize(0, strip_ != nullptr ? TitleStrip::kHeight : 0);
      const QSize room = size() - QSize(0, top);
      const int left = std::max(0, (room.width() - form.width()) / 2);
      const int down = std::max(0, (room.height() - form.height()) / 2);
      margins = QMargins(left, top + down, std::max(0, room.width() - form.width() - left),
                         std::max(0, room.height() - form.height() - down));
    }
    if (contentsMargins() != margins) setContentsMargins(margins);
  }

  QSize normal_;
  TitleStrip* strip_ = nullptr;
};

// Brings the box back whenever the player reaches for a window it blocks, for whatever hid it:
// a compositor's minimize (its keys, KWin's window menu), sway's scratchpad. The window system
// gives that window the focus, where nothing can be typed or clicked; the box is shown again as
// a new window, which no compositor keeps hidden, and asks for the focus. Hidden and shown, it
// makes the blocked window active for a moment again: until the box has had the focus once, the
// box is only asked to take it.
//
// On X11 Qt hands the focus a blocked window is given straight on to the box (which a hidden
// box does not take: sway marks it urgent), so there the window system's own events on a
// blocked window, its focus, a click or a key, tell that it was reached. They are answered from
// the loop, after the events that came with them, and only if no event of the box's own came
// after: by then the window manager may have handed the click or the focus on to the box, or
// the focus the window had before the box was mapped is long over. Answered all the same, each
// hide and show gave the blocked window the focus once more, and KWin under load, the box
// hidden and shown over and over, lost it.
class BoxReturner : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit BoxReturner(QWidget* box) : QObject(box), box_(box) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &BoxReturner::FocusMoved);
    qApp->installNativeEventFilter(this);
  }

  ~BoxReturner() override { qApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_WINDOW_NONE;
    switch (event->response_type & ~0x80) {
      case XCB_FOCUS_IN: {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        // A keyboard grab's focus moves are not the player's, nor is the focus X reports only
        // because the pointer is over the window while the focus is the root's (the focused
        // window gone, the box hidden a moment), which Qt ignores too.
        if ((focus->mode == XCB_NOTIFY_MODE_NORMAL ||
             focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED) &&
            focus->detail != XCB_NOTIFY_DETAIL_POINTER)
          window = focus->event;
        break;
      }
      case XCB_BUTTON_PRESS:
        window = static_cast<const xcb_button_press_event_t*>(message)->event;
        break;
      case XCB_KEY_PRESS:
        window = static_cast<const xcb_key_press_event_t*>(message)->event;
        break;
      default:
        break;
    }
    if (window == XCB_WINDOW_NONE) return false;
    const quint64 seen = ++seen_;
    const QWindow* own = box_->windowHandle();
    if (own != nullptr && own->handle() != nullptr && own->winId() == window) {
      box_seen_ = seen;
      return false;
    }
    for (QWindow* blocked : QGuiApplication::topLevelWindows()) {
      if (blocked->handle() != nullptr && blocked->winId() == window) {
        // Out of the window system's event: the box is hidden and shown again from the loop.
        QTimer::singleShot(0, this, [this, seen, target = QPointer<QWindow>(blocked)] {
          if (target != nullptr && box_seen_ < seen) FocusMoved(target);
        });
        break;
      }
    }
    return false;
  }

 private:
  void FocusMoved(QWindow* now) {
    QWindow* own = box_->windowHandle();
    if (now == nullptr || own == nullptr || !box_->isVisible()) return;
    if (now == own) {
      shown_ = true;
      return;
    }
    if (now->transientParent() == own || !QGuiApplication::modalWindow()) return;
    if (shown_) {
      shown_ = false;
      box_->hide();
      box_->setWindowState(box_->windowState() & ~Qt::WindowMinimized);
      box_->show();
    } else {
      box_->raise();
    }
    box_->activateWindow();
  }

  QWidget* box_;
  // Whether the box has had the focus since it was last shown.
  bool shown_ = false;
  // X11's events on the program's windows as they come, and the last that was the box's own.
  quint64 seen_ = 0;
  quint64 box_seen_ = 0;
};

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text,
                  const QString& close_name) {
  ErrorBox box(caption, text, close_name, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  new BoxReturner(&box);
  // A box answers a key or a click in its window: that window is active, or is about to be
  // again when an earlier box has just closed. No other window is taken over.
  const QPointer<QWidget> window = parent != nullptr ? parent->window() : nullptr;
  const QWidget* active = QApplication::activeWindow();
  const bool ours = window != nullptr && (active == nullptr || active == window);
  // The box's own loop, not exec(): hidden to be shown again, the box must not end it.
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  loop.exec(QEventLoop::DialogExec);
  // Not every window system hands the activation back to the window the box came from (none
  // does without a window manager); activated again, the window gives the focus back to the
  // control that had it.
  if (ours && window != nullptr && window->isVisible()) window->activateWindow();
}

}  // namespace bulls
