// The three ways of choosing the computer's next proposal, with the draws fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "support/draws.h"

namespace bulls {
namespace {

using bulls::testing::DrawLog;
using bulls::testing::FixedDraws;

class Styles : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.BuildAllVariants();
    engine.ResetVariants();
  }
  void Draws(std::vector<std::int32_t> values) {
    engine.Random.SetDrawSource(FixedDraws(std::move(values), log));
  }
  void SetList(std::vector<Number> numbers) {
    engine.Variants[0] = static_cast<std::int32_t>(numbers.size());
    std::copy(numbers.begin(), numbers.end(), engine.Variants.begin() + 1);
  }
  std::int32_t Entry(int digit, int position) const {
    return engine.DigitPositionCounts[digit * 4 + position];
  }
  Engine engine;
  std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
};

TEST_F(Styles, InOrderProposesTheSmallestAndDrawsNothing) {
  Draws({});
  engine.ChooseVariant(Style::InOrder);
  EXPECT_EQ(engine.CurrentVariant, 123);
  engine.FilterVariants(123, 0, 0);
  engine.ChooseVariant(Style::InOrder);
  EXPECT_EQ(engine.CurrentVariant, 4567);
  EXPECT_TRUE(log->asked.empty());
}

TEST_F(Styles, AtRandomProposesTheCellAfterTheDrawOverTheWholeCount) {
  for (const std::int32_t r : {0, 1, 2519, 5039}) {
    log->asked.clear();
    Draws({r});
    engine.ChooseVariant(Style::AtRandom);
    EXPECT_EQ(engine.CurrentVariant, engine.AllVariants[r + 1]) << r;
    EXPECT_EQ(log->asked, std::vector<std::int32_t>{kVariantCount});
  }
  SetList({123, 4567, 8301});
  log->asked.clear();
  Draws({2});
  engine.ChooseVariant(Style::AtRandom);
  EXPECT_EQ(engine.CurrentVariant, 8301);
  EXPECT_EQ(log->asked, std::vector<std::int32_t>{3});
}

// The example of 0123, 0124, 0156: scores 9, 9 and 8, so only the first two tie.
TEST_F(Styles, SmartDrawsAmongTheTopScoresOnly) {
  for (const auto& [draw, proposal] : {std::pair{0, 123}, std::pair{1, 124}}) {
    SetList({123, 124, 156});
    log->asked.clear();
    Draws({draw});
    engine.ChooseVariant(Style::Smart);
    EXPECT_EQ(engine.CurrentVariant, proposal);
    EXPECT_EQ(log->asked, std::vector<std::int32_t>{2});
  }
  std::array<std::int32_t, 40> expected{};
  auto at = [&](int d, int p) -> std::int32_t& { return expected[d * 4 + p]; };
  at(0, 0) = 3;
  at(1, 1) = 3;
  at(2, 2) = 2;
  at(5, 2) = 1;
  at(3, 3) = 1;
  at(4, 3) = 1;
  at(6, 3) = 1;
  // The second call rebuilt the table rather than adding to it.
  EXPECT_EQ(engine.DigitPositionCounts, expected);
}

TEST_F(Styles, SmartOnTheFullListDrawsFromAllAlike) {
  Draws({4321});
  engine.ChooseVariant(Style::Smart);
  EXPECT_EQ(engine.CurrentVariant, engine.AllVariants[4322]);
  EXPECT_EQ(log->asked, std::vector<std::int32_t>{kVariantCount});
  for (int d = 0; d < 10; ++d) {
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Entry(d, p), 504) << d << "," << p;
  }
}

// After no common digit with 0123 the 360 numbers of 4..9 are just as even: all tie.
TEST_F(Styles, SmartOnAnEvenListTiesThemAll) {
  engine.FilterVariants(123, 0, 0);
  Draws({359});
  engine.ChooseVariant(Style::Smart);
  EXPECT_EQ(engine.CurrentVariant, 9876);
  EXPECT_EQ(log->asked, std::vector<std::int32_t>{360});
  for (int p = 0; p < 4; ++p) {
    for (int d = 0; d < 4; ++d) EXPECT_EQ(Entry(d, p), 0);
    for (int d = 4; d < 10; ++d) EXPECT_EQ(Entry(d, p), 60);
  }
}

// Whatever the first guess and its answer, the list left is as even as the full one: every
// candidate scores alike, so the smart proposal is a draw over the whole list.
class SmartAfterOneAnswer : public Styles, public ::testing::WithParamInterface<Number> {};

