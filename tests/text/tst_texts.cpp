// The texts every page and bulls-bench share: reading a number from a field, counts, times of
// day and spans, the general number form and the report lines, in the locales players have.
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>
#include <climits>
#include <optional>

#include "support/localeclock.h"
#include "text/texts.h"

namespace {

// Every decimal digit, in whatever script, as the Latin digit of the same value.
QString LatinDigits(const QString& text) {
  QString out;
  // Walks whole code points, because some scripts have their digits beyond 16 bits, where one
  // digit takes two QChars.
  for (const char32_t c : text.toUcs4()) {
    // digitValue gives -1 for what is no decimal digit, so U+0663 becomes '3' while a colon or a
    // letter is copied as it is.
    const int value = QChar::digitValue(c);
    if (value >= 0) {
      out += QChar(u'0' + value);
    } else {
      out += QString::fromUcs4(&c, 1);
    }
  }
  return out;
}

// Letters, separators and an empty text pass; what fails is a character with a digit value outside
// '0' to '9'.
bool HasOnlyLatinDigits(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (QChar::digitValue(c) >= 0 && (c < U'0' || c > U'9')) return false;
  }
  return true;
}

// The numbers a text shows, in order: "2:05:09 PM" gives 2, 5, 9.
QList<int> NumbersIn(const QString& text) {
  QList<int> numbers;
  // Matches Latin digits alone, so text in another script must go through LatinDigits first or be
  // checked with HasOnlyLatinDigits. Leading zeros vanish in toInt, which lets "09:05:09" and
  // "9:05:09" compare equal.
  const QRegularExpression run(QStringLiteral("[0-9]+"));
  for (auto it = run.globalMatch(text); it.hasNext();) numbers << it.next().captured().toInt();
  return numbers;
}

// What a stamp promises in any locale, checked against the locale's own data at run time rather
// than one Qt release's tables: the locale's long rendering of the time, its digits Latin, holds
// the stamp (the same fields, separators and AM/PM text, with the zone left out), and the stamp
// reads the right time in the locale's 24- or 12-hour clock.
void CheckStamp(const QString& stamp, const QTime& time) {
  // A default-constructed QLocale is the one last given to setDefault, so the test sets its row's
  // locale before calling this.
  const QLocale here;
  const QString full = LatinDigits(here.toString(time, QLocale::LongFormat));
  QVERIFY2(HasOnlyLatinDigits(stamp), qPrintable(stamp));
  QVERIFY2(full.contains(stamp), qPrintable(stamp + " / " + full));
  // The long format includes the zone, so a stamp as long as the full text would still have it.
  QVERIFY2(stamp.size() < full.size(), qPrintable(stamp + " / " + full));
  // The hour on a 12-hour clock: 0 gives 12, 12 stays 12 and 14 gives 2.
  const int twelve = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  const QList<int> numbers = NumbersIn(stamp);
  // The whole list is compared, so digits left over from a zone such as "GMT+3" would add a fourth
  // number and fail.
  QVERIFY2(numbers == QList<int>({time.hour(), time.minute(), time.second()}) ||
               numbers == QList<int>({twelve, time.minute(), time.second()}),
           qPrintable(stamp));
  const QString marker = time.hour() < 12 ? here.amText() : here.pmText();
  // The marker is demanded just where the locale's own rendering shows it, since a locale with a
  // 24-hour clock can still have AM and PM texts. Case is ignored here and in the stamp.
  if (!marker.isEmpty() && full.contains(marker, Qt::CaseInsensitive)) {
    QVERIFY2(stamp.contains(marker, Qt::CaseInsensitive), qPrintable(stamp + " / " + marker));
  }
}

// A span counts hours from 0 and has no AM/PM text.
void CheckSpan(const QString& span, const QList<int>& expected) {
  const QLocale here;
  QVERIFY2(HasOnlyLatinDigits(span), qPrintable(span));
  // Comparing numbers leaves padding and separators to the locale; 13 hours must read as 13, not
  // as 1.
  QCOMPARE(NumbersIn(span), expected);
  for (const QString& marker : {here.amText(), here.pmText()}) {
    // Every string contains the empty string, so a locale without a marker has to be skipped or it
    // would fail here.
    if (!marker.isEmpty()) QVERIFY2(!span.contains(marker, Qt::CaseInsensitive), qPrintable(span));
  }
}

}  // namespace

