#include "layout/formstates.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "wayland_p.h"

namespace bulls {

namespace {

// Calls `then` once the window system's events queued by now have come.
void AfterQueuedEvents(QWidget* window, std::function<void()> then) {
  // Two turns: Qt promises no order between a call posted now and the window system's events
  // queued before it.
  QTimer::singleShot(0, window,
                     [window, then = std::move(then)] { QTimer::singleShot(0, window, then); });
}

std::optional<bool>& WaylandDecided() {
  static std::optional<bool> wayland;
  return wayland;
}

std::optional<bool>& OwnTitleBarsDecided() {
  static std::optional<bool> own;
  return own;
}

std::optional<bool>& ResizesWithTheBarDecided() {
  static std::optional<bool> resizes;
  return resizes;
}

// The compositor's offer does not change while the program runs.
const wayland::Offers& Compositor() {
  static const wayland::Offers offers = wayland::CompositorOffers();
  return offers;
}

// Tells the compositor the window's fixed size each time the window is shown again, laid out
// again by a configure (an expose) or back in the normal state: Qt's Wayland plugin tells its
// own limits, none, when it makes the toplevel.
class SizeTeller : public QObject {
 public:
  SizeTeller(QWidget* window, std::function<QSize()> size)
      : QObject(window), window_(window), size_(std::move(size)) {
    setObjectName(QLatin1String(kName));
    window->installEventFilter(this);
    Watch();
  }

  static constexpr const char* kName = "bulls-size-teller";

  // Tells the size again and applies it at once (TellFixedSizeNow).
  void TellNow() {
    Watch();
    Tell(true);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      switch (event->type()) {
        case QEvent::Show:
          // The window's QWindow exists once it is shown, before the compositor sees it.
          Watch();
          break;
        case QEvent::WindowStateChange:
          Tell();
          break;
        case QEvent::LayoutRequest:
          // A window that lays itself out sets its limits and clears them again (the error
          // box), and Qt tells the compositor each time: ours go after.
          QTimer::singleShot(0, this, [this] { Tell(); });
          break;
        default:
          break;
      }
    } else if (watched == handle_ && event->type() == QEvent::Expose) {
      Tell();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Watch() {
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr || handle == handle_) return;
    if (handle_ != nullptr) handle_->removeEventFilter(this);
    handle_ = handle;
    handle->installEventFilter(this);
  }

  // Maximized or full screen, the window has another size for the while; what it keeps is its
  // normal size, told again when it is back.
  void Tell(bool apply = false) {
    if (handle_ != nullptr && !Stretched(window_)) wayland::TellFixedSize(handle_, size_(), apply);
  }

  QWidget* window_;
  std::function<QSize()> size_;
  QPointer<QWindow> handle_;
};

class FormKeeper : public QObject {
 public:
  FormKeeper(QWidget* window, QSize form, QWidget* strip)
      : QObject(window), window_(window), form_(form), strip_(strip) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ShowFocused(now); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::Resize:
        Place();
        if (OnWayland() && !Stretched(window_)) HoldNormalSize(event->spontaneous());
        break;
      case QEvent::StyleChange:
        Place();
        break;
      case QEvent::WindowStateChange:
        // A full-screen window has no title bar, the window's own strip included.
        if (strip_ != nullptr)
          strip_->setVisible(!window_->windowState().testFlag(Qt::WindowFullScreen));
        Place();
        if (stretched_ && !Stretched(window_)) {
          // Back from maximized or full screen the window asks for the form's size again, once
          // the window system's own size for the change has come: KWin gives back its frame's
          // size less its title bar.
          QTimer::singleShot(0, this, [this] {
            if (!Stretched(window_)) window_->resize(WindowSize());
          });
        }
        stretched_ = Stretched(window_);
        break;
      case QEvent::Wheel:
        // A wheel turned over the form where no control took it scrolls the form.
        return Scroll(static_cast<QWheelEvent*>(event));
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

