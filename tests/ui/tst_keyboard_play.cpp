// Both game pages played to the end without the mouse: keys go where the focus is, as a user's
// keys do. Return and the keypad's Enter give an answer from its field and press the focused
// button; the focus waits where the next key is wanted, comes back after an error box, and rests
// on "Новая игра" when a game is over, with no read-only field left showing a selection.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "support/designtexts.h"
#include "support/pages.h"
#include "ui/banner/banner.h"

using uitest::Click;
using uitest::ClickIndicator;
using uitest::Find;
using uitest::PressKeyOnFocus;
using uitest::TabTo;
using uitest::TypeKeysOnFocus;
using uitest::TypeOver;

namespace {

using namespace testsupport;

// A key as the user presses it: Return on the main block or Enter on the keypad.
struct EnterKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void AddEnterKeyColumns() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
}

EnterKey FetchEnterKey() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  return {static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers)};
}

// What a page shows, to see that a key did nothing.
QStringList Snapshot(QWidget* root) {
  QStringList shown;
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
    shown << edit->objectName() + u'=' + edit->text();
  }
  for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>()) {
    shown << memo->objectName() + u'=' + memo->toPlainText();
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    shown << button->objectName() + (button->isEnabled() ? u'+' : u'-');
  }
  return shown;
}

// The read-only fields of `page` that show selected text.
QStringList SelectedReadOnlyFields(QWidget* page) {
  QStringList selected;
  for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
    if (edit->isReadOnly() && edit->hasSelectedText()) {
      selected << edit->objectName() + QStringLiteral(": ") + edit->selectedText();
    }
  }
  return selected;
}

QString NameOf(const QWidget* widget) {
  return widget == nullptr ? QStringLiteral("(nothing)") : widget->objectName();
}

}  // namespace

class KeyboardPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void computerGameByKeysAlone_data();
  void computerGameByKeysAlone();
  void humanGamesByKeysAlone_data();
  void humanGamesByKeysAlone();
  void gameEndPutsFocusOnNewGame_data();
  void gameEndPutsFocusOnNewGame();
  void enterDoesNothingWhileItsButtonIsDisabled_data();
  void enterDoesNothingWhileItsButtonIsDisabled();
  void focusedButtonTakesReturnAndEnterAsSpace_data();
  void focusedButtonTakesReturnAndEnterAsSpace();
  void heldKeyPressesOnce_data();
  void heldKeyPressesOnce();
  void splashButtonTakesReturn_data();
  void splashButtonTakesReturn();
  void focusComesBackAfterErrorBox_data();
  void focusComesBackAfterErrorBox();

 private:
  // Keys go to the focused control, as the user's keys do.
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKeyOnFocus(key, modifiers);
  }
  static void Press(const EnterKey& enter) { Key(enter.key, enter.modifiers); }
  static void Type(const QString& text) { TypeKeysOnFocus(text); }
  // The secret of the next game that draws from every number; a later draw gives the first
  // candidate.
  void DrawNext(bulls::Number secret) { window->DrawSecret(secret); }

  std::unique_ptr<uitest::FixedClock> clock;
  std::unique_ptr<uitest::WholeWindow> window;
  uitest::BoxCatcher* boxes = nullptr;
};

void KeyboardPlayTest::init() {
  // Time texts as HH:mm:ss.
  QLocale::setDefault(QLocale::c());
  clock = std::make_unique<uitest::FixedClock>(14, 5, 9);
  window = std::make_unique<uitest::WholeWindow>();
  QVERIFY(window->Complete());
  boxes = &window->boxes;
  QVERIFY(window->ShowActive());
}

void KeyboardPlayTest::cleanup() {
  boxes = nullptr;
  window.reset();
  clock.reset();
}

