// Numbers, their validity and display form, and the master list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "engine/engine.h"

namespace bulls {
namespace {

// Checks the functions that take a number apart, judge and display it, and the candidate lists an
// Engine builds from valid numbers. The first part runs tables of cases through free functions,
// each case struct pairing an input with the expected result. Validity is also compared with a
// separate definition based on text, which later checks the master list too. The list tests give
// every Engine a fresh start, and the full list must be built before a reset can copy it into the
// working list.
struct SplitCase {
  Number n;
  Digits digits;
};

class SplitDigitsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitDigitsTest, TakesThousandsHundredsTensUnitsTruncatingTowardZero) {
  EXPECT_EQ(SplitDigits(GetParam().n), GetParam().digits);
}

// Division truncates toward zero and a remainder takes the sign of the dividend, so -1023 gives
// -1, 0, -2, -3. The lowest 32-bit value is written as a difference because 2147483648 does not
// fit an int.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SplitDigitsTest,
    ::testing::Values(SplitCase{123, {0, 1, 2, 3}}, SplitCase{5784, {5, 7, 8, 4}},
                      SplitCase{0, {0, 0, 0, 0}}, SplitCase{9999, {9, 9, 9, 9}},
                      // Above four digits the thousands part takes the rest.
                      SplitCase{12345, {12, 3, 4, 5}}, SplitCase{2147483647, {2147483, 6, 4, 7}},
                      // Negative values give parts that are zero or negative.
                      SplitCase{-123, {0, -1, -2, -3}}, SplitCase{-1023, {-1, 0, -2, -3}},
                      SplitCase{-2147483647 - 1, {-2147483, -6, -4, -8}}));

struct ValidityCase {
  Number n;
  bool valid;
};

class NumberIsValidTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(NumberIsValidTest, AcceptsFourDifferentPartsFrom0To9998) {
  EXPECT_EQ(NumberIsValid(GetParam().n), GetParam().valid) << GetParam().n;
}

// The leading zero counts as a digit: 123 stands for 0123 and passes, while 122 stands for 0122
// and repeats the 2.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberIsValidTest,
    ::testing::Values(ValidityCase{123, true}, ValidityCase{5784, true}, ValidityCase{8301, true},
                      ValidityCase{9876, true},
                      // Their parts differ (-123 gives 0, -1, -2, -3): the sign rejects them.
                      ValidityCase{-123, false}, ValidityCase{-9876, false},
                      ValidityCase{-1234, false}, ValidityCase{-9870, false},
                      ValidityCase{0, false}, ValidityCase{122, false}, ValidityCase{1123, false},
                      ValidityCase{8908, false}, ValidityCase{9877, false},
                      ValidityCase{9998, false}, ValidityCase{9999, false},
                      // Its parts 10, 0, 1, 2 differ: only the upper bound rejects it.
                      ValidityCase{10012, false}, ValidityCase{12345, false},
                      ValidityCase{2147483647, false}, ValidityCase{-1, false},
                      ValidityCase{-100, false}, ValidityCase{-2147483647 - 1, false}));

// The four-digit text of 0..9999 with four different characters is the plain definition.
bool HasFourDifferentDigits(int v) {
  // Holds for 0..9999 only. The text "-123" has four different characters and would pass, and for
  // a five-character text 4 - s.size() wraps to a huge unsigned count.
  std::string s = std::to_string(v);
  s.insert(0, 4 - s.size(), '0');
  return std::set<char>(s.begin(), s.end()).size() == 4;
}

TEST(NumberIsValid, AgreesWithTheFourDigitTextOnEveryValueUpTo9999) {
  int valid = 0;
  for (int v = 0; v <= 9999; ++v) {
    ASSERT_EQ(NumberIsValid(v), HasFourDifferentDigits(v)) << v;
    valid += NumberIsValid(v) ? 1 : 0;
  }
  // Four different digits can be chosen in 10 * 9 * 8 * 7 = 5040 ways, which ties the constant to
  // the rule.
  EXPECT_EQ(valid, kVariantCount);
}

// A typed number can be any 32-bit value; below zero none is a secret's form.
TEST(NumberIsValid, RefusesEveryNegativeValue) {
  for (Number v = -99999; v < 0; ++v) ASSERT_FALSE(NumberIsValid(v)) << v;
  EXPECT_FALSE(NumberIsValid(-2147483647 - 1));
}

struct AnswerCase {
  std::int32_t bulls;
  std::int32_t cows;
  bool valid;
};

