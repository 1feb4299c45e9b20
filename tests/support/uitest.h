// Helpers the window tests share: catching modal error boxes, a settable clock, finding controls,
// typing as a user does.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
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
  // Every box had the caption "ошибка", one OK button and no icon.
  bool AllAreErrorBoxes() const;
  QStringList Texts() const;
  void Reset() { boxes.clear(); }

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

// Types `text` into `target` a key at a time. QTest::keyClicks takes Latin-1 only, so a
// character beyond ASCII ("Число") comes as text on a key the keyboard map does not name.
void TypeKeys(QWidget* target, const QString& text);

// Replaces the field's text as a user does: Ctrl+A, Backspace, then the keys of `text`. The
// focus is left where it is; a test that needs the field focused says so.
void ReplaceText(QLineEdit* field, const QString& text);

template <typename T>
T* Find(QWidget* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace uitest
