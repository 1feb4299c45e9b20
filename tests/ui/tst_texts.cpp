// The texts and small forms every page shares: reading a number from a field, counts, times of
// day, the general number form, the game log, the error box and the radio group.
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <climits>

#include "support/uitest.h"
#include "text/texts.h"
#include "widgets/errorbox.h"
#include "widgets/gamelog.h"
#include "widgets/radiogroup.h"

namespace {

// A group of three items between two buttons, as a page holds one.
struct RadioFixture {
  // Everything made here is a child of window, directly or through the group, and is deleted with
  // it, so the plain pointers own nothing.
  RadioFixture() {
    auto* layout = new QHBoxLayout(&window);
    before = new QPushButton(QStringLiteral("до"), &window);
    group = new RadioGroup(&window);
    group->setTitle(QStringLiteral("стиль игры"));
    auto* column = new QVBoxLayout(group);
    for (const char* text : {"по порядку", "наугад", "интеллектуально"}) {
      column->addWidget(new QRadioButton(QString::fromUtf8(text), group));
    }
    // The middle item is chosen from the start; a test can then tell a real choice from a default
    // of the first item or of none.
    group->Items().at(1)->setChecked(true);
    // Made after the group and its items: Qt's tab order follows the order of creation, so Tab
    // goes from before through the group to after.
    after = new QPushButton(QStringLiteral("после"), &window);
    layout->addWidget(before);
    layout->addWidget(group);
    layout->addWidget(after);
  }
  QWidget window;
  QPushButton* before = nullptr;
  RadioGroup* group = nullptr;
  QPushButton* after = nullptr;
};

}  // namespace

// The functions under test read the default locale and the clock, both global to the process. Most
// tests change one of them, so init and cleanup put them back around every data row.
class SharedTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale::c()); }
  // Also runs after a failed check, which leaves the test function early.
  void cleanup() {
    QLocale::setDefault(QLocale::c());
    bulls::SetClock({});
  }

  void readNumber_data();
  void readNumber();
  void countTextHasNoSeparators_data();
  void countTextHasNoSeparators();
  void timeTextDropsTheZone_data();
  void timeTextDropsTheZone();
  void elapsedTextWrapsAcrossMidnight_data();
  void elapsedTextWrapsAcrossMidnight();
  void floatText_data();
  void floatText();
  void gameLogAppendsAndClears();
  void errorBox_data();
  void errorBox();
  void radioGroupReadsAndSetsItsChoice();
  void radioGroupIsOneTabStopEnteredAtItsChoice();
};