void KeyboardPlayTest::computerGameByKeysAlone_data() {
  AddEnterKeyColumns();
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The page's own short game, secret 0132 with verification on, in the style "по порядку":
// the same lines as with the mouse, the counts once computed and entered by the panel.
void KeyboardPlayTest::computerGameByKeysAlone() {
  const EnterKey enter = FetchEnterKey();

  // The style by the arrow keys, from "наугад" up to "по порядку".
  QVERIFY(TabTo(window->komp.style->Items().at(1)));
  Key(Qt::Key_Up);
  QCOMPARE(window->komp.style->ItemIndex(), 0);

  QVERIFY(TabTo(window->komp.newgame));
  Press(enter);
  const QStringList start{"14:05:09" + kKompStarted, KompCandidates(5040), KompAsks("0123")};
  QCOMPARE(uitest::LogLines(window->komp.log), start);
  QCOMPARE(window->komp.proposal->text(), Proposal("0123"));
  QCOMPARE(NameOf(Focus()), NameOf(window->komp.bulls));

  // Back to the secret field.
  QVERIFY(TabTo(window->komp.secret, Qt::Key_Backtab));
  Type(QStringLiteral("0132"));
  Press(enter);
  QCOMPARE(window->komp.computedBulls->text(), QStringLiteral("2"));
  QCOMPARE(window->komp.computedCows->text(), QStringLiteral("2"));
  QVERIFY(window->komp.enter->isEnabled());
  QVERIFY(TabTo(window->komp.enter));
  Press(enter);
  QCOMPARE(window->komp.bulls->text(), QStringLiteral("2"));
  QCOMPARE(window->komp.cows->text(), QStringLiteral("2"));

  QVERIFY(TabTo(window->komp.bulls));
  clock->Set(14, 5, 20);
  Press(enter);
  QStringList lines = start;
  lines << "14:05:20" + KompAnswered("2", "2") << KompLeft(6) << KompAsks("0132");
  QCOMPARE(uitest::LogLines(window->komp.log), lines);
  QCOMPARE(window->komp.proposal->text(), Proposal("0132"));
  QVERIFY(window->komp.secret->isReadOnly());
  QVERIFY(!window->komp.enter->isEnabled());
  // Back in the bulls field with the last answer selected: typing replaces it.
  QCOMPARE(NameOf(Focus()), NameOf(window->komp.bulls));
  QCOMPARE(window->komp.bulls->selectedText(), QStringLiteral("2"));
  Type(QStringLiteral("4"));
  QVERIFY(TabTo(window->komp.cows));
  Type(QStringLiteral("0"));
  QCOMPARE(window->komp.bulls->text(), QStringLiteral("4"));
  QCOMPARE(window->komp.cows->text(), QStringLiteral("0"));

  // The answer from the cows field this time.
  clock->Set(14, 5, 31);
  Press(enter);
  lines << "14:05:31" + KompAnswered("4", "0") << KompFoundLine("0132") << KompMoves(2)
        << KompSpent("00:00:22");
  QCOMPARE(uitest::LogLines(window->komp.log), lines);
  QCOMPARE(window->komp.proposal->text(), KompFound("0132"));
  QVERIFY(!window->komp.next->isEnabled());
  QCOMPARE(NameOf(Focus()), NameOf(window->komp.newgame));
  QCOMPARE(SelectedReadOnlyFields(window->frame.kompTab), QStringList());
  QCOMPARE(boxes->Texts(), QStringList());

  // And the next game starts from where the focus rests.
  Press(enter);
  QCOMPARE(uitest::LogLines(window->komp.log).size(), 3);
  QCOMPARE(NameOf(Focus()), NameOf(window->komp.bulls));
}

void KeyboardPlayTest::humanGamesByKeysAlone_data() {
  AddEnterKeyColumns();
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The page's own short game with the secret 8301, a refused guess on the way, then a second game
// given up.
void KeyboardPlayTest::humanGamesByKeysAlone() {
  const EnterKey enter = FetchEnterKey();

  QVERIFY(TabTo(window->komp.bulls));
  Key(Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(window->frame.tabs->currentWidget(), window->frame.chelTab);
  DrawNext(8301);
  clock->Set(14, 5, 0);
  QVERIFY(TabTo(window->chel.newgame));
  Press(enter);
  QStringList lines{"14:05:00" + kChelStarted};
  QCOMPARE(uitest::LogLines(window->chel.log), lines);
  QCOMPARE(NameOf(Focus()), NameOf(window->chel.guess));

  clock->Set(14, 5, 20);
  Type(QStringLiteral("1208"));
  Press(enter);
  QCOMPARE(window->chel.bulls->text(), QStringLiteral("1"));
  QCOMPARE(window->chel.cows->text(), QStringLiteral("2"));
  lines << "14:05:20" + ChelGuessed("1208") << ChelCounts("1", "2");
  QCOMPARE(uitest::LogLines(window->chel.log), lines);
  // The guess stays, selected, so that the next one is typed over it.
  QCOMPARE(NameOf(Focus()), NameOf(window->chel.guess));
  QCOMPARE(window->chel.guess->selectedText(), QStringLiteral("1208"));

  Type(QStringLiteral("11"));
  Press(enter);
  QCOMPARE(boxes->Texts(), QStringList{kGuessBox});
  QCOMPARE(uitest::LogLines(window->chel.log), lines);
  QTRY_COMPARE(NameOf(Focus()), NameOf(window->chel.guess));
  QCOMPARE(window->chel.guess->text(), QStringLiteral("11"));

  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  Type(QStringLiteral("8301"));
  clock->Set(14, 6, 1);
  Press(enter);
  lines << "14:06:01" + ChelGuessed("8301") << ChelCounts("4", "0") << ChelWon("8301")
        << ChelWonIn(2, "00:01:01");
  QCOMPARE(uitest::LogLines(window->chel.log), lines);
  QVERIFY(!window->chel.next->isEnabled());
  QVERIFY(!window->chel.giveUp->isEnabled());
  QCOMPARE(NameOf(Focus()), NameOf(window->chel.newgame));
  QCOMPARE(SelectedReadOnlyFields(window->frame.chelTab), QStringList());

  // A second game, given up by "Надоело" reached by Tab.
  DrawNext(123);
  clock->Set(14, 7, 0);
  Press(enter);
  QCOMPARE(NameOf(Focus()), NameOf(window->chel.guess));
  QCOMPARE(window->chel.guess->text(), QString());
  QVERIFY(TabTo(window->chel.giveUp));
  clock->Set(14, 7, 30);
  Press(enter);
  QCOMPARE(window->chel.revealed->text(), QStringLiteral("0123"));
  QCOMPARE(uitest::LogLines(window->chel.log),
           QStringList({"14:07:00" + kChelStarted, "14:07:30" + ChelGaveUp("00:00:30")}));
  QVERIFY(!window->chel.next->isEnabled());
  QCOMPARE(NameOf(Focus()), NameOf(window->chel.newgame));
  QCOMPARE(SelectedReadOnlyFields(window->frame.chelTab), QStringList());
  QCOMPARE(boxes->Texts(), QStringList{kGuessBox});
}

void KeyboardPlayTest::gameEndPutsFocusOnNewGame_data() {
  QTest::addColumn<QString>("ending");
  QTest::addColumn<bool>("byMouse");
  for (const char* ending : {"computer finds the number", "computer has no candidate left",
                             "human guesses the number", "human gives up"}) {
    QTest::newRow(qPrintable(QString::fromLatin1(ending) + QStringLiteral(", by the mouse")))
        << QString::fromLatin1(ending) << true;
    QTest::newRow(qPrintable(QString::fromLatin1(ending) + QStringLiteral(", by Return")))
        << QString::fromLatin1(ending) << false;
  }
}

// The mouse leaves the focus on the button pressed last, which the end of a game disables; the
// focus must not fall to the next control in the chain (the read-only proposal field, its text
// selected by the Tab-like move).
void KeyboardPlayTest::gameEndPutsFocusOnNewGame() {
  QFETCH(QString, ending);
  QFETCH(bool, byMouse);

  const bool komp = ending.startsWith(QLatin1String("computer"));
  QWidget* page = komp ? window->frame.kompTab : window->frame.chelTab;
  QPushButton* newgame = komp ? window->komp.newgame : window->chel.newgame;
  QPushButton* last = komp ? window->komp.next : window->chel.next;
  window->ChoosePage(page);
  DrawNext(8301);
  Click(newgame);
  if (komp) {
    ClickIndicator(window->komp.check);  // any answer is taken
    const bool found = ending.contains(QLatin1String("finds"));
    TypeOver(window->komp.bulls, found ? QStringLiteral("4") : QStringLiteral("3"));
    TypeOver(window->komp.cows, found ? QStringLiteral("0") : QStringLiteral("1"));
  } else if (ending.contains(QLatin1String("guesses"))) {
    TypeOver(window->chel.guess, QStringLiteral("8301"));
  } else {
    last = window->chel.giveUp;
  }
  if (byMouse) {
    Click(last);
  } else {
    last->setFocus(Qt::TabFocusReason);
    uitest::PressKey(last, Qt::Key_Return);
  }

  QCOMPARE(NameOf(Focus()), newgame->objectName());
  QCOMPARE(SelectedReadOnlyFields(page), QStringList());
  // The game is over: no proposal is shown, no guess taken.
  QVERIFY(komp ? !window->komp.proposal->text().startsWith(u'A') : !window->chel.next->isEnabled());
  QCOMPARE(boxes->Texts(), QStringList());
}

void KeyboardPlayTest::enterDoesNothingWhileItsButtonIsDisabled_data() {
  QTest::addColumn<QString>("field");  // the fixture's part and name for it
  QTest::addColumn<bool>("afterAGame");
  QTest::addColumn<QString>("text");

  QTest::newRow("bulls before the first game") << "komp.bulls" << false << "4";
  QTest::newRow("cows before the first game") << "komp.cows" << false << "0";
  QTest::newRow("secret before the first game") << "komp.secret" << false << "0132";
  QTest::newRow("guess before the first game") << "chel.guess" << false << "1234";
  QTest::newRow("cows after a game won") << "komp.cows" << true << "0";
  QTest::newRow("guess after a game won") << "chel.guess" << true << "1234";
}

// The key does what the button does, and a disabled button does nothing: no box, no line, no
// changed field.
void KeyboardPlayTest::enterDoesNothingWhileItsButtonIsDisabled() {
  QFETCH(QString, field);
  QFETCH(bool, afterAGame);
  QFETCH(QString, text);

  const bool komp = field.startsWith(QLatin1String("komp."));
  window->ChoosePage(komp ? window->frame.kompTab : window->frame.chelTab);
  if (afterAGame) {
    DrawNext(1234);
    if (komp) {
      Click(window->komp.newgame);
      ClickIndicator(window->komp.check);
      TypeOver(window->komp.bulls, QStringLiteral("4"));
      TypeOver(window->komp.cows, QStringLiteral("0"));
      Click(window->komp.next);
      QVERIFY(!window->komp.next->isEnabled());
    } else {
      Click(window->chel.newgame);
      TypeOver(window->chel.guess, QStringLiteral("1234"));
      Click(window->chel.next);
      QVERIFY(!window->chel.next->isEnabled());
    }
  }
  auto* edit = window->Control<QLineEdit>(field);
  QVERIFY(edit != nullptr);
  TypeOver(edit, text);
  QCOMPARE(edit->text(), text);
  const QStringList before = Snapshot(&window->form);
  const int moves = komp ? window->form.engine.KompMoves : window->form.ChelMoves;

  for (const EnterKey enter :
       {EnterKey{Qt::Key_Return, Qt::NoModifier}, EnterKey{Qt::Key_Enter, Qt::KeypadModifier}}) {
    Press(enter);
  }
  QCOMPARE(boxes->Texts(), QStringList());
  QCOMPARE(Snapshot(&window->form), before);
  QCOMPARE(komp ? window->form.engine.KompMoves : window->form.ChelMoves, moves);
  QCOMPARE(NameOf(Focus()), NameOf(edit));
}

void KeyboardPlayTest::focusedButtonTakesReturnAndEnterAsSpace_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");

  // Every push button of the window, each with every game running so that all are enabled.
  const TForm1 window;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    const QString name = button->objectName();
    QTest::newRow(qPrintable(name + QStringLiteral(", Space")))
        << name << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow(qPrintable(name + QStringLiteral(", Return")))
        << name << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow(qPrintable(name + QStringLiteral(", keypad Enter")))
        << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
}

void KeyboardPlayTest::focusedButtonTakesReturnAndEnterAsSpace() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(int, modifiers);

  Click(window->komp.newgame);
  TypeOver(window->komp.secret, QStringLiteral("0132"));
  Click(window->komp.compute);
  Click(window->chel.newgame);
  // One repeat keeps "Тест" short.
  uitest::PressKey(window->bench.repeats, Qt::Key_Home);

  auto* target = Find<QPushButton>(&window->form, qPrintable(button));
  QVERIFY(target != nullptr);
  QVERIFY(target->isEnabled());
  for (QWidget* w = target; w != nullptr; w = w->parentWidget()) {
    if (w->parentWidget() != nullptr && w->parentWidget()->parentWidget() == window->frame.tabs) {
      window->ChoosePage(w);
    }
  }
  target->setFocus(Qt::TabFocusReason);
  QCOMPARE(Focus(), target);
  QSignalSpy clicks(target, &QAbstractButton::clicked);
  uitest::PressKey(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(clicks.size(), 1);
}

void KeyboardPlayTest::heldKeyPressesOnce_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");

  for (const char* control : {"komp.next", "komp.bulls", "chel.guess"}) {
    const QString name = QString::fromLatin1(control);
    QTest::newRow(qPrintable(name + QStringLiteral(", Return")))
        << name << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow(qPrintable(name + QStringLiteral(", keypad Enter")))
        << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
}

// A held key repeats its press; the step is made once, as a held Space presses a button once.
void KeyboardPlayTest::heldKeyPressesOnce() {
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(int, modifiers);

  const bool komp = control.startsWith(QLatin1String("komp."));
  window->ChoosePage(komp ? window->frame.kompTab : window->frame.chelTab);
  DrawNext(9876);
  Click(komp ? window->komp.newgame : window->chel.newgame);
  if (komp) {
    ClickIndicator(window->komp.check);
    TypeOver(window->komp.bulls, QStringLiteral("0"));
    TypeOver(window->komp.cows, QStringLiteral("0"));
  } else {
    TypeOver(window->chel.guess, QStringLiteral("1234"));
  }
  auto* target = window->Control(control);
  QVERIFY(target != nullptr);
  target->setFocus(Qt::TabFocusReason);

  // The window system repeats a held key as releases and presses marked as repeated; they go
  // wherever the focus is by then.
  auto send = [&](QEvent::Type type, bool repeated) {
    QWidget* to = Focus();
    QVERIFY2(to != nullptr, "nothing has the focus");
    QKeyEvent event(type, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers),
                    QStringLiteral("\r"), repeated);
    QApplication::sendEvent(to, &event);
  };
  send(QEvent::KeyPress, false);
  for (int repeat = 0; repeat < 3 && !QTest::currentTestFailed(); ++repeat) {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
  }
  if (!QTest::currentTestFailed()) send(QEvent::KeyRelease, false);

  QCOMPARE(komp ? window->form.engine.KompMoves : window->form.ChelMoves, 1);
  QCOMPARE(boxes->Texts(), QStringList());
}

void KeyboardPlayTest::splashButtonTakesReturn_data() {
  AddEnterKeyColumns();
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// "далее" takes the focus when it shows; Return there hands over to the game window.
void KeyboardPlayTest::splashButtonTakesReturn() {
  const EnterKey enter = FetchEnterKey();
  TForm2 splash;
  // The hand-over goes through the program-wide windows; they are unset however the test ends.
  struct Windows {
    Windows(TForm1* game, TForm2* banner) {
      Form1 = game;
      Form2 = banner;
    }
    ~Windows() {
      Form1 = nullptr;
      Form2 = nullptr;
    }
  } windows(&window->form, &splash);
  window->form.hide();
  splash.show();
  splash.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&splash));
  for (int step = 0; step < 3; ++step) splash.Timer1Timer();
  const uitest::SplashControls shown(splash);
  QVERIFY(shown.Complete());
  QCOMPARE(Focus(), shown.next);

  Press(enter);
  QVERIFY(!splash.isVisible());
  QVERIFY(window->form.isVisible());
}

