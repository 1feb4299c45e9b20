#include "text/texts.h"

#include <QLocale>
#include <QTime>
#include <cmath>
#include <utility>

namespace bulls {

std::int32_t ReadNumber(const QString& text, std::int32_t def) {
  qsizetype i = 0;
  const bool negative = text.startsWith(u'-');
  if (negative) i = 1;
  if (i == text.size()) return def;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return def;
    value = value * 10 + (c - u'0');
    if (value > std::int64_t{INT32_MAX} + 1) return def;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return def;
  return static_cast<std::int32_t>(value);
}

QString CountText(std::int64_t n) {
  return QString::number(n);
}

QString NumberText(Number n) {
  return QString::fromStdString(FormatNumber(n));
}

QString StyleText(Style style) {
  const std::string_view name = StyleName(style);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

namespace {
constexpr double kMsPerDay = 86400000.0;

double RealTimeOfDay() {
  return QTime::currentTime().msecsSinceStartOfDay() / kMsPerDay;
}

Clock& CurrentClock() {
  static Clock clock;
  return clock;
}

// The long time format carries the time zone ("t"), in some locales in brackets or after a
// comma ("H:mm:ss (t)", "HH:mm:ss, t", "t HH:mm:ss"); the game shows hours, minutes and seconds
// only. Quoted literals are kept as they are, whatever letters they hold ('Klock', 'ч').
QString WithoutTimeZone(const QString& format) {
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') {
      quoted = !quoted;
      out += c;
      continue;
    }
    if (quoted || c != u't') {
      out += c;
      continue;
    }
    qsizetype end = i;
    while (end < format.size() && format[end] == u't') ++end;
    const bool bracketed = !out.isEmpty() && end < format.size() &&
                           ((out.back() == u'(' && format[end] == u')') ||
                            (out.back() == u'[' && format[end] == u']'));
    if (bracketed) {
      out.chop(1);
      ++end;
    }
    while (!out.isEmpty() && (out.back().isSpace() || out.back() == u',')) out.chop(1);
    i = end - 1;
  }
  return out.trimmed();
}

// A span is not a time of day: its hours count from 0 on a 24-hour clock and it has no AM/PM
// marker ("h:mm:ss AP" reads "0:01:01", "AP h시 m분 s초" reads "0시 1분 1초"). The marker goes
// with the blanks around it; a marker between two fields leaves one blank in its place.
QString DurationFormat(const QString& format) {
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || c == u'\'') {
      out += c;
    } else if (c == u'h') {
      out += u'H';
    } else if (c == u'A' || c == u'a') {  // the marker: A, a, AP, ap, Ap or aP
      if (i + 1 < format.size() && (format[i + 1] == u'P' || format[i + 1] == u'p')) ++i;
      const bool blank_before = !out.isEmpty() && out.back().isSpace();
      while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
      bool blank_after = false;
      while (i + 1 < format.size() && format[i + 1].isSpace()) {
        blank_after = true;
        ++i;
      }
      if (blank_before && blank_after && !out.isEmpty() && i + 1 < format.size()) out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

QString LongTimeFormat() {
  return WithoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
}

// The locale gives the order, the separators and the AM/PM texts; its own digits (Arabic-Indic,
// Persian, Devanagari, Chakma beyond the basic plane, ...) are shown as 0 to 9, so that every
// figure of the game reads alike and matches the counts, which are always Latin.
QString WithLatinDigits(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      units = 2;
    }
    if (QChar::category(c) == QChar::Number_DecimalDigit) {
      out += QChar(static_cast<char16_t>(u'0' + QChar::digitValue(c)));
    } else {
      out += QStringView(text).mid(i, units);
    }
    i += units - 1;
  }
  return out;
}

QString TimeInFormat(double time_of_day, const QString& format) {
  std::int64_t ms = std::llround(time_of_day * kMsPerDay);
  ms %= static_cast<std::int64_t>(kMsPerDay);
  if (ms < 0) ms += static_cast<std::int64_t>(kMsPerDay);
  return WithLatinDigits(
      QLocale().toString(QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), format));
}
}  // namespace

void SetClock(Clock clock) {
  CurrentClock() = std::move(clock);
}

double TimeOfDayNow() {
  const Clock& clock = CurrentClock();
  return clock ? clock() : RealTimeOfDay();
}

double TimeOfDay(int h, int m, int s, int ms) {
  return (((h * 60 + m) * 60 + s) * 1000 + ms) / kMsPerDay;
}

QString TimeText(double time_of_day) {
  return TimeInFormat(time_of_day, LongTimeFormat());
}

QString ElapsedText(double start, double end) {
  double span = end - start;
  if (span < 0) span += 1.0;
  return TimeInFormat(span, DurationFormat(LongTimeFormat()));
}

QString FloatText(double value) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return WithLatinDigits(locale.toString(value, 'g', 15));
}

QString StampedLine(double time_of_day, const QString& text) {
  return TimeText(time_of_day) + text;
}

QString StampedLine(const QString& text) {
  return StampedLine(TimeOfDayNow(), text);
}

QString ReportRule() {
  return QString(95, u'-');
}

QStringList ReportOpening(Style style, double start) {
  return {ReportRule(),
          StampedLine(start, QStringLiteral("- начало теста, стиль: ") + StyleText(style))};
}

QStringList ReportClosing(const StyleMeasurement& m, double start, double end, double now) {
  QStringList lines;
  lines << StampedLine(end,
                       QStringLiteral("- тест закончен, тест длился: ") + ElapsedText(start, now));
  lines << QStringLiteral("среднее кол-во вопросов на число: ") + FloatText(m.average);
  const double repeats = m.repeats;
  for (int n = 1; n <= 10; ++n) {
    lines << QStringLiteral("за ") + CountText(n) + QStringLiteral(" вопросов угадано: ") +
                 FloatText(m.games_by_questions[n] / repeats) + QStringLiteral(" чисел");
  }
  if (const std::int32_t longer = m.GamesOverTen(); longer > 0) {
    lines << QStringLiteral("за 11 и более вопросов угадано: ") + FloatText(longer / repeats) +
                 QStringLiteral(" чисел");
  }
  lines << ReportRule();
  return lines;
}

QString MakerSiteText() {
  return QStringLiteral("tovilark.example");
}

QUrl MakerSite() {
  return QUrl(QStringLiteral("http://tovilark.example/"));
}

QString ErrorCaption() {
  return QStringLiteral("ошибка");
}

QString TabScrollLeftName() {
  return QStringLiteral("прокрутить закладки влево");
}

QString TabScrollRightName() {
  return QStringLiteral("прокрутить закладки вправо");
}

QString MinimizeButtonName() {
  return QStringLiteral("Свернуть");
}

QString CloseButtonName() {
  return QStringLiteral("Закрыть");
}

}  // namespace bulls
