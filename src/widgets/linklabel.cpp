#include "widgets/linklabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFocusFrame>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

#include "layout/contrast.h"
#include "layout/fonts.h"

namespace bulls {

namespace {

const QColor kNavy(0, 0, 128);

// Navy's hue and saturation, its lightness moved toward white on a dark ground (toward black on
// a light one) until it reads with a little to spare; at the far end white or black always reads.
QColor ReadableNavy(const QColor& ground) {
  constexpr double kAim = kReadableContrast + 0.5;
  const bool lighten = ContrastRatio(Qt::white, ground) >= ContrastRatio(Qt::black, ground);
  const int from = kNavy.lightness();
  for (int step = 1; step <= 255; ++step) {
    const int lightness = lighten ? qMin(255, from + step) : qMax(0, from - step);
    const QColor ink = QColor::fromHsl(kNavy.hslHue(), kNavy.hslSaturation(), lightness);
    if (ContrastRatio(ink, ground) >= kAim) return ink;
  }
  return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

// The colour in the middle of a tab widget's pane, drawn by its own style and palette.
QColor PaneColour(const QTabWidget* tabs) {
  QImage pane(48, 48, QImage::Format_ARGB32_Premultiplied);
  pane.fill(tabs->palette().color(tabs->backgroundRole()));
  QPainter painter(&pane);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(tabs);
  option.rect = pane.rect();
  tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
  painter.end();
  return pane.pixelColor(pane.width() / 2, pane.height() / 2);
}

}  // namespace

// A label has no focus mark of its own, and the text fills it to its edges: the frame stands
// around it, in the margins the style gives a focus frame, as a sibling that lies just under the
// label and lets the mouse through. Fusion draws its focus frames in the scheme's highlight, which
// need not read on white or on a dark pane; the link's own ink reads on its ground.
class LinkLabel::FocusFrame : public QFocusFrame {
 public:
  using QFocusFrame::QFocusFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QWidget* link = widget();
    if (link == nullptr) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(link->palette().color(link->foregroundRole()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  }
};

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  QFont f = DesignFont(8);
  f.setUnderline(true);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, kNavy);
  setPalette(p);
  // On a button-face window Qt would draw the text in the button-text colour instead.
  setForegroundRole(QPalette::WindowText);
  setCursor(Qt::PointingHandCursor);
  // Moves over the label must arrive without a button held down.
  setMouseTracking(true);
  // The keyboard reaches the link too: Tab stops on it, Return, Enter or Space opens it.
  setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::SetUnderlined(bool underlined) {
  QFont f = font();
  f.setUnderline(underlined);
  setFont(f);
}

bool LinkLabel::Underlined() const {
  return font().underline();
}

void LinkLabel::Open(const QUrl& address) {
  QDesktopServices::openUrl(address);
}

QColor LinkLabel::InkOn(const QColor& ground, const QColor& scheme_link) {
  if (Reads(kNavy, ground)) return kNavy;
  if (Reads(scheme_link, ground)) return scheme_link;
  return ReadableNavy(ground);
}

QColor LinkLabel::Ground() const {
  for (const QWidget* w = this; w != nullptr; w = w->parentWidget()) {
    if (w != this) {
      if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) return PaneColour(tabs);
    }
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  }
  return palette().color(QPalette::Window);
}

void LinkLabel::FollowGround() {
  if (following_) return;
  const QColor ink = InkOn(Ground(), palette().color(QPalette::Link));
  if (palette().color(QPalette::WindowText) == ink) return;
  following_ = true;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ink);
  setPalette(p);
  following_ = false;
}

// The colours it stands on are settled once the label is polished, and change with the scheme,
// the style or a new parent.
bool LinkLabel::event(QEvent* event) {
  const bool handled = QLabel::event(event);
  switch (event->type()) {
    case QEvent::Polish:
      FollowGround();
      break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
      if (testAttribute(Qt::WA_WState_Polished)) FollowGround();
      break;
    default:
      break;
  }
  return handled;
}

void LinkLabel::Activate() {
  emit Clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    event->accept();
    if (!event->isAutoRepeat()) Activate();
    return;
  }
  // Tab reaches the label when it is the window's only stop: the focus stays, by the keyboard.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) ShowFocusFrame();
  QLabel::keyPressEvent(event);
}

// As Fusion marks its controls: once the keyboard has moved the focus in this window.
void LinkLabel::ShowFocusFrame() {
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  if (focus_frame_ == nullptr) focus_frame_ = new FocusFrame(this);
  focus_frame_->setWidget(this);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  ShowFocusFrame();
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  delete focus_frame_;
  QLabel::focusOutEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

// A click is a press and a release both on the label.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint())) emit Clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved();
  QLabel::mouseMoveEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  emit MouseLeft();
  QLabel::leaveEvent(event);
}

}  // namespace bulls