// GoogleTest finds this overload through the namespace of AnswerCase; without it a failing case
// would be shown as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.bulls << " bulls, " << c.cows << " cows";
}

class AnswerIsValidTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerIsValidTest, TakesCountsFrom0To4WhoseSumIsAtMost4) {
  EXPECT_EQ(AnswerIsValid(GetParam().bulls, GetParam().cows), GetParam().valid);
}

// The pair -1 and 5 adds up to 4, so the sum alone cannot decide: each count needs its own bounds.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerIsValidTest,
                         ::testing::Values(AnswerCase{0, 0, true}, AnswerCase{4, 0, true},
                                           AnswerCase{0, 4, true}, AnswerCase{2, 2, true},
                                           AnswerCase{1, 3, true}, AnswerCase{3, 1, true},
                                           AnswerCase{3, 0, true}, AnswerCase{0, 3, true},
                                           // Each count alone past 4, or the two past 4 together.
                                           AnswerCase{5, 0, false}, AnswerCase{0, 5, false},
                                           AnswerCase{4, 1, false}, AnswerCase{1, 4, false},
                                           AnswerCase{3, 2, false}, AnswerCase{4, 4, false},
                                           AnswerCase{-1, 0, false}, AnswerCase{0, -1, false},
                                           AnswerCase{-1, 5, false}, AnswerCase{5, -1, false},
                                           // A sum that would wrap to a small value.
                                           AnswerCase{2147483647, 2147483647, false},
                                           AnswerCase{-2147483647 - 1, 4, false}));

struct FormatCase {
  Number n;
  const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, PutsOneZeroInFrontBelow1000) {
  EXPECT_EQ(FormatNumber(GetParam().n), GetParam().text);
}

// A single zero is added, with no padding to four places: 5 becomes "05" and -123 becomes "0-123".
INSTANTIATE_TEST_SUITE_P(Numbers, FormatNumberTest,
                         ::testing::Values(FormatCase{123, "0123"}, FormatCase{999, "0999"},
                                           FormatCase{1000, "1000"}, FormatCase{9876, "9876"},
                                           FormatCase{5, "05"}, FormatCase{0, "00"},
                                           FormatCase{-123, "0-123"}, FormatCase{12345, "12345"}));

TEST(AllVariants, HoldsEveryNumberWithFourDifferentDigitsAscending) {
  Engine engine;
  engine.BuildAllVariants();
  const TVariantList& all = engine.AllVariants;
  EXPECT_EQ(all[0], 0);  // not a count: the reset overwrites it
  EXPECT_EQ(all[1], 123);
  EXPECT_EQ(all[2], 124);
  EXPECT_EQ(all[kVariantCount], 9876);
  EXPECT_TRUE(std::is_sorted(all.begin() + 1, all.end(), std::less_equal<>()) &&
              std::adjacent_find(all.begin() + 1, all.end()) == all.end());
  // Starts past cell 0, whose 0 would otherwise be listed as a candidate although 0000 repeats its
  // digit.
  std::set<Number> listed(all.begin() + 1, all.end());
  for (int v = 0; v <= 9999; ++v) {
    EXPECT_EQ(listed.count(v), HasFourDifferentDigits(v) ? 1u : 0u) << v;
  }
}

TEST(ResetVariants, BringsBackTheFullListAfterANarrowedGame) {
  Engine engine;
  engine.BuildAllVariants();
  engine.ResetVariants();
  engine.FilterVariants(5784, 4, 0);
  // Four bulls leave only the guess itself. Unless the list has really shrunk, the comparison
  // after the second reset would prove nothing.
  ASSERT_EQ(engine.Variants[0], 1);
  engine.ResetVariants();
  EXPECT_EQ(engine.Variants[0], kVariantCount);
  // Cell 0 is left out because it holds the count here and 0 in the master list.
  EXPECT_TRUE(std::equal(engine.Variants.begin() + 1, engine.Variants.end(),
                         engine.AllVariants.begin() + 1));
}

TEST(Engine, StartsWithEmptyListsAndNoProposal) {
  Engine engine;
  EXPECT_EQ(engine.Variants[0], 0);
  // Looks at the last cell because cell 0 stays 0 even after building, while this one then holds
  // 9876.
  EXPECT_EQ(engine.AllVariants[kVariantCount], 0);
  // Zero can stand for no proposal since it is not a valid number.
  EXPECT_EQ(engine.CurrentVariant, 0);
  EXPECT_EQ(engine.KompMoves, 0);
}

}  // namespace
}  // namespace bulls
