// The small forms every page shares: the game log, the error box and the radio group.
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>

#include "support/designtexts.h"
#include "support/localeclock.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "widgets/errorbox.h"
#include "widgets/gamelog.h"
#include "widgets/radiogroup.h"

namespace {

// A group of three items between two buttons, as a page holds one.
struct RadioFixture {
  RadioFixture() {
    auto* layout = new QHBoxLayout(&window);
    before = new QPushButton(QStringLiteral("до"), &window);
    group = new bulls::RadioGroup(&window);
    group->setTitle(QStringLiteral("стиль игры"));
    auto* column = new QVBoxLayout(group);
    for (const char* text : {"по порядку", "наугад", "интеллектуально"}) {
      column->addWidget(new QRadioButton(QString::fromUtf8(text), group));
    }
    group->Items().at(1)->setChecked(true);
    after = new QPushButton(QStringLiteral("после"), &window);
    layout->addWidget(before);
    layout->addWidget(group);
    layout->addWidget(after);
  }
  QWidget window;
  QPushButton* before = nullptr;
  bulls::RadioGroup* group = nullptr;
  QPushButton* after = nullptr;
};

}  // namespace

class SharedWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { locale_and_clock.emplace(); }
  void cleanup() { locale_and_clock.reset(); }

  void gameLogAppendsAndClears();
  void gameLogReadsLeftToRightAfterAnArabicMarker();
  void errorBox_data();
  void errorBox();
  void radioGroupReadsAndSetsItsChoice();
  void radioGroupIsOneTabStopEnteredAtItsChoice();

 private:
  std::optional<testsupport::LocaleAndClock> locale_and_clock;
};

// Lines go at the end; a cleared log starts again at its first line, with no empty line left.
void SharedWidgetsTest::gameLogAppendsAndClears() {
  uitest::FixedClock clock(14, 5, 9);
  QPlainTextEdit memo;
  memo.setPlainText(QStringLiteral("Начнем?"));
  bulls::GameLog log(&memo);

  log.Clear();
  QCOMPARE(bulls::GameLog::Lines(&memo), QStringList{});
  log.Plain(bulls::StampedLine(QStringLiteral("- Игра начата")));
  clock.Set(14, 5, 20);
  log.Plain(QStringLiteral("всего 5040 вариантов"));
  log.Plain(bulls::StampedLine(QStringLiteral("- быков: 01, коров: 2.")));
  log.Plain(bulls::StampedLine(bulls::TimeOfDay(9, 0, 0), QStringLiteral("- тест закончен")));
  const QString longLine(300, u'ж');
  log.Plain(longLine);
  QCOMPARE(
      bulls::GameLog::Lines(&memo),
      (QStringList{QStringLiteral("14:05:09- Игра начата"), QStringLiteral("всего 5040 вариантов"),
                   QStringLiteral("14:05:20- быков: 01, коров: 2."),
                   QStringLiteral("09:00:00- тест закончен"), longLine}));

  log.Clear();
  log.Plain(QStringLiteral("может это 0123?"));
  QCOMPARE(bulls::GameLog::Lines(&memo), QStringList{QStringLiteral("может это 0123?")});
  QCOMPARE(memo.toPlainText(), QStringLiteral("может это 0123?"));
}

// Left to itself a line takes its direction from its first letter, which in ar_EG is the PM
// marker of the stamp: the whole line would be turned around.
void SharedWidgetsTest::gameLogReadsLeftToRightAfterAnArabicMarker() {
  QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
  uitest::FixedClock clock(14, 5, 9);
  QPlainTextEdit memo;
  bulls::GameLog log(&memo);
  log.Plain(bulls::StampedLine(QStringLiteral("- Игра начата")));
  log.Plain(QStringLiteral("всего 5040 вариантов"));
  QCOMPARE(bulls::GameLog::Lines(&memo).first(), QStringLiteral("2:05:09 \u0645- Игра начата"));
  for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
    QCOMPARE(b.textDirection(), Qt::LeftToRight);
  }
  log.Clear();
  log.Plain(bulls::StampedLine(QStringLiteral("- Игра начата")));
  QCOMPARE(memo.document()->firstBlock().textDirection(), Qt::LeftToRight);
}