// The fallback is picked so that a refusal can be told from a number where the two could be
// confused: "0" with fallback 9 must give 0, while "+5" with fallback 9 must give 9.
void SharedTextsTest::readNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("fallback");
  QTest::addColumn<int>("expected");

  // clang-format off
  QTest::newRow("empty, answer field") << "" << 9 << 9;
  QTest::newRow("empty, secret field") << "" << 0 << 0;
  QTest::newRow("the letter Б") << "Б" << 9 << 9;
  QTest::newRow("the word число") << "число" << 0 << 0;
  // Leading zeros do not make the number octal; "0123" is a hundred and twenty-three.
  QTest::newRow("leading zero") << "0123" << 0 << 123;
  QTest::newRow("zero") << "0" << 9 << 0;
  QTest::newRow("minus zero") << "-0" << 9 << 0;
  QTest::newRow("negative") << "-123" << 0 << -123;
  QTest::newRow("plus sign") << "+5" << 9 << 9;
  // Blanks are not trimmed on either side; they make the whole text unreadable.
  QTest::newRow("blank before") << " 5" << 9 << 9;
  QTest::newRow("blank after") << "5 " << 9 << 9;
  QTest::newRow("minus alone") << "-" << 9 << 9;
  QTest::newRow("two minus signs") << "--1" << 9 << 9;
  QTest::newRow("minus after the digits") << "1-" << 9 << 9;
  QTest::newRow("letter after the digits") << "12a" << 9 << 9;
  QTest::newRow("hexadecimal") << "0x10" << 9 << 9;
  QTest::newRow("decimal point") << "1.0" << 9 << 9;
  // The limits themselves are accepted and their outer neighbours give the fallback, so the range
  // is exactly that of a 32-bit int.
  QTest::newRow("largest") << "2147483647" << 9 << INT_MAX;
  QTest::newRow("one beyond the largest") << "2147483648" << 9 << 9;
  QTest::newRow("smallest") << "-2147483648" << 9 << INT_MIN;
  QTest::newRow("one below the smallest") << "-2147483649" << 9 << 9;
  // Reading into a wider type and cutting it down would turn these into small, plausible numbers:
  // 4294967299 - 4294967296 = 3. They have to be refused instead.
  QTest::newRow("2^32 would wrap to 0") << "4294967296" << 9 << 9;
  QTest::newRow("2^32 + 3 would wrap to 3") << "4294967299" << 9 << 9;
  QTest::newRow("2^64 + 5 would wrap to 5") << "18446744073709551621" << 9 << 9;
  QTest::newRow("very long digits") << QString(40, u'9') << 9 << 9;
  // The value decides, not the length: 42 characters that come to 42 are still in range.
  QTest::newRow("very long leading zeros") << QString(40, u'0') + "42" << 9 << 42;
  // Only the ASCII digits count. Characters that Unicode also classes as digits, or that merely
  // look like one, lead to the fallback.
  QTest::newRow("Arabic-Indic three") << QString(QChar(0x0663)) << 9 << 9;
  QTest::newRow("fullwidth one") << QString(QChar(0xFF11)) << 9 << 9;
  QTest::newRow("Devanagari digits") << QString::fromUtf8("१२३४") << 0 << 0;
  QTest::newRow("Cyrillic З for 3") << QString::fromUtf8("12З") << 9 << 9;
  QTest::newRow("superscript two") << QString(QChar(0x00B2)) << 9 << 9;
  // clang-format on
}

void SharedTextsTest::readNumber() {
  QFETCH(QString, text);
  QFETCH(int, fallback);
  QFETCH(int, expected);
  QCOMPARE(bulls::ReadNumber(text, fallback), expected);
}

// The locales named here group digits or may use digits of their own; the expected texts are plain
// ASCII digits in every row.
void SharedTextsTest::countTextHasNoSeparators_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<qint64>("count");
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("C") << "C" << qint64{5040} << "5040";
  QTest::newRow("ru_RU, thousands") << "ru_RU" << qint64{5040} << "5040";
  QTest::newRow("en_US, millions") << "en_US" << qint64{50400000} << "50400000";
  QTest::newRow("ar_EG keeps Latin digits") << "ar_EG" << qint64{360} << "360";
  QTest::newRow("negative") << "de_DE" << qint64{-5} << "-5";
  // clang-format on
}

void SharedTextsTest::countTextHasNoSeparators() {
  QFETCH(QString, locale);
  QFETCH(qint64, count);
  QFETCH(QString, expected);
  // Set as the default, because CountText is given only the number and no locale.
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(bulls::CountText(count), expected);
}

