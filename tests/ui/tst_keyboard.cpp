// The whole game window by keyboard and by screen reader: Tab and Backtab walk each page in the
// game's order and come back through the tab bar, Ctrl+Tab and the tab bar reach every page, every
// field is named by its label, and the error box closes with Enter and with Escape.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "support/designtexts.h"
#include "support/pages.h"
#include "support/taborders.h"

using uitest::Find;
using namespace testsupport;

namespace {

// What has been done on the pages before the walk, so that the buttons a game enables are there.
enum Prepared {
  kAtStart,
  kKompGame,
  kKompGameWithCountsComputed,
  kKompGameWithCheckOff,
  kChelGame,
  kTestBenchLastStyle,
};

// Which control a screen reader names by what, across the whole window.
struct NamedField {
  const char* field;  // by the fixture's part and name for it
  const char* label;  // the label whose buddy the field is; empty when it is named otherwise
  QString name;
  QString caption;  // what the label shows, when the name says more than it
};

const NamedField kNamedFields[] = {
    {"komp.proposal", "", QStringLiteral("вопрос компьютера"), {}},
    {"komp.bulls", "komp.bullsLabel", kBullsLabel, {}},
    {"komp.cows", "komp.cowsLabel", kCowsLabel, {}},
    {"komp.secret", "komp.secretLabel", kSecretLabel, {}},
    // The checked counts must not sound like the answer's.
    {"komp.computedBulls", "komp.computedBullsLabel", kCheckedBullsName, kBullsLabel},
    {"komp.computedCows", "komp.computedCowsLabel", kCheckedCowsName, kCowsLabel},
    {"komp.log", "", kLogTitle, {}},
    {"chel.guess", "chel.guessLabel", kGuessLabel, {}},
    {"chel.bulls", "chel.bullsLabel", kBullsLabel, {}},
    {"chel.cows", "chel.cowsLabel", kCowsLabel, {}},
    {"chel.revealed", "chel.revealedLabel", kRevealedLabel, {}},
    {"chel.log", "", kLogTitle, {}},
    {"bench.log", "", QStringLiteral("журнал теста"), {}},
    {"frame.help", "", QStringLiteral("Справка"), {}},
};

// Answers each modal box that opens with one key, sent where the user's key would go: the focused
// control of the box. A box the key does not close is counted and closed, so the test fails
// instead of hanging.
class KeyAnswerer : public QObject {
 public:
  KeyAnswerer(Qt::Key key, Qt::KeyboardModifiers modifiers) : key_(key), modifiers_(modifiers) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }

  QStringList texts;
  int leftOpen = 0;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (box != answered_) {
      QWidget* target = QApplication::focusWidget();
      const bool focusInBox = target != nullptr && box->isAncestorOf(target);
      // The box takes the focus a moment after it shows; give it that moment.
      if (!focusInBox && ++waited_ < 40) return;
      waited_ = 0;
      answered_ = box;
      pollsSinceKey_ = 0;
      texts << box->text();
      uitest::PressKey(focusInBox ? target : box, key_, modifiers_);
      return;
    }
    if (++pollsSinceKey_ > 40) {
      ++leftOpen;
      answered_ = nullptr;
      box->done(0);
    }
  }

  Qt::Key key_;
  Qt::KeyboardModifiers modifiers_;
  QTimer timer_;
  QPointer<QMessageBox> answered_;
  int waited_ = 0;
  int pollsSinceKey_ = 0;
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void tabWalksEachPageInOrderThroughTheTabBar_data();
  void tabWalksEachPageInOrderThroughTheTabBar();
  void everyPageIsReachedByKeyboard_data();
  void everyPageIsReachedByKeyboard();
  void fieldsAreNamedByTheirLabels_data();
  void fieldsAreNamedByTheirLabels();
  void everyFieldOfTheWindowHasItsName();
  void errorBoxClosesWithEnterAndEscape_data();
  void errorBoxClosesWithEnterAndEscape();

 private:
  void Prepare(Prepared prepared);
  // The names of the controls that `key` visits from the tab bar until it comes back to it.
  QStringList WalkFromTheTabBar(Qt::Key key, Qt::KeyboardModifiers modifiers);
  QString NameOf(QWidget* widget) const;

  std::unique_ptr<uitest::WholeWindow> window;
  TForm1* form = nullptr;
};

void KeyboardTest::init() {
  window = std::make_unique<uitest::WholeWindow>();
  form = &window->form;
  QVERIFY(window->Complete());
  QVERIFY(window->ShowActive());
}

void KeyboardTest::cleanup() {
  form = nullptr;
  window.reset();
}

