// The report lines of a measurement, as the "тест" page logs them and bulls-bench prints them.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

#include "engine/engine.h"
#include "text/texts.h"

namespace bulls {
namespace {

// One locale and the numerals it should give for the three quotients the tests below produce. The
// texts are UTF-8 and are spliced into the expected lines.
struct LocaleCase {
  const char* name;
  QLocale locale;
  const char* average;  // 76 / 21, fifteen significant digits
  const char* half;     // 1235 / 2
  const char* longer;   // 3 / 2
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LocaleCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << c.name;
}

class Report : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override { QLocale::setDefault(GetParam().locale); }
  // The default locale belongs to the whole process; left set, it would carry over into the next
  // test.
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  // A small made-up measurement: 21 games of one repeat, each line's count told apart from its
  // neighbours', some of them none.
  static StyleMeasurement Small() {
    StyleMeasurement m;
    m.style = Style::InOrder;
    m.repeats = 1;
    // The index is the number of questions, so entry 0 stays unused. The sums are 3 + 12 + 3 + 1 +
    // 2 = 21 games and 1*3 + 3*12 + 4*3 + 5*1 + 10*2 = 76 questions.
    const std::array<std::int32_t, 11> counts{0, 3, 0, 12, 3, 1, 0, 0, 0, 0, 2};
    for (int q = 1; q <= 10; ++q) {
      m.games_by_questions[q] = counts[q];
      m.games += counts[q];
      m.total += q * counts[q];
    }
    m.max_questions = 10;
    // Without the cast the division would be between integers and give 3 instead of 3.619...
    m.average = static_cast<double>(m.total) / m.games;
    return m;
  }

  const double start = TimeOfDay(9, 5, 7);
  const double end = TimeOfDay(9, 5, 9);
};

QString Rule() {
  return QString(95, u'-');
}

// The report's wording and the order of its lines.
TEST_P(Report, SmallMeasurementGivesItsFifteenLinesInOrder) {
  // The opening gives two lines and the closing thirteen: the end line, the average, ten counts
  // and the rule.
  QStringList lines = ReportOpening(Style::InOrder, start);
  lines += ReportClosing(Small(), start, end, end);
  const QStringList expected{
      Rule(),
      QStringLiteral("09:05:07- начало теста, стиль: по порядку"),
      QStringLiteral("09:05:09- тест закончен, тест длился: 00:00:02"),
      QStringLiteral("среднее кол-во вопросов на число: ") + QString::fromUtf8(GetParam().average),
      QStringLiteral("за 1 вопросов угадано: 3 чисел"),
      QStringLiteral("за 2 вопросов угадано: 0 чисел"),
      QStringLiteral("за 3 вопросов угадано: 12 чисел"),
      QStringLiteral("за 4 вопросов угадано: 3 чисел"),
      QStringLiteral("за 5 вопросов угадано: 1 чисел"),
      QStringLiteral("за 6 вопросов угадано: 0 чисел"),
      QStringLiteral("за 7 вопросов угадано: 0 чисел"),
      QStringLiteral("за 8 вопросов угадано: 0 чисел"),
      QStringLiteral("за 9 вопросов угадано: 0 чисел"),
      QStringLiteral("за 10 вопросов угадано: 2 чисел"),
      Rule(),
  };
  EXPECT_EQ(lines, expected);
}

// A hand-made run of two repeats with games beyond ten questions.
TEST_P(Report, LongerGamesGetOneMoreLineAndRepeatsDivideTheCounts) {
  StyleMeasurement m;
  m.style = Style::Smart;
  m.repeats = 2;
  m.games = 2 * kVariantCount;
  m.games_by_questions[5] = 1235;
  // Six questions take the rest, so that the counts add up to 10080 with the three long games
  // below.
  m.games_by_questions[6] = 10080 - 1235 - 3;
  m.games_by_questions[11] = 2;
  m.games_by_questions[13] = 1;
  m.max_questions = 13;
  m.total = 5 * 1235 + 6 * (10080 - 1238) + 22 + 13;
  m.average = static_cast<double>(m.total) / m.games;
  const QStringList lines = ReportClosing(m, start, end, end);
  ASSERT_EQ(lines.size(), 14);
  // The count for q questions stands at index q + 1, after the end line and the average. 1235
  // games over 2 repeats give 617.5.
  EXPECT_EQ(lines[6], QStringLiteral("за 5 вопросов угадано: ") +
                          QString::fromUtf8(GetParam().half) + QStringLiteral(" чисел"));
  // Games of 11 and 13 questions share this line: (2 + 1) / 2 = 1.5.
  EXPECT_EQ(lines[12], QStringLiteral("за 11 и более вопросов угадано: ") +
                           QString::fromUtf8(GetParam().longer) + QStringLiteral(" чисел"));
  EXPECT_EQ(lines[13], Rule());

  // Without such games there is no such line.
  m.games_by_questions[6] += 3;
  // The three long games have moved to six questions, which keeps the sum. max_questions is still
  // 13, so the line has to vanish because of the counts and not because of the maximum.
  m.games_by_questions[11] = m.games_by_questions[13] = 0;
  EXPECT_EQ(ReportClosing(m, start, end, end).size(), 13);

  // Games of exactly ten questions belong to the tenth line only.
  m.games_by_questions[6] -= 3;
  // Three games again, so the tenth line shows the same 1.5 that the line for longer games showed
  // before.
  m.games_by_questions[10] = 3;
  m.max_questions = 10;
  const QStringList ten = ReportClosing(m, start, end, end);
  ASSERT_EQ(ten.size(), 13);
  EXPECT_EQ(ten[11], QStringLiteral("за 10 вопросов угадано: ") +
                         QString::fromUtf8(GetParam().longer) + QStringLiteral(" чисел"));
  EXPECT_EQ(ten[12], Rule());
  EXPECT_EQ(m.GamesOverTen(), 0);
}

TEST_P(Report, OpeningNamesTheStyle) {
  EXPECT_EQ(ReportOpening(Style::Smart, start).at(1),
            QStringLiteral("09:05:07- начало теста, стиль: интеллектуально"));
  EXPECT_EQ(ReportOpening(Style::AtRandom, start).at(1),
            QStringLiteral("09:05:07- начало теста, стиль: наугад"));
}

// The two locales differ here in the decimal separator alone, so a numeral with a fixed point or
// comma fails in one of them.
INSTANTIATE_TEST_SUITE_P(
    Locales, Report,
    ::testing::Values(LocaleCase{"ru_RU", QLocale(QLocale::Russian, QLocale::Russia),
                                 "3,61904761904762", "617,5", "1,5"},
                      LocaleCase{"C", QLocale::c(), "3.61904761904762", "617.5", "1.5"}));

}  // namespace
}  // namespace bulls
