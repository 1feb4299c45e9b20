/*
 * Lays out and paints a bar 30 pixels high along the top of its window, and turns left presses on
 * it into moves of that window. The constructor wires the buttons straight to the window's slots;
 * resizeEvent places them from the right edge, and paintEvent ends the caption at the leftmost
 * one, so it relies on those positions. A press offers the move to the window system first; only
 * if that is declined do drag_from_ and dragging_ let mouseMoveEvent move the window.
 */
#include "widgets/titlestrip.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace bulls {

namespace {

constexpr int kButton = 24;
constexpr int kIcon = 22;
constexpr int kGap = 4;

QToolButton* MakeButton(QWidget* strip, QStyle::StandardPixmap pixmap, const QString& name,
                        const char* object_name) {
  auto* button = new QToolButton(strip);
  button->setObjectName(QString::fromLatin1(object_name));
  button->setIcon(strip->style()->standardIcon(pixmap, nullptr, strip));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(name);
  button->setToolTip(name);
  button->resize(kButton, kButton);
  return button;
}

}  // namespace

TitleStrip::TitleStrip(QWidget* window, const QString& minimize_name, const QString& close_name)
    : QWidget(window) {
  setObjectName(QStringLiteral("TitleStrip"));
  setFocusPolicy(Qt::NoFocus);
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
  if (!minimize_name.isEmpty()) {
    minimize = MakeButton(this, QStyle::SP_TitleBarMinButton, minimize_name, "TitleStrip_minimize");
    connect(minimize, &QToolButton::clicked, window, &QWidget::showMinimized);
  }
  close = MakeButton(this, QStyle::SP_TitleBarCloseButton, close_name, "TitleStrip_close");
  connect(close, &QToolButton::clicked, window, &QWidget::close);
  // The width is taken once: nothing in this class follows a later resize of the window, so its
  // owner must widen the strip.
  setGeometry(0, 0, window->width(), kHeight);
}

void TitleStrip::resizeEvent(QResizeEvent* event) {
  const int top = (kHeight - kButton) / 2;
  // The close button goes first, as minimize is placed from its x: in a bar 290 wide, close lands
  // at 262 and minimize at 234, both 3 down.
  close->move(width() - kGap - kButton, top);
  if (minimize != nullptr) minimize->move(close->x() - kGap - kButton, top);
  QWidget::resizeEvent(event);
}

void TitleStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QIcon icon = window()->windowIcon();
  const int top = (kHeight - kIcon) / 2;
  if (!icon.isNull()) icon.paint(&p, QRect(kGap, top, kIcon, kIcon));
  // The caption in the middle of the bar, as the desktop's own title bars have it, clear of the
  // icon and the buttons.
  const int side = kGap + kIcon + kGap;
  // With minimize at 234 the caption gets x 30 to 229, 200 pixels; a longer title is elided.
  const QWidget* first = minimize != nullptr ? minimize : close;
  const QRect caption(side, 0, first->x() - kGap - side, kHeight);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(caption, Qt::AlignCenter,
             fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, caption.width()));
  p.setPen(palette().color(QPalette::Mid));
  p.drawLine(0, kHeight - 1, width(), kHeight - 1);
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The window system moves the window where it can (Wayland, an X11 window manager that
    // takes the request); elsewhere the bar moves it with the mouse itself.
    QWindow* handle = window()->windowHandle();
    if (handle == nullptr || !handle->startSystemMove()) {
      // A press at 500,300 on a window at 420,280 keeps 80,20; the pointer at 510,305 then puts
      // the window at 430,285.
      drag_from_ = event->globalPosition().toPoint() - window()->pos();
      dragging_ = true;
    }
  }
  QWidget::mousePressEvent(event);
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && event->buttons().testFlag(Qt::LeftButton)) {
    window()->move(event->globalPosition().toPoint() - drag_from_);
  }
  QWidget::mouseMoveEvent(event);
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  QWidget::mouseReleaseEvent(event);
}

}  // namespace bulls
