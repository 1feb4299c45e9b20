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
  const char* field;
  const char* label;  // the label whose buddy the field is; empty when it is named otherwise
  QString name;
  QString caption;  // what the label shows, when the name says more than it
};

const NamedField kNamedFields[] = {
    {"Edit_komp_variant", "", QStringLiteral("вопрос компьютера"), {}},
    {"Edit_komp_game_b", "Label2", kBullsLabel, {}},
    {"Edit_komp_game_k", "Label3", kCowsLabel, {}},
    {"Edit_komp_prov_chislo", "Label4", kSecretLabel, {}},
    // The checked counts must not sound like the answer's.
    {"Edit_komp_prov_b", "Label5", kCheckedBullsName, kBullsLabel},
    {"Edit_komp_prov_k", "Label6", kCheckedCowsName, kCowsLabel},
    {"Memo_komp_hod", "", kLogTitle, {}},
    {"Edit_chel_variant", "Label9", kGuessLabel, {}},
    {"Edit_chel_b", "Label11", kBullsLabel, {}},
    {"Edit_chel_k", "Label12", kCowsLabel, {}},
    {"Edit_chel_slabo", "Label13", kRevealedLabel, {}},
    {"Memo_chel_hod", "", kLogTitle, {}},
    {"Memo_Test", "", QStringLiteral("журнал теста"), {}},
    {"Memo_spravka", "", QStringLiteral("Справка"), {}},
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

  std::unique_ptr<uitest::GameWindow> window;
  TForm1* form = nullptr;
};

void KeyboardTest::init() {
  window = std::make_unique<uitest::GameWindow>();
  form = &window->form;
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
      ClickEnabled(form->Button_komp_newgame);
      QVERIFY(!form->Button_komp_prov_vvesti->isEnabled());
      break;
    case kKompGameWithCountsComputed:
      ClickEnabled(form->Button_komp_newgame);
      uitest::ReplaceText(form->Edit_komp_prov_chislo, QStringLiteral("0132"));
      ClickEnabled(form->Button_komp_prov_start);
      QVERIFY(form->Button_komp_prov_vvesti->isEnabled());
      break;
    case kKompGameWithCheckOff:
      ClickEnabled(form->Button_komp_newgame);
      ClickEnabled(form->CheckBox_proverka);
      QVERIFY(!form->CheckBox_proverka->isChecked());
      break;
    case kChelGame:
      ClickEnabled(form->Button_chel_newgame);
      break;
    case kTestBenchLastStyle:
      uitest::ClickIndicator(form->RadioGroup_Test->Items().at(2));
      QCOMPARE(form->RadioGroup_Test->ItemIndex(), 2);
      break;
  }
}

QString KeyboardTest::NameOf(QWidget* widget) const {
  if (widget == nullptr) return QStringLiteral("(nothing)");
  if (widget == form->game->tabBar()) return QStringLiteral("(tab bar)");
  return widget->objectName();
}

QStringList KeyboardTest::WalkFromTheTabBar(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTabBar* bar = form->game->tabBar();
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
  using taborders::Without;
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("prepared");
  QTest::addColumn<QStringList>("order");

  // Disabled controls are passed over; a radio group is one stop, at its chosen item.
  const QStringList kompItems{"RadioGroup_stil_item0", "RadioGroup_stil_item2"};
  const QStringList panel{"Button_komp_prov_start", "Edit_komp_prov_b", "Edit_komp_prov_k",
                          "Edit_komp_prov_chislo", "Button_komp_prov_vvesti"};
  QTest::newRow("computer page at start")
      << "TabSheet1" << int(kAtStart)
      << Without(taborders::kKompPage,
                 kompItems + QStringList{"Button_komp_prov_start", "Button_komp_prov_vvesti",
                                         "Button_komp_nextshag", "CheckBox_proverka"});
  QTest::newRow("computer page in a game: \"Ввести\" waits for a computation")
      << "TabSheet1" << int(kKompGame)
      << Without(taborders::kKompPage, kompItems + QStringList{"Button_komp_prov_vvesti"});
  QTest::newRow("computer page, counts computed: every control enabled")
      << "TabSheet1" << int(kKompGameWithCountsComputed)
      << Without(taborders::kKompPage, kompItems);
  QTest::newRow("computer page with the check off: the panel is passed over")
      << "TabSheet1" << int(kKompGameWithCheckOff)
      << Without(taborders::kKompPage, kompItems + panel);
  QTest::newRow("human page at start")
      << "TabSheet2" << int(kAtStart)
      << Without(taborders::kChelPage, {"Button_chel_nextshag", "Button_slabo"});
  QTest::newRow("human page in a game") << "TabSheet2" << int(kChelGame) << taborders::kChelPage;
  QTest::newRow("test bench, the first style chosen")
      << "TabSheet5" << int(kAtStart)
      << Without(taborders::kTestBench, {"RadioGroup_Test_item1", "RadioGroup_Test_item2"});
  QTest::newRow("test bench, the last style chosen")
      << "TabSheet5" << int(kTestBenchLastStyle)
      << Without(taborders::kTestBench, {"RadioGroup_Test_item0", "RadioGroup_Test_item1"});
  QTest::newRow("help") << "TabSheet3" << int(kAtStart) << taborders::kHelpPage;
  QTest::newRow("creators") << "TabSheet4" << int(kAtStart) << taborders::kCreatorsPage;
}