void KeyboardTest::Prepare(Prepared prepared) {
  using uitest::ClickEnabled;
  switch (prepared) {
    case kAtStart:
      break;
    case kKompGame:
      ClickEnabled(window->komp.newgame);
      QVERIFY(!window->komp.enter->isEnabled());
      break;
    case kKompGameWithCountsComputed:
      ClickEnabled(window->komp.newgame);
      uitest::ReplaceText(window->komp.secret, QStringLiteral("0132"));
      ClickEnabled(window->komp.compute);
      QVERIFY(window->komp.enter->isEnabled());
      break;
    case kKompGameWithCheckOff:
      ClickEnabled(window->komp.newgame);
      ClickEnabled(window->komp.check);
      QVERIFY(!window->komp.check->isChecked());
      break;
    case kChelGame:
      ClickEnabled(window->chel.newgame);
      break;
    case kTestBenchLastStyle:
      uitest::ClickIndicator(window->bench.style->Items().at(2));
      QCOMPARE(window->bench.style->ItemIndex(), 2);
      break;
  }
}

QString KeyboardTest::NameOf(QWidget* widget) const {
  if (widget == nullptr) return QStringLiteral("(nothing)");
  if (widget == window->frame.tabs->tabBar()) return QStringLiteral("(tab bar)");
  return widget->objectName();
}

QStringList KeyboardTest::WalkFromTheTabBar(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTabBar* bar = window->frame.tabs->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  QStringList visited;
  if (QApplication::focusWidget() != bar) return {QStringLiteral("(the tab bar takes no focus)")};
  for (int step = 0; step < 40; ++step) {
    uitest::PressKey(QApplication::focusWidget(), key, modifiers);
    QWidget* now = QApplication::focusWidget();
    if (now == bar) return visited;
    visited << NameOf(now);
  }
  visited << QStringLiteral("(never back on the tab bar)");
  return visited;
}

void KeyboardTest::tabWalksEachPageInOrderThroughTheTabBar_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("prepared");
  QTest::addColumn<QStringList>("order");

  QTest::newRow("computer page at start")
      << "frame.kompTab" << int(kAtStart) << taborders::kKompPageAtStart;
  QTest::newRow("computer page in a game: \"Ввести\" waits for a computation")
      << "frame.kompTab" << int(kKompGame) << taborders::kKompPageInAGame;
  QTest::newRow("computer page, counts computed: every control enabled")
      << "frame.kompTab" << int(kKompGameWithCountsComputed) << taborders::kKompPageCountsComputed;
  QTest::newRow("computer page with the check off: the panel is passed over")
      << "frame.kompTab" << int(kKompGameWithCheckOff) << taborders::kKompPageCheckOff;
  QTest::newRow("human page at start")
      << "frame.chelTab" << int(kAtStart) << taborders::kChelPageAtStart;
  QTest::newRow("human page in a game")
      << "frame.chelTab" << int(kChelGame) << taborders::kChelPage;
  QTest::newRow("test bench, the first style chosen")
      << "frame.benchTab" << int(kAtStart) << taborders::kTestBenchFirstStyle;
  QTest::newRow("test bench, the last style chosen")
      << "frame.benchTab" << int(kTestBenchLastStyle) << taborders::kTestBenchLastStyle;
  QTest::newRow("help") << "frame.helpTab" << int(kAtStart) << taborders::kHelpPage;
  QTest::newRow("creators") << "frame.creatorsTab" << int(kAtStart) << taborders::kCreatorsPage;
}

void KeyboardTest::tabWalksEachPageInOrderThroughTheTabBar() {
  QFETCH(QString, page);
  QFETCH(int, prepared);
  QFETCH(QStringList, order);

  QWidget* shown = window->Control(page);
  QVERIFY(shown != nullptr);
  window->ChoosePage(shown);
  Prepare(static_cast<Prepared>(prepared));

  QCOMPARE(WalkFromTheTabBar(Qt::Key_Tab, Qt::NoModifier), order);
  QStringList back = order;
  std::reverse(back.begin(), back.end());
  QCOMPARE(WalkFromTheTabBar(Qt::Key_Backtab, Qt::ShiftModifier), back);
  // Walking is not playing: the page is still the one shown.
  QCOMPARE(window->frame.tabs->currentWidget(), shown);
}

void KeyboardTest::everyPageIsReachedByKeyboard_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("fromTheTabBar");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QStringList>("pages");

  const QStringList forward{"frame.chelTab", "frame.benchTab", "frame.helpTab", "frame.creatorsTab",
                            "frame.kompTab"};
  const QStringList backward{"frame.creatorsTab", "frame.helpTab", "frame.benchTab",
                             "frame.chelTab", "frame.kompTab"};
  QTest::newRow("Ctrl+Tab from a control, round to the first page")
      << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false << "frame.kompTab" << forward;
  QTest::newRow("Ctrl+Shift+Tab from a control, round the other way")
      << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
      << "frame.kompTab" << backward;
  QTest::newRow("Right on the tab bar")
      << int(Qt::Key_Right) << int(Qt::NoModifier) << true << "frame.kompTab" << forward.mid(0, 4);
  QTest::newRow("Left on the tab bar") << int(Qt::Key_Left) << int(Qt::NoModifier) << true
                                       << "frame.creatorsTab" << backward.mid(1, 4);
}