void SharedWidgetsTest::errorBox_data() {
  QTest::addColumn<QString>("text");
  // clang-format off
  QTest::newRow("plain") << QStringLiteral("загаданное число не корректно, введите его заново");
  QTest::newRow("line feed then carriage return")
      << QStringLiteral("вы не корректно ввели загаданное число,\n\rвведите правильно, или "
                        "отключите проверку");
  QTest::newRow("markup stays text") << QStringLiteral("<b>5</b> & 6");
  // clang-format on
}

// Modal (the catcher finds only modal boxes), the error caption, one OK, no icon; the caller goes
// on once it is closed.
void SharedWidgetsTest::errorBox() {
  QFETCH(QString, text);
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  uitest::BoxCatcher catcher;
  bulls::ShowErrorBox(&owner, bulls::ErrorCaption(), text, bulls::CloseButtonName());
  QCOMPARE(catcher.boxes.size(), 1);
  QCOMPARE(catcher.Texts(), QStringList{text});
  QCOMPARE(catcher.boxes.first().caption, testsupport::kErrorCaption);
  QCOMPARE(catcher.boxes.first().buttonCount, 1);
  QCOMPARE(catcher.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(catcher.boxes.first().icon, QMessageBox::NoIcon);
  QVERIFY(catcher.AllAreErrorBoxes());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SharedWidgetsTest::radioGroupReadsAndSetsItsChoice() {
  RadioFixture f;
  f.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  QCOMPARE(f.group->ItemIndex(), 1);
  QCOMPARE(f.group->ItemText(0), QStringLiteral("по порядку"));
  QCOMPARE(f.group->ItemText(2), QStringLiteral("интеллектуально"));
  QCOMPARE(f.group->ItemText(3), QString());
  QCOMPARE(f.group->ItemText(-1), QString());

  QRadioButton* third = f.group->Items().at(2);
  uitest::ClickIndicator(third);
  QCOMPARE(f.group->ItemIndex(), 2);

  // Setting the choice from code runs nothing connected to the items.
  QList<QSignalSpy*> spies;
  for (QRadioButton* item : f.group->Items()) spies << new QSignalSpy(item, &QRadioButton::toggled);
  f.group->SetItemIndex(0);
  QCOMPARE(f.group->ItemIndex(), 0);
  for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
  f.group->SetItemIndex(3);
  f.group->SetItemIndex(-1);
  QCOMPARE(f.group->ItemIndex(), 0);
  qDeleteAll(spies);

  // The user's toggles still come through after a silent change.
  QSignalSpy toggled(third, &QRadioButton::toggled);
  uitest::ClickIndicator(third);
  QCOMPARE(toggled.count(), 1);
}

// Tab and Backtab land on the chosen item, whichever it is, and leave after it; the arrows still
// move the choice inside.
void SharedWidgetsTest::radioGroupIsOneTabStopEnteredAtItsChoice() {
  RadioFixture f;
  f.window.show();
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  for (int chosen = 0; chosen < 3; ++chosen) {
    f.group->SetItemIndex(chosen);
    QWidget* item = f.group->Items().at(chosen);
    f.before->setFocus(Qt::TabFocusReason);
    uitest::PressKey(f.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), item);
    uitest::PressKey(item, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.after));
    uitest::PressKey(f.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), item);
    uitest::PressKey(item, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.before));
  }

  f.group->SetItemIndex(0);
  f.before->setFocus(Qt::TabFocusReason);
  uitest::PressKey(f.before, Qt::Key_Tab);
  uitest::PressKey(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f.group->ItemIndex(), 1);
  QCOMPARE(QApplication::focusWidget(), f.group->Items().at(1));
  uitest::PressKey(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f.group->ItemIndex(), 2);
  uitest::PressKey(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(f.group->ItemIndex(), 1);
}

QTEST_MAIN(SharedWidgetsTest)
#include "tst_widgets.moc"
