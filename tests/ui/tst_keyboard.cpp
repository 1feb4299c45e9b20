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
#include "support/uitest.h"
#include "ui/unit1/Unit1.h"

using uitest::Find;

namespace {

// What has been done on the pages before the walk, so that the buttons a game enables are there.
enum Prepared {
  kAtStart,
  kKompGameWithCountsComputed,
  kKompGameWithCheckOff,
  kChelGame,
};

// Which control a screen reader names by what, across the whole window.
struct NamedField {
  const char* field;
  const char* label;  // the label whose buddy the field is; empty when it is named otherwise
  const char* name;
  const char* caption = nullptr;  // what the label shows, when the name says more than it
};

constexpr NamedField kNamedFields[] = {
    {"Edit_komp_variant", "", "вопрос компьютера"},
    {"Edit_komp_game_b", "Label2", "быков:"},
    {"Edit_komp_game_k", "Label3", "коров:"},
    {"Edit_komp_prov_chislo", "Label4", "загаданное вами число:"},
    // The checked counts must not sound like the answer's.
    {"Edit_komp_prov_b", "Label5", "рассчитано быков:", "быков:"},
    {"Edit_komp_prov_k", "Label6", "рассчитано коров:", "коров:"},
    {"Memo_komp_hod", "", "Ход игры:"},
    {"Edit_chel_variant", "Label9", "Вы думаете это число"},
    {"Edit_chel_b", "Label11", "быков:"},
    {"Edit_chel_k", "Label12", "коров:"},
    {"Edit_chel_slabo", "Label13", "загаданное число:"},
    {"Memo_chel_hod", "", "Ход игры:"},
    {"Memo_Test", "", "журнал теста"},
    {"Memo_spravka", "", "Справка"},
};

const QString& kCountsRefused = testsupport::kCountsBox;
const QString& kSecretRefused = testsupport::kSecretBox;
const QString& kGuessRefused = testsupport::kGuessBox;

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
      QTest::keyClick(focusInBox ? target : box, key_, modifiers_);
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
  void Click(QAbstractButton* button);
  // The names of the controls that `key` visits from the tab bar until it comes back to it.
  QStringList WalkFromTheTabBar(Qt::Key key, Qt::KeyboardModifiers modifiers);
  QString NameOf(QWidget* widget) const;

  std::unique_ptr<TForm1> form;
};

