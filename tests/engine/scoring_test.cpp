// Scoring one number against another, and narrowing the candidate list by an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace bulls {
namespace {

struct ScoreCase {
  Number a;
  Number b;
  BullsCows expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << c.a << " against " << c.b;
}

class CountBullsCowsTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(CountBullsCowsTest, CountsBullsThenOneCowAtMostPerPositionOfTheFirst) {
  const BullsCows got = CountBullsCows(GetParam().a, GetParam().b);
  EXPECT_EQ(got.bulls, GetParam().expected.bulls);
  EXPECT_EQ(got.cows, GetParam().expected.cows);
}

INSTANTIATE_TEST_SUITE_P(
    ValidPairs, CountBullsCowsTest,
    ::testing::Values(ScoreCase{8301, 1208, {1, 2}}, ScoreCase{1208, 8301, {1, 2}},
                      ScoreCase{5784, 5784, {4, 0}}, ScoreCase{123, 4567, {0, 0}},
                      ScoreCase{123, 3210, {0, 4}}, ScoreCase{123, 132, {2, 2}},
                      ScoreCase{9876, 9870, {3, 0}}));

// Repeated digits, negative and long values: the rule is applied as it stands, so the result
// is not symmetric and can exceed four.
INSTANTIATE_TEST_SUITE_P(
    InvalidPairs, CountBullsCowsTest,
    ::testing::Values(ScoreCase{1000, 123, {0, 4}}, ScoreCase{123, 1000, {0, 2}},
                      ScoreCase{0, 0, {4, 4}}, ScoreCase{1100, 11, {0, 4}},
                      ScoreCase{11, 1100, {0, 4}}, ScoreCase{1123, 4511, {0, 2}},
                      ScoreCase{1123, 3411, {0, 3}}, ScoreCase{-123, 123, {1, 0}},
                      ScoreCase{-123, -321, {2, 2}}, ScoreCase{12345, 2345, {3, 0}}));

std::string FourDigits(Number n) {
  std::string s = std::to_string(n);
  return std::string(4 - s.size(), '0') + s;
}

// Between valid numbers: bulls are the equal places of the four-digit texts, bulls plus cows the
// shared digits, and either order gives the same answer.
TEST(CountBullsCows, MatchesTheTextsForValidNumbersInEitherOrder) {
  Engine engine;
  engine.BuildAllVariants();
  for (int g = 1; g <= kVariantCount; g += 37) {
    const Number guess = engine.AllVariants[g];
    const std::string gt = FourDigits(guess);
    for (int c = 1; c <= kVariantCount; ++c) {
      const Number cand = engine.AllVariants[c];
      const std::string ct = FourDigits(cand);
      int bulls = 0, shared = 0;
      for (int p = 0; p < 4; ++p) {
        bulls += ct[p] == gt[p] ? 1 : 0;
        shared += gt.find(ct[p]) != std::string::npos ? 1 : 0;
      }
      const BullsCows ab = CountBullsCows(cand, guess);
      ASSERT_EQ(ab.bulls, bulls) << ct << " " << gt;
      ASSERT_EQ(ab.cows, shared - bulls) << ct << " " << gt;
      ASSERT_EQ(CountBullsCows(guess, cand), ab) << ct << " " << gt;
    }
  }
}

// The fourteen answers from the full list keep these many candidates, whatever the guess.
struct Kept {
  std::int32_t bulls;
  std::int32_t cows;
  std::int32_t count;
};
constexpr std::array<Kept, 14> kFromFullList{{{0, 0, 360},
                                              {0, 1, 1440},
                                              {0, 2, 1260},
                                              {0, 3, 264},
                                              {0, 4, 9},
                                              {1, 0, 480},
                                              {1, 1, 720},
                                              {1, 2, 216},
                                              {1, 3, 8},
                                              {2, 0, 180},
                                              {2, 1, 72},
                                              {2, 2, 6},
                                              {3, 0, 24},
                                              {4, 0, 1}}};

class FilterFromFullList : public ::testing::TestWithParam<Number> {
 protected:
  void SetUp() override {
    engine.BuildAllVariants();
    engine.ResetVariants();
  }
  std::vector<Number> Kept() const {
    return {engine.Variants.begin() + 1, engine.Variants.begin() + 1 + engine.Variants[0]};
  }
  Engine engine;
};

TEST_P(FilterFromFullList, KeepsExactlyTheCandidatesGivingEachAnswerInOrder) {
  const Number guess = GetParam();
  for (const auto& [bulls, cows, count] : kFromFullList) {
    SCOPED_TRACE(testing::Message() << bulls << " bulls, " << cows << " cows");
    engine.ResetVariants();
    engine.FilterVariants(guess, bulls, cows);
    const std::vector<Number> kept = Kept();
    ASSERT_EQ(static_cast<int>(kept.size()), count);
    EXPECT_TRUE(std::adjacent_find(kept.begin(), kept.end(), std::greater_equal<>()) == kept.end());
    for (Number c : kept) EXPECT_EQ(CountBullsCows(c, guess), (BullsCows{bulls, cows})) << c;
    // The guess stays after four bulls and after nothing else.
    const bool guess_kept = std::binary_search(kept.begin(), kept.end(), guess);
    EXPECT_EQ(guess_kept, bulls == 4);
  }
}

TEST_P(FilterFromFullList, SameAnswerTwiceChangesNothing) {
  const Number guess = GetParam();
  engine.FilterVariants(guess, 1, 1);
  const std::vector<Number> once = Kept();
  engine.FilterVariants(guess, 1, 1);
  EXPECT_EQ(Kept(), once);
}

TEST_P(FilterFromFullList, ImpossibleAnswerEmptiesTheListForGood) {
  const Number guess = GetParam();
  for (const BullsCows answer :
       {BullsCows{3, 1}, BullsCows{2, 3}, BullsCows{5, 0}, BullsCows{0, 5}, BullsCows{-1, 0}}) {
    engine.ResetVariants();
    engine.FilterVariants(guess, answer.bulls, answer.cows);
    EXPECT_EQ(engine.Variants[0], 0) << answer.bulls << " " << answer.cows;
    engine.FilterVariants(guess, 0, 0);
    EXPECT_EQ(engine.Variants[0], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Guesses, FilterFromFullList,
                         ::testing::Values(123, 9876, 5784, 8301, 4567, 1032, 6049));

TEST(FilterVariants, NoCommonDigitWith0123LeavesThe360NumbersOfDigits4To9) {
  Engine engine;
  engine.BuildAllVariants();
  engine.ResetVariants();
  engine.FilterVariants(123, 0, 0);
  ASSERT_EQ(engine.Variants[0], 360);
  EXPECT_EQ(engine.Variants[1], 4567);
  EXPECT_EQ(engine.Variants[360], 9876);
  for (int i = 1; i <= 360; ++i) {
    for (std::int32_t d : SplitDigits(engine.Variants[i])) EXPECT_GE(d, 4) << engine.Variants[i];
  }
}

// Only cells 1..count are candidates, whatever lies above them.
TEST(FilterVariants, ReadsOnlyTheCountedCells) {
  Engine engine;
  engine.Variants.fill(5784);
  engine.Variants[0] = 3;
  engine.Variants[1] = 123;
  engine.Variants[2] = 4567;
  engine.Variants[3] = 8301;
  engine.FilterVariants(5784, 4, 0);
  EXPECT_EQ(engine.Variants[0], 0);

  engine.Variants[0] = 3;
  engine.Variants[1] = 123;
  engine.Variants[2] = 4567;
  engine.Variants[3] = 8301;
  engine.FilterVariants(5784, 0, 3);  // 4567 has the 4, 5 and 7 out of place, 8301 only the 8
  ASSERT_EQ(engine.Variants[0], 1);
  EXPECT_EQ(engine.Variants[1], 4567);
}

// The filter writes only the kept candidates: every cell above the new count holds what it held,
// whatever the guess (valid or not) and the answer (possible or not).
class FilterLeavesAbove : public ::testing::TestWithParam<Number> {};

TEST_P(FilterLeavesAbove, EveryCellAboveTheNewCountAsItWas) {
  Engine engine;
  engine.BuildAllVariants();
  for (std::int32_t bulls = -1; bulls <= 5; ++bulls) {
    for (std::int32_t cows = -1; cows <= 5; ++cows) {
      engine.ResetVariants();
      engine.Variants[17] = -123;  // a value outside the four digits, scored by the rule itself
      const TVariantList before = engine.Variants;
      engine.FilterVariants(GetParam(), bulls, cows);
      const std::int32_t k = engine.Variants[0];
      for (std::int32_t i = k + 1; i <= kVariantCount; ++i) {
        ASSERT_EQ(engine.Variants[i], before[i])
            << bulls << " bulls, " << cows << " cows, cell " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Guesses, FilterLeavesAbove,
                         ::testing::Values(123, 5784, 9876, 1123, -123, 12345));

TEST(FilterVariants, EmptyListStaysEmpty) {
  Engine engine;
  engine.FilterVariants(123, 0, 0);
  EXPECT_EQ(engine.Variants[0], 0);
}

}  // namespace
}  // namespace bulls
