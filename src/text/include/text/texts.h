// The texts every page shares: reading a number from a field, the decimal text of a count, the
// time of day and its text, the general floating-point form, the lines of a test report, and the
// few texts the shared widgets and the accessibility are given: the maker's site, the error box's
// caption, the names of the tab scroll buttons.
// Qt Core only, so that bulls-bench prints exactly what the "тест" page logs.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "engine/engine.h"

namespace bulls {

// Optional minus sign and decimal digits; anything else, or a value beyond 32 bits, gives `def`.
std::int32_t ReadNumber(const QString& text, std::int32_t def);

// Plain decimal digits, Latin in every locale, with no group separators.
QString CountText(std::int64_t n);

// FormatNumber as a QString.
QString NumberText(Number n);

QString StyleText(Style style);

// The local wall-clock time as a fraction of a day. Tests put in a clock of their own;
// an empty function brings back the real one.
using Clock = std::function<double()>;
void SetClock(Clock clock);
double TimeOfDayNow();

// Makes a fraction of a day from hours, minutes, seconds (and milliseconds).
double TimeOfDay(int h, int m, int s, int ms = 0);

// Every digit these texts show is a Latin 0 to 9, whatever digits the locale has; its
// separators, AM/PM texts and order are kept.

// Hours, minutes and seconds in the locale's long time format, without the time zone: a time
// of day, so a 12-hour locale keeps its AM/PM marker.
QString TimeText(double time_of_day);

// The time from `start` to `end`; a span across midnight is wrapped by one day. A duration, not
// a time of day: the long time format with its hours counted from 0 on a 24-hour clock and no
// AM/PM marker ("0:01:01" in en_US, where a time of day reads "12:01:01 AM").
QString ElapsedText(double start, double end);

// The general form: at most 15 significant digits, rounded, trailing zeros and a bare decimal
// separator dropped, the locale's decimal separator and no group separators. Values up to 5040,
// all that a report shows, come out without an exponent.
QString FloatText(double value);

// A time-stamped log line: the time text followed at once by `text` (which begins with "- ").
QString StampedLine(double time_of_day, const QString& text);
// The same, stamped with the time of day read now.
QString StampedLine(const QString& text);

QString ReportRule();  // 95 hyphens

// The two lines a test run logs before it plays.
QStringList ReportOpening(Style style, double start);

// The lines a test run logs after it played: the end line, the average, the ten lines for 1 to
// 10 questions, a line for longer games when there were any, and the closing rule.
// `end` stamps the end line; `now` is read for the duration.
QStringList ReportClosing(const StyleMeasurement& m, double start, double end, double now);

// The maker's site: what the game's link labels show and open. The reserved .example domain
// names no real site.
QString MakerSiteText();
QUrl MakerSite();

// The caption of every error box.
QString ErrorCaption();

// What a screen reader calls the game window's tab scroll buttons.
QString TabScrollLeftName();
QString TabScrollRightName();

// What a screen reader calls the buttons of the splash's own title bar (on Wayland).
QString MinimizeButtonName();
QString CloseButtonName();

}  // namespace bulls