// The expected texts follow each locale's own pattern, in the order of its parts, its separators
// and its 12 or 24 hours, with only the time zone left out. The rows place the zone at the end, in
// brackets, after a comma and at the front, as the separators around it must go too.
void SharedTextsTest::timeTextDropsTheZone_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QTime>("time");
  QTest::addColumn<QString>("expected");

  const QTime afternoon(14, 5, 9);
  // clang-format off
  QTest::newRow("C") << "C" << afternoon << "14:05:09";
  QTest::newRow("C, morning") << "C" << QTime(9, 5, 9) << "09:05:09";
  QTest::newRow("ru_RU") << "ru_RU" << afternoon << "14:05:09";
  QTest::newRow("cs_CZ, no leading zero") << "cs_CZ" << QTime(9, 5, 9) << "9:05:09";
  QTest::newRow("en_US, twelve hours") << "en_US" << afternoon << "2:05:09 PM";
  QTest::newRow("fi_FI, dots") << "fi_FI" << afternoon << "14.05.09";
  QTest::newRow("ca_ES, zone in brackets") << "ca_ES" << afternoon << "14:05:09";
  QTest::newRow("zh_HK, zone in square brackets") << "zh_HK" << afternoon
                                                  << QString::fromUtf8("下午2:05:09");
  QTest::newRow("be_BY, zone after a comma") << "be_BY" << afternoon << "14:05:09";
  QTest::newRow("zh_CN, zone first") << "zh_CN" << afternoon << "14:05:09";
  // The letters after the time are literal text of the pattern, not a zone, and must survive.
  QTest::newRow("bg_BG, quoted letters kept") << "bg_BG" << afternoon
                                              << QString::fromUtf8("14:05:09 ч.");
  // Milliseconds are cut off, not rounded: 23:59:59.999 must not turn into midnight.
  QTest::newRow("C, just before midnight") << "C" << QTime(23, 59, 59, 999) << "23:59:59";
  // clang-format on
}

void SharedTextsTest::timeTextDropsTheZone() {
  QFETCH(QString, locale);
  QFETCH(QTime, time);
  QFETCH(QString, expected);
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(
      bulls::TimeText(bulls::TimeOfDay(time.hour(), time.minute(), time.second(), time.msec())),
      expected);
  // The stamp and the line are joined with nothing between them; the dash belongs to the line.
  QCOMPARE(bulls::StampedLine(bulls::TimeOfDay(time.hour(), time.minute(), time.second()),
                              QStringLiteral("- Игра начата")),
           expected + QStringLiteral("- Игра начата"));
}

// An end earlier than the start is taken to be on the next day. From 23:59:50 to 00:00:12 is 10 +
// 12 = 22 seconds, and from 21:00:00 to 03:30:01 is 3 hours and 3:30:01, together 6:30:01.
void SharedTextsTest::elapsedTextWrapsAcrossMidnight_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QTime>("start");
  QTest::addColumn<QTime>("end");
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("same minute") << "C" << QTime(14, 5, 9) << QTime(14, 5, 31) << "00:00:22";
  // Equal times mean no time, not a full day.
  QTest::newRow("no time at all") << "C" << QTime(14, 5, 9) << QTime(14, 5, 9) << "00:00:00";
  QTest::newRow("across midnight") << "C" << QTime(23, 59, 50) << QTime(0, 0, 12) << "00:00:22";
  QTest::newRow("hours across midnight") << "C" << QTime(21, 0, 0) << QTime(3, 30, 1)
                                         << "06:30:01";
  // The longest case in whole seconds: 24 hours less one second.
  QTest::newRow("almost a day") << "C" << QTime(0, 0, 1) << QTime(0, 0, 0) << "23:59:59";
  // The duration is written in the locale's time pattern too, here with a single digit for the
  // hour.
  QTest::newRow("cs_CZ across midnight") << "cs_CZ" << QTime(23, 59, 50) << QTime(0, 0, 12)
                                         << "0:00:22";
  // clang-format on
}

void SharedTextsTest::elapsedTextWrapsAcrossMidnight() {
  QFETCH(QString, locale);
  QFETCH(QTime, start);
  QFETCH(QTime, end);
  QFETCH(QString, expected);
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(bulls::ElapsedText(bulls::TimeOfDay(start.hour(), start.minute(), start.second()),
                              bulls::TimeOfDay(end.hour(), end.minute(), end.second())),
           expected);
}

