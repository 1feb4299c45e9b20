/*
 * Drives widgets with synthetic mouse and key events, and swaps process-wide hooks for the length
 * of a test. The guard classes install a URL handler, a polling timer or a clock in their
 * constructors and take it away in their destructors, so scope decides how long each holds. The
 * input helpers build on one another: the focus variants look up the focused widget and hand it to
 * the plain ones, and TypeOver goes through ReplaceText to TypeKeys. Failures are raised by QtTest
 * macros, which return from the helper they stand in and not from the test that called it.
 */
#include "support/uitest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "support/designtexts.h"
#include "text/texts.h"
#include "widgets/gamelog.h"

namespace uitest {

UrlCatcher::UrlCatcher() {
  // Qt finds the slot by this name at run time, so Open must stay a slot taking one QUrl; a rename
  // would still compile.
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

// Handlers are kept per scheme for the whole process, so a second catcher alive at the same time
// would replace the first, and either destructor would remove it.
UrlCatcher::~UrlCatcher() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The timer also fires inside the event loop that a modal box runs, which is how Poll can close a
// box while the test's own call is still blocked in it.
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
  // A box that is not yet on screen is left for the next tick, 5 ms later.
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen;
  seen.caption = box->windowTitle();
  seen.text = box->text();
  seen.buttons = box->standardButtons();
  seen.buttonCount = static_cast<int>(box->buttons().size());
  seen.icon = box->icon();
  // Everything is copied out before a button is pressed, since the press closes the box.
  boxes << seen;
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  // A box without OK, say one with Yes and No, is answered by the first button in its list.
  if (ok == nullptr && !box->buttons().isEmpty()) ok = box->buttons().first();
  if (ok != nullptr) {
    ok->click();
  } else {
    // With no button at all, rejecting still ends the box, so the test goes on.
    box->reject();
  }
}

// True for an empty list too, so a test that expects a box must also check how many came.
bool BoxCatcher::AllAreErrorBoxes() const {
  for (const SeenBox& b : boxes) {
    // standardButtons leaves out buttons added with a text of their own; the count catches those.
    if (b.caption != testsupport::kErrorCaption ||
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
  // The function reads `now` at each call, so Set takes effect at once. It holds a pointer to this
  // object, which must therefore not be copied or moved while in force.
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

void Click(QWidget* button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

void ClickEnabled(QWidget* button) {
  QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + QStringLiteral(" is disabled")));
  Click(button);
}

void ClickIndicator(QAbstractButton* button) {
  // A click defaults to the widget's centre, which in a wide check box can lie beyond its label,
  // where it does not answer.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(target, key, modifiers);
}

void PressKeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target != nullptr, "nothing has the focus");
  PressKey(target, key, modifiers);
}

void TypeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(target, c.toLatin1());
    } else {
      // The character travels as the event's text, which is what an edit field inserts; the key
      // code itself means nothing here.
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void TypeKeysOnFocus(const QString& text) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target != nullptr, "nothing has the focus");
  TypeKeys(target, text);
}

void ReplaceText(QLineEdit* field, const QString& text) {
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  // A separate Backspace empties the field even when `text` is empty and no key follows.
  QTest::keyClick(field, Qt::Key_Backspace);
  TypeKeys(field, text);
}

void TypeOver(QLineEdit* field, const QString& text) {
  field->setFocus(Qt::MouseFocusReason);
  ReplaceText(field, text);
}

namespace {

// The focus is tested before each key, so a control that already has it costs no key press. The
// bound of 40 rounds ends the walk when the tab order cycles without meeting the target.
bool TabUntil(const std::function<bool(const QWidget*)>& reached, Qt::Key key) {
  // A keyboard sends Backtab with Shift held, so the event carries both.
  const Qt::KeyboardModifiers modifiers =
      key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
  for (int i = 0; i < 40; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return false;
    if (reached(focus)) return true;
    QTest::keyClick(focus, key, modifiers);
  }
  return false;
}

}  // namespace

bool TabTo(const QString& name, Qt::Key key) {
  return TabUntil([&](const QWidget* focus) { return focus->objectName() == name; }, key);
}

bool TabTo(const QWidget* control, Qt::Key key) {
  return TabUntil([&](const QWidget* focus) { return focus == control; }, key);
}

void ChooseTab(QTabWidget* tabs, QWidget* page) {
  const int index = tabs->indexOf(page);
  QVERIFY2(index >= 0, qPrintable(page->objectName() + QStringLiteral(" is no page here")));
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  // Shows that the click took effect: a disabled tab would leave the current page as it was.
  QCOMPARE(tabs->currentIndex(), index);
}

QString StartXvfb(QProcess& xvfb, const QString& screen) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  // QVERIFY2 returns without a value, which a function returning QString cannot do, so it stands
  // in a lambda. It leaves just the lambda; the check after it leaves the function.
  [&] { QVERIFY2(!program.isEmpty(), "Xvfb is missing; scripts/setup.sh installs it (xvfb)"); }();
  if (QTest::currentTestFailed()) return QString();
  // Xvfb picks a free display itself and writes its number to the descriptor given.
  xvfb.start(program,
             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
  [&] {
    QVERIFY(xvfb.waitForStarted());
    // Xvfb's own words say why when no display number comes.
    QTRY_VERIFY2_WITH_TIMEOUT(xvfb.canReadLine() || xvfb.waitForReadyRead(100),
                              qPrintable(QStringLiteral("Xvfb gave no display number; it said: ") +
                                         QString::fromLocal8Bit(xvfb.readAllStandardError())),
                              20000);
  }();
  if (QTest::currentTestFailed()) return QString();
  // The line read is the bare number and a newline: "99\n" becomes ":99".
  return QLatin1Char(':') + QString::fromLatin1(xvfb.readLine().trimmed());
}

void StopXvfb(QProcess& xvfb) {
  xvfb.terminate();
  // Waits for the exit, so that the QProcess is not destroyed with its server still running.
  xvfb.waitForFinished();
}

}  // namespace uitest