// Pins the shared text functions with tables: QtTest runs each slot once for every row that the
// slot of the same name with _data added. Most rows name a locale, which the test makes the
// default before it calls the function, because the functions under test take no locale argument.
class SharedTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init and cleanup around each row, not just each slot, so no row shares its
  // LocaleAndClock with the one before it.
  void init() { locale_and_clock.emplace(); }
  void cleanup() { locale_and_clock.reset(); }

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
  void timesAndAverageReadInLatinDigits_data();
  void timesAndAverageReadInLatinDigits();

 private:
  // Optional, so that cleanup can end the object's life after a row while the suite itself lives
  // on.
  std::optional<testsupport::LocaleAndClock> locale_and_clock;
};

// The accepted form is an optional minus and Latin digits, with a value that fits an int; anything
// else must give the fallback. Where a wrong reading would yield a number, the fallback differs
// from it, so the two cannot be confused.
void SharedTextsTest::readNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("fallback");
  QTest::addColumn<int>("expected");

  // clang-format off
  QTest::newRow("empty, answer field") << "" << 9 << 9;
  // The same empty text as in the row above with another fallback: the result follows the argument
  // and is no fixed value.
  QTest::newRow("empty, secret field") << "" << 0 << 0;
  QTest::newRow("the letter Б") << "Б" << 9 << 9;
  QTest::newRow("the word число") << "число" << 0 << 0;
  QTest::newRow("leading zero") << "0123" << 0 << 123;
  QTest::newRow("zero") << "0" << 9 << 0;
  // Expects 0 against a fallback of 9, which shows that the text was read and not refused.
  QTest::newRow("minus zero") << "-0" << 9 << 0;
  QTest::newRow("negative") << "-123" << 0 << -123;
  QTest::newRow("plus sign") << "+5" << 9 << 9;
  QTest::newRow("blank before") << " 5" << 9 << 9;
  QTest::newRow("blank after") << "5 " << 9 << 9;
  QTest::newRow("minus alone") << "-" << 9 << 9;
  QTest::newRow("two minus signs") << "--1" << 9 << 9;
  QTest::newRow("minus after the digits") << "1-" << 9 << 9;
  QTest::newRow("letter after the digits") << "12a" << 9 << 9;
  // Neither 16, as a hexadecimal reading gives, nor 0, from stopping at the x.
  QTest::newRow("hexadecimal") << "0x10" << 9 << 9;
  QTest::newRow("decimal point") << "1.0" << 9 << 9;
  QTest::newRow("largest") << "2147483647" << 9 << INT_MAX;
  QTest::newRow("one beyond the largest") << "2147483648" << 9 << 9;
  // The magnitude 2147483648 does not fit an int, so code that reads the digits into an int and
  // then negates would miss this value.
  QTest::newRow("smallest") << "-2147483648" << 9 << INT_MIN;
  QTest::newRow("one below the smallest") << "-2147483649" << 9 << 9;
  QTest::newRow("2^32 would wrap to 0") << "4294967296" << 9 << 9;
  QTest::newRow("2^32 + 3 would wrap to 3") << "4294967299" << 9 << 9;
  // Too large for 64 bits as well, so reading into a 64-bit number and checking the range
  // afterwards is not enough.
  QTest::newRow("2^64 + 5 would wrap to 5") << "18446744073709551621" << 9 << 9;
  QTest::newRow("very long digits") << QString(40, u'9') << 9 << 9;
  // 42 characters with the value 42: the limit is on the value and not on the length.
  QTest::newRow("very long leading zeros") << QString(40, u'0') + "42" << 9 << 42;
  // QChar gives this character the digit value 3, yet a field accepts Latin digits alone.
  QTest::newRow("Arabic-Indic three") << QString(QChar(0x0663)) << 9 << 9;
  QTest::newRow("fullwidth one") << QString(QChar(0xFF11)) << 9 << 9;
  QTest::newRow("Devanagari digits") << QString::fromUtf8("१२३४") << 0 << 0;
  QTest::newRow("Cyrillic З for 3") << QString::fromUtf8("12З") << 9 << 9;
  QTest::newRow("superscript two") << QString(QChar(0x00B2)) << 9 << 9;
  // clang-format on
  // Every digit in every place of a four-digit number, and of a long one: 0123, 1234, ... 9012.
  for (int first = 0; first < 10; ++first) {
    QString digits;
    int value = 0;
    for (int place = 0; place < 4; ++place) {
      // Counts up from `first` and wraps after 9: a first digit of 8 gives 8, 9, 0, 1, so "8901"
      // and 8901.
      const int digit = (first + place) % 10;
      digits += QChar(u'0' + digit);
      // Built beside the text, so the expected number does not depend on any parser; "0123" comes
      // to 123.
      value = value * 10 + digit;
    }
    // The values run from 123 to 9012, so a fallback of -1 cannot pass for a correct reading.
    QTest::addRow("digits %s", qPrintable(digits)) << digits << -1 << value;
    // The mirrored case: every expected value is negative here, so the fallback is a positive 1.
    QTest::addRow("digits -%s", qPrintable(digits)) << u'-' + digits << 1 << -value;
  }
  // Ten digits, yet below INT_MAX, 2147483647.
  QTest::newRow("every digit, 1234567890") << "1234567890" << 0 << 1234567890;
  QTest::newRow("every digit, 0987654321") << "0987654321" << 0 << 987654321;
}