void KeyboardPlayTest::focusComesBackAfterErrorBox_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("setup");  // what is typed before: field=text;field=text
  QTest::addColumn<QString>("from");   // where the key is pressed, or the button clicked
  QTest::addColumn<QString>("how");    // "Return", "Enter", "mouse", "mouse, no click focus"
  QTest::addColumn<QString>("focusBefore");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("focusAfter");

  const QStringList both{kCountsBox, kSecretBox};
  // clang-format off
  QTest::newRow("Return in the bulls field, both boxes")
      << "komp" << "" << "komp.bulls" << "Return" << "komp.bulls" << both
      << "komp.bulls";
  QTest::newRow("Enter in the cows field, a miscount")
      << "komp" << "komp.secret=0132;komp.bulls=2;komp.cows=1"
      << "komp.cows" << "Enter" << "komp.cows" << QStringList{kMiscountBox}
      << "komp.cows";
  QTest::newRow("Return in the secret field, no number")
      << "komp" << "komp.secret=число" << "komp.secret" << "Return"
      << "komp.secret" << QStringList{kComputeBox} << "komp.secret";
  QTest::newRow("Return on the focused Далее")
      << "komp" << "" << "komp.next" << "Return" << "komp.next" << both
      << "komp.next";
  // A click gives the button the focus before it is pressed; the box gives it back there.
  QTest::newRow("Далее clicked from the cows field")
      << "komp" << "" << "komp.next" << "mouse" << "komp.cows" << both
      << "komp.next";
  // Where buttons take no focus from a click, the focus was, and stays, in the field.
  QTest::newRow("Далее without click focus clicked from the cows field")
      << "komp" << "" << "komp.next" << "mouse, no click focus" << "komp.cows"
      << both << "komp.cows";
  QTest::newRow("Рассчитать without click focus clicked from the secret field")
      << "komp" << "komp.secret=12" << "komp.compute"
      << "mouse, no click focus" << "komp.secret" << QStringList{kComputeBox}
      << "komp.secret";
  QTest::newRow("Return in the guess field")
      << "chel" << "chel.guess=11" << "chel.guess" << "Return"
      << "chel.guess" << QStringList{kGuessBox} << "chel.guess";
  QTest::newRow("Далее clicked from the guess field")
      << "chel" << "chel.guess=0" << "chel.next" << "mouse"
      << "chel.guess" << QStringList{kGuessBox} << "chel.next";
  QTest::newRow("Далее without click focus clicked from the guess field")
      << "chel" << "chel.guess=0" << "chel.next" << "mouse, no click focus"
      << "chel.guess" << QStringList{kGuessBox} << "chel.guess";
  // clang-format on
}