void SharedTextsTest::floatText_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("C, fifteen digits") << "C" << 25226.0 / 5040.0 << "5.00515873015873";
  QTest::newRow("ru_RU, comma") << "ru_RU" << 25226.0 / 5040.0 << "5,00515873015873";
  // Values above a thousand are used because only there a group separator could appear.
  QTest::newRow("ru_RU, no group separator") << "ru_RU" << 2108.0 << "2108";
  QTest::newRow("de_DE, no group separator") << "de_DE" << 2108.5 << "2108,5";
  QTest::newRow("en_US, no group separator") << "en_US" << 5040.0 << "5040";
  QTest::newRow("C, whole number") << "C" << 4.0 << "4";
  QTest::newRow("C, trailing zeros dropped") << "C" << 0.5 << "0.5";
  QTest::newRow("C, zero") << "C" << 0.0 << "0";
  // clang-format on
}

void SharedTextsTest::floatText() {
  QFETCH(QString, locale);
  QFETCH(double, value);
  QFETCH(QString, expected);
  // The locale supplies the decimal sign, so it must be in place before the call.
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(bulls::FloatText(value), expected);
}

// Lines go at the end; a cleared log starts again at its first line, with no empty line left.
void SharedTextsTest::gameLogAppendsAndClears() {
  // The clock stands at 14:05:09 until Set moves it, so each stamp below is known in advance.
  uitest::FixedClock clock(14, 5, 9);
  QPlainTextEdit memo;
  // Text that is there before the log is attached; Clear has to remove it as well.
  memo.setPlainText(QStringLiteral("Начнем?"));
  bulls::GameLog log(&memo);

  log.Clear();
  // An empty document still has one empty block in Qt, yet Lines must report no lines for it.
  QCOMPARE(bulls::GameLog::Lines(&memo), QStringList{});
  log.Stamped(QStringLiteral("- Игра начата"));
  clock.Set(14, 5, 20);
  log.Plain(QStringLiteral("всего 5040 вариантов"));
  log.Stamped(QStringLiteral("- быков: 01, коров: 2."));
  // A time given explicitly goes before the clock, which stands at 14:05:20 by now.
  log.Stamped(QStringLiteral("- тест закончен"), bulls::TimeOfDay(9, 0, 0));
  // Long enough to wrap on the screen; a wrapped line must still come back as one.
  const QString longLine(300, u'ж');
  log.Plain(longLine);
  // The list stands in parentheses because the preprocessor would otherwise take the commas inside
  // its braces for separators between macro arguments.
  QCOMPARE(
      bulls::GameLog::Lines(&memo),
      (QStringList{QStringLiteral("14:05:09- Игра начата"), QStringLiteral("всего 5040 вариантов"),
                   QStringLiteral("14:05:20- быков: 01, коров: 2."),
                   QStringLiteral("09:00:00- тест закончен"), longLine}));

  log.Clear();
  log.Plain(QStringLiteral("может это 0123?"));
  QCOMPARE(bulls::GameLog::Lines(&memo), QStringList{QStringLiteral("может это 0123?")});
  // Compared as whole text too, since a leftover line break at the front would show here.
  QCOMPARE(memo.toPlainText(), QStringLiteral("может это 0123?"));
}

void SharedTextsTest::errorBox_data() {
  QTest::addColumn<QString>("text");
  // clang-format off
  QTest::newRow("plain") << QStringLiteral("загаданное число не корректно, введите его заново");
  // The unusual order of the two control characters must reach the box unchanged.
  QTest::newRow("line feed then carriage return")
      << QStringLiteral("вы не корректно ввели загаданное число,\n\rвведите правильно, или "
                        "отключите проверку");
  // Text with tags in it must be kept as typed, with neither tags nor the ampersand converted.
  QTest::newRow("markup stays text") << QStringLiteral("<b>5</b> & 6");
  // clang-format on
}