void SharedTextsTest::readNumber() {
  QFETCH(QString, text);
  QFETCH(int, fallback);
  QFETCH(int, expected);
  QCOMPARE(bulls::ReadNumber(text, fallback), expected);
}

void SharedTextsTest::countTextHasNoSeparators_data() {
  QTest::addColumn<QString>("locale");
  // The values in the rows are written qint64{...} because QtTest wants a cell's type to match its
  // column; a plain int would be refused.
  QTest::addColumn<qint64>("count");
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("C") << "C" << qint64{5040} << "5040";
  QTest::newRow("ru_RU, thousands") << "ru_RU" << qint64{5040} << "5040";
  // Two group separators would appear in the locale's usual form, "50,400,000".
  QTest::newRow("en_US, millions") << "en_US" << qint64{50400000} << "50400000";
  QTest::newRow("ar_EG keeps Latin digits") << "ar_EG" << qint64{360} << "360";
  QTest::newRow("fa_IR keeps Latin digits") << "fa_IR" << qint64{5040} << "5040";
  QTest::newRow("negative") << "de_DE" << qint64{-5} << "-5";
  // clang-format on
}

void SharedTextsTest::countTextHasNoSeparators() {
  QFETCH(QString, locale);
  QFETCH(qint64, count);
  QFETCH(QString, expected);
  // Set before the call, as CountText is given just the number.
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(bulls::CountText(count), expected);
}

void SharedTextsTest::timeTextDropsTheZone_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QTime>("time");
  QTest::addColumn<QString>("expected");

  const QTime afternoon(14, 5, 9);
  // clang-format off
  QTest::newRow("C") << "C" << afternoon << "14:05:09";
  // An hour below ten shows whether the locale pads it; 14 could not tell.
  QTest::newRow("C, morning") << "C" << QTime(9, 5, 9) << "09:05:09";
  QTest::newRow("ru_RU") << "ru_RU" << afternoon << "14:05:09";
  QTest::newRow("cs_CZ, no leading zero") << "cs_CZ" << QTime(9, 5, 9) << "9:05:09";
  // An empty text: the locale's own data decides (CLDR releases differ there); CheckStamp holds.
  QTest::newRow("en_US, twelve hours") << "en_US" << afternoon << "";
  QTest::newRow("fi_FI, dots") << "fi_FI" << afternoon << "14.05.09";
  QTest::newRow("ca_ES, zone in brackets") << "ca_ES" << afternoon << "14:05:09";
  // A 12-hour clock with its marker in front: 14 becomes 2, and the marker stays while the zone
  // goes.
  QTest::newRow("zh_HK, zone in square brackets") << "zh_HK" << afternoon
                                                  << QString::fromUtf8("下午2:05:09");
  QTest::newRow("be_BY, zone after a comma") << "be_BY" << afternoon << "14:05:09";
  QTest::newRow("zh_CN, zone first") << "zh_CN" << afternoon << "14:05:09";
  QTest::newRow("bg_BG, quoted letters kept") << "bg_BG" << afternoon
                                              << QString::fromUtf8("14:05:09 ч.");
  // The 999 ms must be cut off; rounding would carry the time into the next day.
  QTest::newRow("C, just before midnight") << "C" << QTime(23, 59, 59, 999) << "23:59:59";
  // clang-format on
}

