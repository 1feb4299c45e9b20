// The style measurement: every secret played in ascending order, the figures it returns and
// the engine state it leaves.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

#include "engine/engine.h"
#include "style_param.h"

namespace bulls {
namespace {

// Games of 1..10 questions per 5040 secrets in the order style.
constexpr std::array<std::int32_t, 11> kInOrderGames{0,    1,   15, 211, 1240, 2108,
                                                     1203, 252, 10, 0,   0};

// Plays one game against `secret` through the engine's single steps, as a tab would.
std::int32_t PlayOneGame(Engine& engine, Number secret, Style style) {
  // The counter is cleared here by hand, as it belongs to the caller of the single steps.
  engine.KompMoves = 0;
  engine.ResetVariants();
  engine.ChooseVariant(style);
  // The body runs before the test, so every game costs at least one question. With secret 0123 the
  // first proposal is right, the filter leaves it alone and the result is 1. When a wrong proposal
  // leaves a single number, that number is still chosen but not counted as a question.
  do {
    const BullsCows a = CountBullsCows(secret, engine.CurrentVariant);
    engine.FilterVariants(engine.CurrentVariant, a.bulls, a.cows);
    ++engine.KompMoves;
    engine.ChooseVariant(style);
  } while (engine.Variants[0] != 1 && engine.KompMoves < kVariantCount);  // bounded if broken
  return engine.KompMoves;
}

class InOrderMeasurement : public ::testing::TestWithParam<int> {};

// No seed is set because the order style leaves nothing to chance: each repeat plays the same
// games, so the counts grow by the factor and the average stays.
TEST_P(InOrderMeasurement, GivesTheSameFiguresForEveryRepeatCount) {
  const int repeats = GetParam();
  Engine engine;
  engine.BuildAllVariants();
  const StyleMeasurement m = engine.MeasureStyle(Style::InOrder, repeats);
  EXPECT_FALSE(m.refused);
  EXPECT_EQ(m.style, Style::InOrder);
  EXPECT_EQ(m.repeats, repeats);
  EXPECT_EQ(m.games, kVariantCount * repeats);
  // The total follows from the table above: 1*1 + 2*15 + 3*211 + 4*1240 + 5*2108 + 6*1203 + 7*252
  // + 8*10 = 25226.
  EXPECT_EQ(m.total, 25226 * repeats);
  // Exact comparison works because total and games grow by the same factor, which leaves the
  // quotient at about 5.005.
  EXPECT_EQ(m.average, 25226.0 / 5040.0);
  for (int q = 1; q <= 10; ++q) EXPECT_EQ(m.games_by_questions[q], kInOrderGames[q] * repeats) << q;
  EXPECT_EQ(m.max_questions, 8);
  EXPECT_EQ(m.GamesOverTen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Repeats, InOrderMeasurement, ::testing::Values(1, 2, 10));

TEST(MeasureStyle, CallsBackAfterEverySecretInAscendingOrder) {
  Engine engine;
  engine.BuildAllVariants();
  std::vector<int> numbers;
  std::vector<std::int32_t> moves, proposals;
  // With two repeats there is still one call per secret, after its second game, so the vectors end
  // with 5040 entries and not 10080.
  engine.MeasureStyle(Style::InOrder, 2, [&](int secret) {
    numbers.push_back(secret);
    moves.push_back(engine.KompMoves);
    proposals.push_back(engine.CurrentVariant);
  });
  // The callback receives the secret's place in the master list, 1..5040, and not the four-digit
  // number.
  std::vector<int> expected(kVariantCount);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(numbers, expected);
  // 0123 is the first proposal and its game takes one question.
  EXPECT_EQ(moves.front(), 1);
  // At each call the engine holds the secret's last game.
  Engine replay;
  replay.BuildAllVariants();
  // Places count from 1 and the vectors from 0, hence s - 1 below. The sample takes both ends and
  // the middle of the list.
  for (int s : {1, 2, 360, 2520, 5039}) {
    const Number secret = engine.AllVariants[s];
    EXPECT_EQ(proposals[s - 1], secret);
    EXPECT_EQ(moves[s - 1], PlayOneGame(replay, secret, Style::InOrder)) << secret;
  }
}

class MeasurementLeaves : public ::testing::TestWithParam<Style> {};

// The last secret is 9876, the largest number with four different digits, so the end state is
// known for each style even where the way there is random.
TEST_P(MeasurementLeaves, TheLastGameOfTheLastSecretBehind) {
  const Style style = GetParam();
  Engine engine;
  engine.BuildAllVariants();
  engine.Random.Seed(5);
  // A game in progress is replaced.
  engine.ResetVariants();
  engine.FilterVariants(123, 1, 1);
  engine.ChooseVariant(Style::AtRandom);
  std::int32_t last_moves = 0;
  // Each call overwrites the value, so after the run it holds the move count of the last secret.
  const StyleMeasurement m =
      engine.MeasureStyle(style, 2, [&](int) { last_moves = engine.KompMoves; });
  EXPECT_EQ(engine.Variants[0], 1);
  EXPECT_EQ(engine.Variants[1], 9876);
  EXPECT_EQ(engine.CurrentVariant, 9876);
  EXPECT_EQ(engine.KompMoves, last_moves);
  EXPECT_GE(engine.KompMoves, 1);
  EXPECT_LE(engine.KompMoves, m.max_questions);
  // Only this style can be replayed exactly; the others would need the generator at the same
  // place.
  if (style == Style::InOrder) {
    Engine replay;
    replay.BuildAllVariants();
    EXPECT_EQ(engine.KompMoves, PlayOneGame(replay, 9876, Style::InOrder));
  }
  if (style == Style::Smart) {
    // The last proposal was chosen from 9876 alone.
    std::array<std::int32_t, 40> one{};
    // The table has 40 cells, ten digits by four positions, and digit d at position p is cell d *
    // 4 + p. A 9 at position 0 would be cell 36.
    for (int p = 0; p < 4; ++p) one[SplitDigits(9876)[p] * 4 + p] = 1;
    EXPECT_EQ(engine.DigitPositionCounts, one);
  }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, MeasurementLeaves, kAllStyles, StyleCaseName);

class RandomStyleMeasurement : public ::testing::TestWithParam<Style> {};

// Rebuilds the number of games and the total from the histogram, so the returned figures are
// checked against each other without fixing any random result.
TEST_P(RandomStyleMeasurement, FiguresAddUpOverAllGames) {
  Engine engine;
  engine.BuildAllVariants();
  engine.Random.Seed(11);
  const int repeats = 3;
  const StyleMeasurement m = engine.MeasureStyle(GetParam(), repeats);
  std::int64_t games = 0, total = 0;
  for (int q = 1; q <= kVariantCount; ++q) {
    games += m.games_by_questions[q];
    total += static_cast<std::int64_t>(q) * m.games_by_questions[q];
    // No game lies above max_questions, and the check after the loop finds one exactly there;
    // together they make it the true maximum.
    if (q > m.max_questions) {
      EXPECT_EQ(m.games_by_questions[q], 0) << q;
    }
  }
  EXPECT_EQ(m.games_by_questions[0], 0);
  EXPECT_GT(m.games_by_questions[m.max_questions], 0);
  EXPECT_EQ(games, kVariantCount * repeats);
  EXPECT_EQ(m.games, kVariantCount * repeats);
  EXPECT_EQ(m.total, total);
  EXPECT_EQ(m.average, static_cast<double>(total) / (kVariantCount * repeats));
  // Chance decides: the figures differ from the order style's and from another seed's.
  EXPECT_NE(m.total, 25226 * repeats);
  // Both seeds are fixed, so this inequality gives the same result on every run.
  engine.Random.Seed(12);
  EXPECT_NE(engine.MeasureStyle(GetParam(), repeats).total, m.total);
}

INSTANTIATE_TEST_SUITE_P(DrawingStyles, RandomStyleMeasurement,
                         ::testing::Values(Style::AtRandom, Style::Smart), StyleCaseName);

// A run that could not end or would mean nothing is refused before anything is touched.
struct Refusal {
  const char* name;
  // Kept as a plain number so that cases can hold values outside the enumeration.
  int style;
  int repeats;
  bool built;  // BuildAllVariants has run
};

void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.name;
}

class MeasurementRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(MeasurementRefused, LeavesTheStateAndTheGeneratorAsTheyWere) {
  const Refusal r = GetParam();
  Engine engine;
  if (r.built) engine.BuildAllVariants();
  engine.Random.Seed(7);
  // A second generator with the same seed shows where the engine's should stand, without drawing
  // from the engine's before the measurement.
  RandomGenerator twin;
  twin.Seed(7);
  // A smart game in progress, so that every part of the state holds something.
  if (r.built) {
    engine.ResetVariants();
    engine.FilterVariants(123, 1, 1);
    engine.ChooseVariant(Style::Smart);
    // The smart choice above took one draw over the list's count. The twin repeats it with the
    // same bound, or the two would be out of step before the measurement starts.
    twin.Draw(engine.Variants[0]);
    engine.KompMoves = 1;
  }
  // Copied after the setup and just before the call, so any later difference comes from the
  // measurement.
  const Engine before = engine;
  int calls = 0;
  const StyleMeasurement m =
      engine.MeasureStyle(static_cast<Style>(r.style), r.repeats, [&](int) { ++calls; });
  EXPECT_TRUE(m.refused);
  EXPECT_EQ(m.games, 0);
  EXPECT_EQ(m.total, 0);
  EXPECT_EQ(m.average, 0.0);
  EXPECT_EQ(m.max_questions, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine.AllVariants, before.AllVariants);
  EXPECT_EQ(engine.Variants, before.Variants);
  EXPECT_EQ(engine.CurrentVariant, before.CurrentVariant);
  EXPECT_EQ(engine.KompMoves, before.KompMoves);
  EXPECT_EQ(engine.DigitPositionCounts, before.DigitPositionCounts);
  // Equal draws in a row show that the refused call took nothing from the generator.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(engine.Random.Draw(kVariantCount), twin.Draw(kVariantCount));
}

// Repeats are tried just outside the accepted range, at 0 and 11, and at both ends of int. The
// lowest int is written as a subtraction because 2147483648 does not fit an int before the minus
// is applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasurementRefused,
    ::testing::Values(Refusal{"no repeat", 0, 0, true}, Refusal{"eleven repeats", 2, 11, true},
                      Refusal{"negative repeats", 1, -3, true},
                      Refusal{"the lowest repeats", 1, -2147483647 - 1, true},
                      Refusal{"the highest repeats", 0, 2147483647, true},
                      Refusal{"style 3", 3, 1, true}, Refusal{"style 7", 7, 10, true},
                      Refusal{"style -1", -1, 1, true},
                      Refusal{"before the master list is built", 0, 1, false}));

}  // namespace
}  // namespace bulls