void KeyboardTest::everyPageIsReachedByKeyboard() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, fromTheTabBar);
  QFETCH(QString, start);
  QFETCH(QStringList, pages);

  window->frame.tabs->setCurrentWidget(window->Control(start));
  QTabBar* bar = window->frame.tabs->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  if (!fromTheTabBar) uitest::PressKey(bar, Qt::Key_Tab);  // into the page's first control
  QList<QWidget*> shown;
  for (qsizetype i = 0; i < pages.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    uitest::PressKey(focus, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QWidget* page = window->frame.tabs->currentWidget();
    shown << page;
    // The keys go on where the user is: on the tab bar, or inside the page just shown.
    focus = QApplication::focusWidget();
    if (fromTheTabBar) {
      QCOMPARE(NameOf(focus), NameOf(bar));
    } else {
      QVERIFY2(focus != nullptr && page->isAncestorOf(focus),
               qPrintable(page->objectName() + " shown, focus on " + NameOf(focus)));
    }
  }
  QList<QWidget*> expected;
  for (const QString& page : pages) expected << window->Control(page);
  QCOMPARE(shown, expected);
}

void KeyboardTest::fieldsAreNamedByTheirLabels_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  for (const NamedField& f : kNamedFields) {
    QTest::newRow(f.field) << f.field << f.label << f.name
                           << (f.caption.isEmpty() ? f.name : f.caption);
  }
}

void KeyboardTest::fieldsAreNamedByTheirLabels() {
  QFETCH(QString, field);
  QFETCH(QString, label);
  QFETCH(QString, name);
  QFETCH(QString, caption);

  QWidget* widget = window->Control(field);
  QVERIFY(widget != nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(reader != nullptr);
  QCOMPARE(reader->text(QAccessible::Name), name);
  if (!label.isEmpty()) {
    auto* buddyLabel = window->Control<QLabel>(label);
    QVERIFY(buddyLabel != nullptr);
    QCOMPARE(NameOf(buddyLabel->buddy()), NameOf(widget));
    // A buddy gets no mnemonic, so the label keeps its text.
    QCOMPARE(buddyLabel->text(), caption);
  }
}

// A field added later without a name shows up here.
void KeyboardTest::everyFieldOfTheWindowHasItsName() {
  QSet<QString> named;
  for (const NamedField& f : kNamedFields) {
    QWidget* field = window->Control(QString::fromLatin1(f.field));
    QVERIFY2(field != nullptr, f.field);
    named << field->objectName();
  }
  QSet<QString> fields;
  for (QLineEdit* edit : form->findChildren<QLineEdit*>()) fields << edit->objectName();
  for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) fields << memo->objectName();
  QCOMPARE(fields, named);
}

void KeyboardTest::errorBoxClosesWithEnterAndEscape_data() {
  QTest::addColumn<QString>("page");  // by the fixture's part and name for it
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QStringList>("texts");

  const QStringList chel{kGuessBox};
  const QStringList komp{kCountsBox, kSecretBox};
  QTest::newRow("human page, Return")
      << "frame.chelTab" << int(Qt::Key_Return) << int(Qt::NoModifier) << chel;
  QTest::newRow("human page, keypad Enter")
      << "frame.chelTab" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << chel;
  QTest::newRow("human page, Escape")
      << "frame.chelTab" << int(Qt::Key_Escape) << int(Qt::NoModifier) << chel;
  QTest::newRow("computer page, two boxes, Return")
      << "frame.kompTab" << int(Qt::Key_Return) << int(Qt::NoModifier) << komp;
  QTest::newRow("computer page, two boxes, Escape")
      << "frame.kompTab" << int(Qt::Key_Escape) << int(Qt::NoModifier) << komp;
}

// "Далее" with empty fields right after "Новая игра" opens real boxes from the handler.
void KeyboardTest::errorBoxClosesWithEnterAndEscape() {
  QFETCH(QString, page);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QStringList, texts);

  const bool komp = page == QLatin1String("frame.kompTab");
  window->ChoosePage(window->Control(page));
  uitest::ClickEnabled(komp ? window->komp.newgame : window->chel.newgame);
  QPushButton* next = komp ? window->komp.next : window->chel.next;

  // The boxes are answered by keys here, not caught.
  window->boxes.Stop();
  KeyAnswerer answerer(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  uitest::ClickEnabled(next);

  QCOMPARE(answerer.texts, texts);
  QCOMPARE(answerer.leftOpen, 0);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