TEST_P(SmartAfterOneAnswer, TiesTheWholeList) {
  for (std::int32_t bulls = 0; bulls <= 4; ++bulls) {
    for (std::int32_t cows = 0; bulls + cows <= 4; ++cows) {
      engine.ResetVariants();
      engine.FilterVariants(GetParam(), bulls, cows);
      const std::int32_t n = engine.Variants[0];
      if (n == 0) continue;  // 3 bulls, 1 cow
      log->asked.clear();
      Draws({n - 1});
      engine.ChooseVariant(Style::Smart);
      EXPECT_EQ(log->asked, std::vector<std::int32_t>{n}) << bulls << " " << cows;
      EXPECT_EQ(engine.CurrentVariant, engine.Variants[n]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Guesses, SmartAfterOneAnswer, ::testing::Values(123, 9876, 5784, 6049));

// Nothing of a call on a long list may leak into a call on a short one.
TEST_F(Styles, SmartOnAShortListAfterALongOneCountsOnlyTheShortOne) {
  Draws({0, 1});
  engine.ChooseVariant(Style::Smart);
  SetList({123, 124, 156});
  engine.ChooseVariant(Style::Smart);
  EXPECT_EQ(engine.CurrentVariant, 124);
  EXPECT_EQ(log->asked, (std::vector<std::int32_t>{kVariantCount, 2}));
  EXPECT_EQ(Entry(0, 0), 3);
}

class OneCandidateLeft : public Styles, public ::testing::WithParamInterface<Style> {};

TEST_P(OneCandidateLeft, EveryStyleProposesIt) {
  engine.FilterVariants(8301, 4, 0);
  ASSERT_EQ(engine.Variants[0], 1);
  Draws({});
  engine.ChooseVariant(GetParam());
  EXPECT_EQ(engine.CurrentVariant, 8301);
  // The styles that draw still draw once, from a single choice.
  const std::vector<std::int32_t> draws =
      GetParam() == Style::InOrder ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{1};
  EXPECT_EQ(log->asked, draws);
}

INSTANTIATE_TEST_SUITE_P(AllStyles, OneCandidateLeft,
                         ::testing::Values(Style::InOrder, Style::AtRandom, Style::Smart));

// Where there is nothing to choose from, a call changes nothing and draws nothing: the last
// proposal stays, and so does the digit table of the last smart call.
struct NothingToChoose {
  const char* name;
  int style;
  std::vector<Number> list;
};

void PrintTo(const NothingToChoose& c, std::ostream* os) {
  *os << c.name;
}

class NothingToChooseFrom : public Styles, public ::testing::WithParamInterface<NothingToChoose> {};

TEST_P(NothingToChooseFrom, LeavesTheProposalAndDrawsNothing) {
  Draws({1});
  SetList({123, 124, 156});
  engine.ChooseVariant(Style::Smart);
  ASSERT_EQ(engine.CurrentVariant, 124);
  const std::array<std::int32_t, 40> table = engine.DigitPositionCounts;
  // An emptied list still holds its old candidates above the count.
  SetList({4567, 8301});
  SetList(GetParam().list);
  const TVariantList list = engine.Variants;
  log->asked.clear();
  engine.ChooseVariant(static_cast<Style>(GetParam().style));
  EXPECT_EQ(engine.CurrentVariant, 124);
  EXPECT_EQ(engine.DigitPositionCounts, table);
  EXPECT_EQ(engine.Variants, list);
  EXPECT_TRUE(log->asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingToChooseFrom,
    ::testing::Values(NothingToChoose{"empty list, in order", 0, {}},
                      NothingToChoose{"empty list, at random", 1, {}},
                      NothingToChoose{"empty list, smart", 2, {}},
                      NothingToChoose{"style 3", 3, {123, 4567}},
                      NothingToChoose{"style 7", 7, {123}},
                      NothingToChoose{"style -1", -1, {123, 4567}},
                      NothingToChoose{"smart, a negative value", 2, {-123, 123, 4567}},
                      NothingToChoose{"smart, five digits last", 2, {123, 4567, 10000}},
                      NothingToChoose{"smart, the lowest value", 2, {-2147483647 - 1}}));

// Values the digit table has no rows for are not counted, and the others are counted as ever.
TEST_F(Styles, CountDigitPositionsLeavesOutValuesWithoutRows) {
  SetList({123, -123, 12345, 10000, -2147483647 - 1, 4567});
  engine.ClearDigitPositions();
  engine.CountDigitPositions();
  std::array<std::int32_t, 40> expected{};
  for (const Number n : {123, 4567}) {
    for (int p = 0; p < 4; ++p) ++expected[SplitDigits(n)[p] * 4 + p];
  }
  EXPECT_EQ(engine.DigitPositionCounts, expected);
}

TEST(StyleName, NamesTheStylesAsTheSelectorsDo) {
  EXPECT_EQ(StyleName(Style::InOrder), "по порядку");
  EXPECT_EQ(StyleName(Style::AtRandom), "наугад");
  EXPECT_EQ(StyleName(Style::Smart), "интеллектуально");
}

}  // namespace
}  // namespace bulls