// The box takes the focus while it is open; closed, it leaves the focus where it was when the
// key or the click came, so that the user corrects the field at once.
void KeyboardPlayTest::focusComesBackAfterErrorBox() {
  QFETCH(QString, page);
  QFETCH(QString, setup);
  QFETCH(QString, from);
  QFETCH(QString, how);
  QFETCH(QString, focusBefore);
  QFETCH(QStringList, texts);
  QFETCH(QString, focusAfter);

  const bool komp = page == QLatin1String("komp");
  window->ChoosePage(komp ? window->frame.kompTab : window->frame.chelTab);
  // A known proposal: drawn from the clock-seeded generator, one in 70 (0124, 0143, ...) made
  // the miscount row's "2 bulls, 1 cow" against 0132 the right answer, and no box came.
  DrawNext(5678);
  Click(komp ? window->komp.newgame : window->chel.newgame);
  for (const QString& entry : setup.split(u';', Qt::SkipEmptyParts)) {
    const QStringList parts = entry.split(u'=');
    auto* edit = window->Control<QLineEdit>(parts.at(0));
    QVERIFY(edit != nullptr);
    TypeOver(edit, parts.at(1));
  }
  auto* source = window->Control(from);
  auto* before = window->Control(focusBefore);
  auto* after = window->Control(focusAfter);
  QVERIFY(source != nullptr && before != nullptr && after != nullptr);
  before->setFocus(Qt::TabFocusReason);
  QCOMPARE(Focus(), before);

  if (how == QLatin1String("Return")) {
    Key(Qt::Key_Return);
  } else if (how == QLatin1String("Enter")) {
    Key(Qt::Key_Enter, Qt::KeypadModifier);
  } else {
    if (how.contains(QLatin1String("no click focus"))) source->setFocusPolicy(Qt::TabFocus);
    Click(qobject_cast<QAbstractButton*>(source));
  }

  QCOMPARE(boxes->Texts(), texts);
  QVERIFY(boxes->AllAreErrorBoxes());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QTRY_VERIFY(window->form.isActiveWindow());
  QTRY_COMPARE(NameOf(Focus()), NameOf(after));
}

QTEST_MAIN(KeyboardPlayTest)
#include "tst_keyboard_play.moc"