void SharedTextsTest::timeTextDropsTheZone() {
  QFETCH(QString, locale);
  QFETCH(QTime, time);
  QFETCH(QString, expected);
  QLocale::setDefault(QLocale(locale));
  const QString text =
      bulls::TimeText(bulls::TimeOfDay(time.hour(), time.minute(), time.second(), time.msec()));
  // A failure inside CheckStamp ends that helper, and the comparisons below still run.
  CheckStamp(text, QTime(time.hour(), time.minute(), time.second()));
  if (!expected.isEmpty()) QCOMPARE(text, expected);
  // The line is the stamp and the words with nothing put between them. The time is built without
  // milliseconds here, so the row with 999 ms also shows that they leave the text unchanged.
  QCOMPARE(bulls::StampedLine(bulls::TimeOfDay(time.hour(), time.minute(), time.second()),
                              QStringLiteral("- Игра начата")),
           text + QStringLiteral("- Игра начата"));
}

void SharedTextsTest::elapsedTextWrapsAcrossMidnight_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QTime>("start");
  QTest::addColumn<QTime>("end");
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("same minute") << "C" << QTime(14, 5, 9) << QTime(14, 5, 31) << "00:00:22";
  // Equal times mean no time at all, not a full day.
  QTest::newRow("no time at all") << "C" << QTime(14, 5, 9) << QTime(14, 5, 9) << "00:00:00";
  // 10 seconds up to midnight and 12 after it make 22.
  QTest::newRow("across midnight") << "C" << QTime(23, 59, 50) << QTime(0, 0, 12) << "00:00:22";
  // 3 hours up to midnight, then 3:30:01, make 6:30:01.
  QTest::newRow("hours across midnight") << "C" << QTime(21, 0, 0) << QTime(3, 30, 1)
                                         << "06:30:01";
  // The end lies one second before the start, so the span is a day less a second: 86399 seconds,
  // or 23:59:59.
  QTest::newRow("almost a day") << "C" << QTime(0, 0, 1) << QTime(0, 0, 0) << "23:59:59";
  // The span follows the locale's padding as a stamp does: one digit for the hour here, two in the
  // C rows.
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
  // The quotient goes on as 5.0051587301587301...; the text stops at fifteen significant digits
  // and changes just the separator.
  QTest::newRow("ru_RU, comma") << "ru_RU" << 25226.0 / 5040.0 << "5,00515873015873";
  QTest::newRow("ru_RU, no group separator") << "ru_RU" << 2108.0 << "2108";
  // Grouping would give "2.108,5", with a point that reads like a decimal one.
  QTest::newRow("de_DE, no group separator") << "de_DE" << 2108.5 << "2108,5";
  QTest::newRow("en_US, no group separator") << "en_US" << 5040.0 << "5040";
  QTest::newRow("C, whole number") << "C" << 4.0 << "4";
  // The general form adds no zeros to fill up the fifteen digits.
  QTest::newRow("C, trailing zeros dropped") << "C" << 0.5 << "0.5";
  QTest::newRow("C, zero") << "C" << 0.0 << "0";
  // clang-format on
}

void SharedTextsTest::floatText() {
  QFETCH(QString, locale);
  QFETCH(double, value);
  QFETCH(QString, expected);
  QLocale::setDefault(QLocale(locale));
  QCOMPARE(bulls::FloatText(value), expected);
}