// Modal (the catcher finds only modal boxes), caption "ошибка", one OK, no icon; the caller goes on
// once it is closed.
void SharedTextsTest::errorBox() {
  QFETCH(QString, text);
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  // Must exist before the box is opened: ShowErrorBox does not return while the box is open, so
  // only something already waiting can look at it and close it.
  uitest::BoxCatcher catcher;
  bulls::ShowErrorBox(&owner, text);
  QCOMPARE(catcher.boxes.size(), 1);
  QCOMPARE(catcher.Texts(), QStringList{text});
  QCOMPARE(catcher.boxes.first().caption, QStringLiteral("ошибка"));
  // The count covers every button, and the set below names the standard ones; together they leave
  // room for OK alone.
  QCOMPARE(catcher.boxes.first().buttonCount, 1);
  QCOMPARE(catcher.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(catcher.boxes.first().icon, QMessageBox::NoIcon);
  QVERIFY(catcher.AllAreErrorBoxes());
  // No modal window may stay behind, or it would block input to the owner.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SharedTextsTest::radioGroupReadsAndSetsItsChoice() {
  RadioFixture f;
  f.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  QCOMPARE(f.group->ItemIndex(), 1);
  QCOMPARE(f.group->ItemText(0), QStringLiteral("по порядку"));
  QCOMPARE(f.group->ItemText(2), QStringLiteral("интеллектуально"));
  // Indices outside the group give an empty string on both sides of the range.
  QCOMPARE(f.group->ItemText(3), QString());
  QCOMPARE(f.group->ItemText(-1), QString());

  QRadioButton* third = f.group->Items().at(2);
  // The point is near the left edge at half height, on the round indicator.
  QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(6, third->height() / 2));
  QCOMPARE(f.group->ItemIndex(), 2);

  // Setting the choice from code runs nothing connected to the items.
  QList<QSignalSpy*> spies;
  // Held by pointer because a QSignalSpy is a QObject and cannot be copied into a list.
  for (QRadioButton* item : f.group->Items()) spies << new QSignalSpy(item, &QRadioButton::toggled);
  // Going from item 2 to item 0 changes two items, one off and one on, and neither may signal.
  f.group->SetItemIndex(0);
  QCOMPARE(f.group->ItemIndex(), 0);
  for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
  // An index outside the group is ignored: the choice stays at 0 and is not cleared.
  f.group->SetItemIndex(3);
  f.group->SetItemIndex(-1);
  QCOMPARE(f.group->ItemIndex(), 0);
  qDeleteAll(spies);

  // The user's toggles still come through after a silent change.
  QSignalSpy toggled(third, &QRadioButton::toggled);
  QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(6, third->height() / 2));
  // The third item was off, so the click toggles it exactly once. A count of 0 would mean that its
  // signals were still blocked after SetItemIndex.
  QCOMPARE(toggled.count(), 1);
}

// Tab and Backtab land on the chosen item, whichever it is, and leave after it; the arrows still
// move the choice inside.
void SharedTextsTest::radioGroupIsOneTabStopEnteredAtItsChoice() {
  RadioFixture f;
  f.window.show();
  // Waits for an active window, not just an exposed one, as keyboard focus is only given inside
  // the active window.
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  for (int chosen = 0; chosen < 3; ++chosen) {
    // The choice is changed from code while the focus is elsewhere, so the group's tab stop has to
    // follow such changes and not only clicks.
    f.group->SetItemIndex(chosen);
    QWidget* item = f.group->Items().at(chosen);
    f.before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), item);
    QTest::keyClick(item, Qt::Key_Tab);
    // One Tab leaves the group, whichever item is chosen; the other two items are not stops of
    // their own.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.after));
    // Shift+Tab reaches a widget as the key Backtab, so that is what is sent.
    QTest::keyClick(f.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), item);
    QTest::keyClick(item, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.before));
  }

  f.group->SetItemIndex(0);
  f.before->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.before, Qt::Key_Tab);
  // Sent to whichever widget has the focus, since each arrow moves the focus together with the
  // choice.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f.group->ItemIndex(), 1);
  QCOMPARE(QApplication::focusWidget(), f.group->Items().at(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f.group->ItemIndex(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(f.group->ItemIndex(), 1);
}

QTEST_MAIN(SharedTextsTest)
#include "tst_texts.moc"