  // On Wayland, where the window keeps no limits in Qt, what a normal window does with a size
  // other than its form's; `given` when the window system gave it (a compositor's configure),
  // not the program. Qt 6.11 resizes a window being maximized before it tells the state, so
  // the size is taken back only once the events queued by then have come.
  void HoldNormalSize(bool given) {
    const QSize own = WindowSize();
    const QSize now = window_->size();
    if (now == own) return;
    if (given && ResizesWithTheBar()) {
      // KWin, taking the bar away or giving it back: the window asks for its form, which KWin
      // then gives (it tiles no window of fixed size).
      TakeSizeBackWhenNormal(window_, own);
    } else if (now != now.boundedTo(own)) {
      // Larger than the form: mutter lets a window be dragged larger by its edges, and Qt grows
      // a window whose title bar it draws by a pixel at a scale of 2 (neither draws a bar of
      // its own); the window goes back to its form, as it does from a size the program gave. A
      // compositor that draws the bar and was told the size (sway) gives more only as its
      // layout, a tile: the window takes it, the form in the middle, as sway centres a window
      // smaller than its tile under X11 and sway 1.10 natively does not.
      if (given && !DrawOwnTitleBars()) return;
      AfterQueuedEvents(window_, [this] {
        const QSize bounded = window_->size().boundedTo(WindowSize());
        if (!Stretched(window_) && bounded != window_->size()) window_->resize(bounded);
      });
    }
    // Less than the form is the compositor's to give elsewhere: a tile, a small screen.
  }

  // The window's size in the normal state: the form, under the strip.
  QSize WindowSize() const { return form_ + QSize(0, strip_ != nullptr ? strip_->height() : 0); }

  // Lays the strip along the top and the form in what the window has below it: centred where
  // it fits, scrolled where it does not.
  void Place() {
    const int top = Top();
    if (top > 0) strip_->setGeometry(0, 0, window_->width(), top);
    const QSize whole = (window_->size() - QSize(0, top)).expandedTo(QSize(0, 0));
    const int extent = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    // A scroll bar takes room from the other direction, which may then need one too.
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
      across = whole.width() - (down ? extent : 0) < form_.width();
      down = whole.height() - (across ? extent : 0) < form_.height();
    }
    room_ = (whole - QSize(down ? extent : 0, across ? extent : 0)).expandedTo(QSize(0, 0));
    SetUpBar(Qt::Horizontal, across, QRect(0, top + room_.height(), room_.width(), extent),
             form_.width() - room_.width(), room_.width());
    SetUpBar(Qt::Vertical, down, QRect(room_.width(), top, extent, room_.height()),
             form_.height() - room_.height(), room_.height());
    if (across && down && corner_ == nullptr) corner_ = MakeOwn(new QWidget(window_), "FormCorner");
    if (corner_ != nullptr) {
      corner_->setVisible(across && down);
      corner_->setGeometry(room_.width(), top + room_.height(), extent, extent);
    }
    const QPoint offset(across ? -across_->value() : (room_.width() - form_.width()) / 2,
                        top + (down ? -down_->value() : (room_.height() - form_.height()) / 2));
    if (offset != offset_) {
      const QPoint by = offset - offset_;
      for (QObject* child : window_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow() || Own(control)) continue;
        control->move(control->pos() + by);
      }
      offset_ = offset;
    }
  }

 private:
  int Top() const { return strip_ != nullptr && !strip_->isHidden() ? strip_->height() : 0; }

  bool Own(const QWidget* widget) const {
    return widget == strip_ || widget == across_ || widget == down_ || widget == corner_;
  }

  // The keeper's own widgets, made when the form first does not fit: above the form's controls,
  // which scroll under them, and out of the keyboard's way, as a window's scroll bars are.
  QWidget* MakeOwn(QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFocusPolicy(Qt::NoFocus);
    widget->raise();
    if (strip_ != nullptr) strip_->raise();
    return widget;
  }