void SharedTextsTest::timesAndAverageReadInLatinDigits_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("afternoon");  // the stamp of 14:05:09
  QTest::addColumn<QString>("night");      // the stamp of 00:00:31
  // 30 seconds before midnight and 31 after it make 61, so the span reads one minute and one
  // second.
  QTest::addColumn<QString>("minute");     // 23:59:30 to 00:00:31, across midnight
  // Past twelve hours a 12-hour rendering would show 1 in place of 13, which these values would
  // catch.
  QTest::addColumn<QString>("hours");      // 09:00:00 to 22:05:09, more than twelve hours
  QTest::addColumn<QString>("average");    // 25226 / 5040

  const QString point = QStringLiteral("5.00515873015873");
  const QString comma = QStringLiteral("5,00515873015873");
  // U+066B is the Arabic decimal separator: it stays as the locale has it while the digits around
  // it turn Latin.
  const QString arabicSeparator = QStringLiteral("5\u066B00515873015873");
  const QString pm = QStringLiteral(" \u0645");  // ar_EG: م
  const QString am = QStringLiteral(" \u0635");  // ar_EG: ص
  // clang-format off
  QTest::newRow("C") << "C" << "14:05:09" << "00:00:31" << "00:01:01" << "13:05:09" << point;
  QTest::newRow("ru_RU") << "ru_RU" << "14:05:09" << "00:00:31" << "00:01:01" << "13:05:09"
                         << comma;
  QTest::newRow("de_DE") << "de_DE" << "14:05:09" << "00:00:31" << "00:01:01" << "13:05:09"
                         << comma;
  // An empty stamp: the locale's own data decides (CLDR releases differ there); the promises
  // that CheckStamp and CheckSpan state hold in every row.
  QTest::newRow("en_US, AM/PM after") << "en_US" << "" << "" << "0:01:01" << "13:05:09" << point;
  // This locale pads the hour on a 12-hour clock: 14 gives "02", and the hour after midnight gives
  // "12".
  QTest::newRow("gu_IN, two-digit hours") << "gu_IN" << "02:05:09 PM" << "12:00:31 AM"
                                          << "00:01:01" << "13:05:09" << point;
  QTest::newRow("hi_IN, AM/PM after") << "hi_IN" << "" << "" << "0:01:01" << "13:05:09" << point;
  QTest::newRow("ar_EG, Arabic-Indic digits") << "ar_EG" << "2:05:09" + pm << "12:00:31" + am
                                              << "0:01:01" << "13:05:09" << arabicSeparator;
  // The hour is not padded, so half a minute past midnight reads "0:00:31" where the C locale has
  // "00:00:31".
  QTest::newRow("fa_IR, Persian digits") << "fa_IR" << "14:05:09" << "0:00:31" << "0:01:01"
                                         << "13:05:09" << arabicSeparator;
  // The letters belong to the fields, so they stay in the spans too, unlike AM/PM text.
  QTest::newRow("ja_JP, letters between the fields")
      << "ja_JP" << QString::fromUtf8("14時05分09秒") << QString::fromUtf8("0時00分31秒")
      << QString::fromUtf8("0時01分01秒") << QString::fromUtf8("13時05分09秒") << point;
  // The spans lose the marker together with the blank after it, so they open with the hour.
  QTest::newRow("ko_KR, AM/PM in front")
      << "ko_KR" << QString::fromUtf8("오후 2시 5분 9초") << QString::fromUtf8("오전 12시 0분 31초")
      << QString::fromUtf8("0시 1분 1초") << QString::fromUtf8("13시 5분 9초") << point;
  QTest::newRow("zh_CN, zone in front") << "zh_CN" << "14:05:09" << "00:00:31" << "00:01:01"
                                        << "13:05:09" << point;
  QTest::newRow("zh_HK, AM/PM in front with no blank")
      << "zh_HK" << QString::fromUtf8("下午2:05:09") << QString::fromUtf8("上午12:00:31")
      << "0:01:01" << "13:05:09" << point;
  // The stamps are left to CheckStamp, but both spans are pinned: neither the marker nor the comma
  // may remain in them.
  QTest::newRow("sq_AL, AM/PM before a comma") << "sq_AL" << "" << "" << "0:01:01" << "13:05:09"
                                               << comma;
  QTest::newRow("fr_CA, a quoted h stays") << "fr_CA" << "14 h 05 min 09 s" << "00 h 00 min 31 s"
                                           << "00 h 01 min 01 s" << "13 h 05 min 09 s" << comma;
  // Just the average is pinned; the four times are held to CheckStamp and CheckSpan alone.
  QTest::newRow("eo_001, its own long format") << "eo_001" << "" << "" << "" << "" << comma;
  QTest::newRow("bg_BG, quoted letters kept")
      << "bg_BG" << QString::fromUtf8("14:05:09 ч.") << QString::fromUtf8("0:00:31 ч.")
      << QString::fromUtf8("0:01:01 ч.") << QString::fromUtf8("13:05:09 ч.") << comma;
  // Each Chakma digit is a surrogate pair in a QString, so code that converts one QChar at a time
  // would leave them unconverted.
  QTest::newRow("ccp_BD, Chakma digits beyond 16 bits") << "ccp_BD" << "2:05:09 PM"
                                                        << "12:00:31 AM" << "0:01:01"
                                                        << "13:05:09" << point;
  // clang-format on
}

