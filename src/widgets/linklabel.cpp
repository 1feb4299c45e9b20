#include "widgets/linklabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "widgets/accessibility.h"
#include "widgets/fonts.h"

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  // Read as a link, on whichever window it stands.
  bulls::InstallAccessibility();
  QFont f = bulls::DesignFont(8);
  f.setUnderline(true);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(Qt::darkBlue));
  setPalette(p);
  // On a button-face window Qt would draw the text in the button-text colour instead.
  setForegroundRole(QPalette::WindowText);
  setCursor(Qt::PointingHandCursor);
  // Moves over the label must arrive without a button held down.
  setMouseTracking(true);
  // The keyboard reaches the link too: Tab stops on it, Return, Enter or Space opens it.
  setFocusPolicy(Qt::StrongFocus);
  setText(MakerSiteText());
}

void LinkLabel::SetUnderlined(bool underlined) {
  QFont f = font();
  f.setUnderline(underlined);
  setFont(f);
}

bool LinkLabel::Underlined() const {
  return font().underline();
}

QString LinkLabel::MakerSiteText() {
  return QStringLiteral("tovilark.example");
}

QUrl LinkLabel::MakerSite() {
  return QUrl(QStringLiteral("http://tovilark.example/"));
}

void LinkLabel::Open(const QUrl& address) {
  QDesktopServices::openUrl(address);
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
  QLabel::keyPressEvent(event);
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
