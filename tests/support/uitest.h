// Helpers the window tests share: catching modal error boxes, a settable clock, finding controls,
// and the user's input: clicks, keys, typing, choosing a page.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace uitest {

// Stands in for the browser while it lives: the addresses a link would have opened (http and
// https), in order.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  UrlCatcher();
  ~UrlCatcher() override;

  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

// What a modal box showed before the catcher closed it.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::StandardButtons buttons;
  int buttonCount = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Polls for a modal message box while armed, records it and presses its OK (or only) button.
// Polling finds nothing harmlessly, so a test that expects no box never hangs.
class BoxCatcher : public QObject {
  Q_OBJECT
 public:
  BoxCatcher();
  ~BoxCatcher() override;
  QList<SeenBox> boxes;
  // Every box had the error caption, one OK button and no icon.
  bool AllAreErrorBoxes() const;
  QStringList Texts() const;
  void Reset() { boxes.clear(); }
  // Leaves the boxes that open from now on to the test, which answers them itself.
  void Stop() { timer_.stop(); }

 private:
  void Poll();
  QTimer timer_;
};

// Replaces the game clock for the lifetime of the object.
class FixedClock {
 public:
  explicit FixedClock(int h = 14, int m = 5, int s = 9);
  ~FixedClock();
  void Set(int h, int m, int s, int ms = 0);
  double now = 0.0;
};

QStringList LogLines(const QPlainTextEdit* memo);

// A mouse click in the middle of the button (or link), as the user clicks it; a disabled
// button takes it and does nothing.
void Click(QWidget* button);

// The same, for a button the test needs to act: a disabled one fails the test, naming it.
void ClickEnabled(QWidget* button);

// Check boxes and radio buttons answer a click on their indicator, at the left.
void ClickIndicator(QAbstractButton* button);

// A key pressed and released on `target`, where the window system delivers it when `target` has
// the focus.
void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key pressed wherever the focus is, as the user's keys go; fails the test when nothing has it.
void PressKeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types `text` into `target` a key at a time. QTest::keyClicks takes Latin-1 only, so a
// character beyond ASCII ("Число") comes as text on a key the keyboard map does not name.
void TypeKeys(QWidget* target, const QString& text);

// The same, into whatever has the focus; fails the test when nothing has it.
void TypeKeysOnFocus(const QString& text);

// Replaces the field's text as a user does: Ctrl+A, Backspace, then the keys of `text`. The
// focus is left where it is; a test that needs the field focused says so, or calls TypeOver.
void ReplaceText(QLineEdit* field, const QString& text);

// The field takes the focus, as a click into it gives it, and its text is replaced.
void TypeOver(QLineEdit* field, const QString& text);

// Tab (or the given key) until the control of that name has the focus; false when it is never
// reached.
bool TabTo(const QString& name, Qt::Key key = Qt::Key_Tab);
bool TabTo(const QWidget* control, Qt::Key key = Qt::Key_Tab);

// A click on the page's tab in the tab bar, as the user chooses a page. The window is shown.
void ChooseTab(QTabWidget* tabs, QWidget* page);

template <typename T>
T* Find(QWidget* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

// Starts an X server of the test's own on `xvfb`, on a free display it picks itself, with one
// screen of `screen` ("640x480x24"), and returns its name (":N"); fails the test, saying why,
// where none comes. Stop it with StopXvfb.
QString StartXvfb(QProcess& xvfb, const QString& screen);
void StopXvfb(QProcess& xvfb);

}  // namespace uitest