// A time stamp is a time of day in the locale's long format, AM/PM and all; an elapsed time is
// a span counted from 0; the average keeps the locale's separator. The digits are Latin in all.
void SharedTextsTest::timesAndAverageReadInLatinDigits() {
  QFETCH(QString, locale);
  QFETCH(QString, afternoon);
  QFETCH(QString, night);
  QFETCH(QString, minute);
  QFETCH(QString, hours);
  QFETCH(QString, average);
  // Must come before the texts below are made, since each of them takes its format from the
  // default locale.
  QLocale::setDefault(QLocale(locale));

  const QString started = QStringLiteral("- Игра начата");
  const QString afternoonStamp = bulls::TimeText(bulls::TimeOfDay(14, 5, 9));
  const QString nightStamp = bulls::TimeText(bulls::TimeOfDay(0, 0, 31));
  const QString minuteSpan =
      bulls::ElapsedText(bulls::TimeOfDay(23, 59, 30), bulls::TimeOfDay(0, 0, 31));
  const QString hoursSpan =
      bulls::ElapsedText(bulls::TimeOfDay(9, 0, 0), bulls::TimeOfDay(22, 5, 9));
  // These checks run in every row, including those whose exact texts are left empty.
  CheckStamp(afternoonStamp, QTime(14, 5, 9));
  CheckStamp(nightStamp, QTime(0, 0, 31));
  CheckSpan(minuteSpan, {0, 1, 1});
  // From 09:00:00 to 22:05:09 are 13 hours, 5 minutes and 9 seconds.
  CheckSpan(hoursSpan, {13, 5, 9});
  QVERIFY(HasOnlyLatinDigits(bulls::FloatText(25226.0 / 5040.0)));

  QCOMPARE(bulls::StampedLine(bulls::TimeOfDay(14, 5, 9), started), afternoonStamp + started);
  // An empty cell means that no exact text is pinned, not that the stamp should be empty.
  if (!afternoon.isEmpty()) QCOMPARE(afternoonStamp, afternoon);
  if (!night.isEmpty()) QCOMPARE(nightStamp, night);
  if (!minute.isEmpty()) QCOMPARE(minuteSpan, minute);
  if (!hours.isEmpty()) QCOMPARE(hoursSpan, hours);
  QCOMPARE(bulls::FloatText(25226.0 / 5040.0), average);

  // The report of the "тест" page and bulls-bench puts them together, in this locale: the end
  // line opens with the stamp and closes with the span, the average and a count that repeats
  // halve keep the locale's separator. The words around them are report_test's to pin.
  bulls::StyleMeasurement m;
  // Two repeats make a count an average over both: 1235 games come to 617.5 in the report, a
  // fraction that needs the separator.
  m.repeats = 2;
  m.games_by_questions[5] = 1235;
  m.average = 25226.0 / 5040.0;
  // The span runs from the first time to the third, and the stamp shows the second. All three
  // differ, so a mix-up of the arguments would show in the first line.
  const QStringList report = bulls::ReportClosing(
      m, bulls::TimeOfDay(9, 0, 0), bulls::TimeOfDay(14, 5, 9), bulls::TimeOfDay(22, 5, 9));
  QVERIFY2(report.at(0).startsWith(afternoonStamp + u'-'), qPrintable(report.at(0)));
  QVERIFY2(report.at(0).endsWith(u' ' + hoursSpan), qPrintable(report.at(0)));
  QVERIFY2(report.at(1).endsWith(u' ' + average), qPrintable(report.at(1)));
  // The average has one digit before its separator, so at(1) is that separator, whichever the
  // locale uses: "617,5" for ru_RU.
  const QString half = QStringLiteral("617") + average.at(1) + u'5';
  // The entry for 5 questions stands at index 6 of the report. The blanks on both sides keep the
  // number from matching inside a longer one.
  QVERIFY2(report.at(6).contains(u' ' + half + u' '), qPrintable(report.at(6)));
  // Covers the whole report, including the lines that no check above looks at.
  for (const QString& line : report) QVERIFY2(HasOnlyLatinDigits(line), qPrintable(line));
}

// Runs on a QCoreApplication, so these tests need no display; widgets cannot be used in this
// suite.
QTEST_GUILESS_MAIN(SharedTextsTest)
#include "tst_texts.moc"