void KeyboardTest::tabWalksEachPageInOrderThroughTheTabBar() {
  QFETCH(QString, page);
  QFETCH(int, prepared);
  QFETCH(QStringList, order);

  window->ChoosePage(Find<QWidget>(form, qPrintable(page)));
  Prepare(static_cast<Prepared>(prepared));

  QCOMPARE(WalkFromTheTabBar(Qt::Key_Tab, Qt::NoModifier), order);
  QStringList back = order;
  std::reverse(back.begin(), back.end());
  QCOMPARE(WalkFromTheTabBar(Qt::Key_Backtab, Qt::ShiftModifier), back);
  // Walking is not playing: the page is still the one shown.
  QCOMPARE(form->game->currentWidget()->objectName(), page);
}

void KeyboardTest::everyPageIsReachedByKeyboard_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("fromTheTabBar");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QStringList>("pages");

  const QStringList forward{"TabSheet2", "TabSheet5", "TabSheet3", "TabSheet4", "TabSheet1"};
  const QStringList backward{"TabSheet4", "TabSheet3", "TabSheet5", "TabSheet2", "TabSheet1"};
  QTest::newRow("Ctrl+Tab from a control, round to the first page")
      << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false << "TabSheet1" << forward;
  QTest::newRow("Ctrl+Shift+Tab from a control, round the other way")
      << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
      << "TabSheet1" << backward;
  QTest::newRow("Right on the tab bar")
      << int(Qt::Key_Right) << int(Qt::NoModifier) << true << "TabSheet1" << forward.mid(0, 4);
  QTest::newRow("Left on the tab bar")
      << int(Qt::Key_Left) << int(Qt::NoModifier) << true << "TabSheet4" << backward.mid(1, 4);
}

void KeyboardTest::everyPageIsReachedByKeyboard() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, fromTheTabBar);
  QFETCH(QString, start);
  QFETCH(QStringList, pages);

  form->game->setCurrentWidget(Find<QWidget>(form, qPrintable(start)));
  QTabBar* bar = form->game->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  if (!fromTheTabBar) uitest::PressKey(bar, Qt::Key_Tab);  // into the page's first control
  QStringList shown;
  for (qsizetype i = 0; i < pages.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    uitest::PressKey(focus, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QWidget* page = form->game->currentWidget();
    shown << page->objectName();
    // The keys go on where the user is: on the tab bar, or inside the page just shown.
    focus = QApplication::focusWidget();
    if (fromTheTabBar) {
      QCOMPARE(NameOf(focus), NameOf(bar));
    } else {
      QVERIFY2(focus != nullptr && page->isAncestorOf(focus),
               qPrintable(page->objectName() + " shown, focus on " + NameOf(focus)));
    }
  }
  QCOMPARE(shown, pages);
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

  auto* widget = Find<QWidget>(form, qPrintable(field));
  QVERIFY(widget != nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(reader != nullptr);
  QCOMPARE(reader->text(QAccessible::Name), name);
  if (!label.isEmpty()) {
    auto* buddyLabel = Find<QLabel>(form, qPrintable(label));
    QVERIFY(buddyLabel != nullptr);
    QCOMPARE(NameOf(buddyLabel->buddy()), field);
    // A buddy gets no mnemonic, so the label keeps its text.
    QCOMPARE(buddyLabel->text(), caption);
  }
}

// A field added later without a name shows up here.
void KeyboardTest::everyFieldOfTheWindowHasItsName() {
  QSet<QString> named;
  for (const NamedField& f : kNamedFields) named << QString::fromLatin1(f.field);
  QSet<QString> fields;
  for (QLineEdit* edit : form->findChildren<QLineEdit*>()) fields << edit->objectName();
  for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) fields << memo->objectName();
  QCOMPARE(fields, named);
}

void KeyboardTest::errorBoxClosesWithEnterAndEscape_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QStringList>("texts");

  const QStringList chel{kGuessBox};
  const QStringList komp{kCountsBox, kSecretBox};
  QTest::newRow("human page, Return")
      << "TabSheet2" << int(Qt::Key_Return) << int(Qt::NoModifier) << chel;
  QTest::newRow("human page, keypad Enter")
      << "TabSheet2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << chel;
  QTest::newRow("human page, Escape")
      << "TabSheet2" << int(Qt::Key_Escape) << int(Qt::NoModifier) << chel;
  QTest::newRow("computer page, two boxes, Return")
      << "TabSheet1" << int(Qt::Key_Return) << int(Qt::NoModifier) << komp;
  QTest::newRow("computer page, two boxes, Escape")
      << "TabSheet1" << int(Qt::Key_Escape) << int(Qt::NoModifier) << komp;
}

// "Далее" with empty fields right after "Новая игра" opens real boxes from the handler.
void KeyboardTest::errorBoxClosesWithEnterAndEscape() {
  QFETCH(QString, page);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QStringList, texts);

  const bool komp = page == QLatin1String("TabSheet1");
  window->ChoosePage(Find<QWidget>(form, qPrintable(page)));
  uitest::ClickEnabled(komp ? form->Button_komp_newgame : form->Button_chel_newgame);
  QPushButton* next = komp ? form->Button_komp_nextshag : form->Button_chel_nextshag;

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