void KeyboardTest::init() {
  form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void KeyboardTest::cleanup() {
  form.reset();
}

void KeyboardTest::Click(QAbstractButton* button) {
  QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
  QTest::mouseClick(button, Qt::LeftButton);
}

void KeyboardTest::Prepare(Prepared prepared) {
  switch (prepared) {
    case kAtStart:
      break;
    case kKompGameWithCountsComputed:
      Click(form->Button_komp_newgame);
      form->Edit_komp_prov_chislo->setText(QStringLiteral("0132"));
      Click(form->Button_komp_prov_start);
      QVERIFY(form->Button_komp_prov_vvesti->isEnabled());
      break;
    case kKompGameWithCheckOff:
      Click(form->Button_komp_newgame);
      Click(form->CheckBox_proverka);
      QVERIFY(!form->CheckBox_proverka->isChecked());
      break;
    case kChelGame:
      Click(form->Button_chel_newgame);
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
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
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

  // Disabled controls are passed over; a radio group is one stop, at its chosen item.
  QTest::newRow("computer page at start")
      << "TabSheet1" << int(kAtStart)
      << QStringList{"Edit_komp_prov_b",    "Edit_komp_prov_k",      "Edit_komp_prov_chislo",
                     "Edit_komp_game_b",    "Edit_komp_game_k",      "Edit_komp_variant",
                     "Button_komp_newgame", "RadioGroup_stil_item1", "Button_komp_exit",
                     "Memo_komp_hod"};
  QTest::newRow("computer page, counts computed: every control enabled")
      << "TabSheet1" << int(kKompGameWithCountsComputed)
      << QStringList{"Button_komp_prov_start",  "Edit_komp_prov_b",
                     "Edit_komp_prov_k",        "Edit_komp_prov_chislo",
                     "Button_komp_prov_vvesti", "Edit_komp_game_b",
                     "Edit_komp_game_k",        "Button_komp_nextshag",
                     "Edit_komp_variant",       "CheckBox_proverka",
                     "Button_komp_newgame",     "RadioGroup_stil_item1",
                     "Button_komp_exit",        "Memo_komp_hod"};
  QTest::newRow("computer page with the check off: the panel is passed over")
      << "TabSheet1" << int(kKompGameWithCheckOff)
      << QStringList{"Edit_komp_game_b",      "Edit_komp_game_k",  "Button_komp_nextshag",
                     "Edit_komp_variant",     "CheckBox_proverka", "Button_komp_newgame",
                     "RadioGroup_stil_item1", "Button_komp_exit",  "Memo_komp_hod"};
  QTest::newRow("human page at start")
      << "TabSheet2" << int(kAtStart)
      << QStringList{"Edit_chel_variant", "Button_chel_exit", "Button_chel_newgame", "Edit_chel_b",
                     "Edit_chel_k",       "Edit_chel_slabo",  "Memo_chel_hod"};
  QTest::newRow("human page in a game")
      << "TabSheet2" << int(kChelGame)
      << QStringList{"Edit_chel_variant", "Button_chel_exit", "Button_chel_newgame",
                     "Edit_chel_b",       "Edit_chel_k",      "Button_chel_nextshag",
                     "Button_slabo",      "Edit_chel_slabo",  "Memo_chel_hod"};
  QTest::newRow("test bench") << "TabSheet5" << int(kAtStart)
                              << QStringList{"Button_Test",           "Memo_Test",
                                             "RadioGroup_Test_item0", "Button_test_exit",
                                             "TrackBar_test",         "Button1"};
  QTest::newRow("help") << "TabSheet3" << int(kAtStart)
                        << QStringList{"Memo_spravka", "Button_spravkaexit"};
  QTest::newRow("creators") << "TabSheet4" << int(kAtStart)
                            << QStringList{"Label14", "Button_sozdexit"};
}

void KeyboardTest::tabWalksEachPageInOrderThroughTheTabBar() {
  QFETCH(QString, page);
  QFETCH(int, prepared);
  QFETCH(QStringList, order);

  Prepare(static_cast<Prepared>(prepared));
  form->game->setCurrentWidget(Find<QWidget>(form.get(), qPrintable(page)));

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

  form->game->setCurrentWidget(Find<QWidget>(form.get(), qPrintable(start)));
  QTabBar* bar = form->game->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  if (!fromTheTabBar) QTest::keyClick(bar, Qt::Key_Tab);  // into the page's first control
  QStringList shown;
  for (qsizetype i = 0; i < pages.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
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
    QTest::newRow(f.field) << f.field << f.label << QString::fromUtf8(f.name)
                           << QString::fromUtf8(f.caption != nullptr ? f.caption : f.name);
  }
}

void KeyboardTest::fieldsAreNamedByTheirLabels() {
  QFETCH(QString, field);
  QFETCH(QString, label);
  QFETCH(QString, name);
  QFETCH(QString, caption);

  auto* widget = Find<QWidget>(form.get(), qPrintable(field));
  QVERIFY(widget != nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(reader != nullptr);
  QCOMPARE(reader->text(QAccessible::Name), name);
  if (!label.isEmpty()) {
    auto* buddyLabel = Find<QLabel>(form.get(), qPrintable(label));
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

  const QStringList chel{kGuessRefused};
  const QStringList komp{kCountsRefused, kSecretRefused};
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
  form->game->setCurrentWidget(Find<QWidget>(form.get(), qPrintable(page)));
  Click(komp ? form->Button_komp_newgame : form->Button_chel_newgame);
  QPushButton* next = komp ? form->Button_komp_nextshag : form->Button_chel_nextshag;

  KeyAnswerer answerer(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  Click(next);

  QCOMPARE(answerer.texts, texts);
  QCOMPARE(answerer.leftOpen, 0);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