  void SetUpBar(Qt::Orientation orientation, bool needed, QRect place, int hidden, int page) {
    QPointer<QScrollBar>& bar = orientation == Qt::Horizontal ? across_ : down_;
    if (!needed) {
      if (bar != nullptr) bar->hide();
      return;
    }
    if (bar == nullptr) {
      bar = new QScrollBar(orientation, window_);
      MakeOwn(bar, orientation == Qt::Horizontal ? "FormScrollAcross" : "FormScrollDown");
      connect(bar, &QScrollBar::valueChanged, this, &FormKeeper::Place);
    }
    const QSignalBlocker quiet(bar);
    bar->setRange(0, hidden);
    bar->setPageStep(page);
    bar->setSingleStep(20);
    bar->setGeometry(place);
    bar->show();
  }

  bool Scroll(QWheelEvent* wheel) {
    const bool sideways = wheel->angleDelta().x() != 0 && wheel->angleDelta().y() == 0;
    QScrollBar* bar = sideways || down_ == nullptr || down_->isHidden() ? across_ : down_;
    if (bar == nullptr || bar->isHidden()) return false;
    QCoreApplication::sendEvent(bar, wheel);
    return true;
  }

  // Scrolls the form so that the control that took the focus is in sight, its left and top
  // edges first when it is larger than the room.
  void ShowFocused(QWidget* focused) {
    if (focused == nullptr || focused->window() != window_ || Own(focused)) return;
    const QRect place(focused->mapTo(window_, QPoint(0, 0)), focused->size());
    const QRect view(QPoint(0, Top()), room_);
    Reveal(across_, place.left(), place.right(), view.left(), view.right());
    Reveal(down_, place.top(), place.bottom(), view.top(), view.bottom());
  }

  static void Reveal(QScrollBar* bar, int first, int last, int view_first, int view_last) {
    if (bar == nullptr || bar->isHidden()) return;
    if (first < view_first) {
      bar->setValue(bar->value() - (view_first - first));
    } else if (last > view_last) {
      bar->setValue(bar->value() + std::min(last - view_last, first - view_first));
    }
  }

  QWidget* window_;
  QSize form_;
  QPointer<QWidget> strip_;
  QPoint offset_;
  QSize room_;
  bool stretched_ = false;
  QPointer<QScrollBar> across_;
  QPointer<QScrollBar> down_;
  QPointer<QWidget> corner_;
};

}  // namespace

bool OnWayland() {
  if (WaylandDecided().has_value()) return *WaylandDecided();
  // The platform is chosen once, when the application object is made; the error box asks on
  // every event.
  static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return wayland;
}

void SetOnWayland(std::optional<bool> wayland) {
  WaylandDecided() = wayland;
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
  AfterQueuedEvents(window, [window, size] {
    if (!Stretched(window) && window->size() != size) window->resize(size);
  });
}

bool DrawOwnTitleBars() {
  if (OwnTitleBarsDecided().has_value()) return *OwnTitleBarsDecided();
  return OnWayland() && !Compositor().title_bars;
}

void SetDrawOwnTitleBars(std::optional<bool> own) {
  OwnTitleBarsDecided() = own;
}

bool ResizesWithTheBar() {
  if (ResizesWithTheBarDecided().has_value()) return *ResizesWithTheBarDecided();
  return OnWayland() && Compositor().plasma_shell;
}

void SetResizesWithTheBar(std::optional<bool> resizes) {
  ResizesWithTheBarDecided() = resizes;
}

void TellFixedSize(QWidget* window, std::function<QSize()> size) {
  if (!OnWayland()) {
    window->setFixedSize(size());
    return;
  }
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // mutter maximizes a window that keeps its size all the same, but holds it to that size in
  // full screen, and back from full screen to maximized as well: it is told nothing.
  if (!Compositor().gtk_shell) new SizeTeller(window, std::move(size));
}

void TellFixedSizeNow(QWidget* window) {
  if (auto* teller = window->findChild<QObject*>(QLatin1String(SizeTeller::kName),
                                                 Qt::FindDirectChildrenOnly)) {
    static_cast<SizeTeller*>(teller)->TellNow();
  }
}

void KeepFormInEveryState(QWidget* window, QSize form, QWidget* strip) {
  auto* keeper = new FormKeeper(window, form, strip);
  window->resize(keeper->WindowSize());
  TellFixedSize(window, [keeper] { return keeper->WindowSize(); });
  keeper->Place();
  window->installEventFilter(keeper);
}

}  // namespace bulls
