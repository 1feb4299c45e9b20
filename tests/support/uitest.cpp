#include "support/uitest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QTest>

#include "text/texts.h"
#include "widgets/gamelog.h"

namespace uitest {

UrlCatcher::UrlCatcher() {
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

UrlCatcher::~UrlCatcher() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

BoxCatcher::BoxCatcher() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &BoxCatcher::Poll);
  timer_.start();
}

BoxCatcher::~BoxCatcher() {
  timer_.stop();
}

void BoxCatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen;
  seen.caption = box->windowTitle();
  seen.text = box->text();
  seen.buttons = box->standardButtons();
  seen.buttonCount = static_cast<int>(box->buttons().size());
  seen.icon = box->icon();
  boxes << seen;
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok == nullptr && !box->buttons().isEmpty()) ok = box->buttons().first();
  if (ok != nullptr) {
    ok->click();
  } else {
    box->reject();
  }
}

bool BoxCatcher::AllAreErrorBoxes() const {
  for (const SeenBox& b : boxes) {
    if (b.caption != QStringLiteral("ошибка") ||
        b.buttons != QMessageBox::StandardButtons(QMessageBox::Ok) || b.buttonCount != 1 ||
        b.icon != QMessageBox::NoIcon) {
      return false;
    }
  }
  return true;
}

QStringList BoxCatcher::Texts() const {
  QStringList texts;
  for (const SeenBox& b : boxes) texts << b.text;
  return texts;
}

FixedClock::FixedClock(int h, int m, int s) {
  Set(h, m, s);
  bulls::SetClock([this] { return now; });
}

FixedClock::~FixedClock() {
  bulls::SetClock({});
}

void FixedClock::Set(int h, int m, int s, int ms) {
  now = bulls::TimeOfDay(h, m, s, ms);
}

QStringList LogLines(const QPlainTextEdit* memo) {
  return bulls::GameLog::Lines(memo);
}

void TypeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(target, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void ReplaceText(QLineEdit* field, const QString& text) {
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  TypeKeys(field, text);
}

}  // namespace uitest
