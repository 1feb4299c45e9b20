// The engine's random generator: uniform draws, reproducible seeds and the fixed-draw seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "support/draws.h"

namespace bulls {
namespace {

class UniformBelowTest : public ::testing::TestWithParam<std::int32_t> {};

// Every 16-bit word is offered once as the first word of a draw: the words taken at once must
// give every value equally often (plain modulo would favour the low ones), and fewer than m
// words may be refused.
TEST_P(UniformBelowTest, EveryValueComesFromEquallyManyWords) {
  const std::int32_t m = GetParam();
  std::vector<int> hits(static_cast<std::size_t>(m), 0);
  int refused = 0;
  for (std::uint32_t w = 0; w <= 0xFFFF; ++w) {
    int asked = 0;
    const std::int32_t r = UniformBelow<std::uint16_t>(m, [&]() -> std::uint16_t {
      ++asked;
      return asked == 1 ? static_cast<std::uint16_t>(w) : std::uint16_t{0xFFFF};
    });
    ASSERT_GE(r, 0);
    ASSERT_LT(r, m);
    if (asked == 1) {
      ++hits[static_cast<std::size_t>(r)];
    } else {
      ++refused;
    }
  }
  EXPECT_LT(refused, m);
  const int per_value = (65536 - refused) / m;
  for (std::int32_t v = 0; v < m; ++v) ASSERT_EQ(hits[static_cast<std::size_t>(v)], per_value) << v;
}

INSTANTIATE_TEST_SUITE_P(Ranges, UniformBelowTest,
                         ::testing::Values(1, 2, 3, 7, 10, 360, 1000, 1440, 5039, 5040));

// Pearson's statistic for draws from one seed; the bound is far out in the tail (about six
// standard deviations), so only a skewed generator exceeds it.
class GeneratorDraws : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(GeneratorDraws, StayInRangeAndSpreadEvenly) {
  const std::int32_t m = GetParam();
  RandomGenerator generator;
  generator.Seed(20240601);
  const int per_value = 200;
  std::vector<int> hits(static_cast<std::size_t>(m), 0);
  for (int i = 0; i < per_value * m; ++i) {
    const std::int32_t r = generator.Draw(m);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, m);
    ++hits[static_cast<std::size_t>(r)];
  }
  if (m == 1) return;
  double chi2 = 0.0;
  for (int h : hits) chi2 += (h - per_value) * (h - per_value) / static_cast<double>(per_value);
  const double dof = m - 1;
  EXPECT_LT(chi2, dof + 6.0 * std::sqrt(2.0 * dof) + 10.0);
  // Too even is not random either (a counter would give 0); meaningful for larger ranges.
  if (m >= 100) {
    EXPECT_GT(chi2, dof - 6.0 * std::sqrt(2.0 * dof));
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, GeneratorDraws, ::testing::Values(1, 2, 3, 7, 100, 5040));

std::vector<std::int32_t> FirstDraws(RandomGenerator& generator, int n) {
  std::vector<std::int32_t> draws;
  for (int i = 0; i < n; ++i) draws.push_back(generator.Draw(5040));
  return draws;
}

TEST(RandomGenerator, SameSeedSameDrawsOtherSeedOtherDraws) {
  RandomGenerator a, b, c;
  a.Seed(7);
  b.Seed(7);
  c.Seed(8);
  const auto first = FirstDraws(a, 50);
  EXPECT_EQ(FirstDraws(b, 50), first);
  EXPECT_NE(FirstDraws(c, 50), first);
}

TEST(RandomGenerator, FixedDrawsReplaceItsOwnUntilTheSourceIsCleared) {
  RandomGenerator seeded, reference;
  seeded.Seed(99);
  reference.Seed(99);
  const auto expected = FirstDraws(reference, 4);

  auto log = std::make_shared<bulls::testing::DrawLog>();
  EXPECT_EQ(seeded.Draw(5040), expected[0]);
  seeded.SetDrawSource(bulls::testing::FixedDraws({17, 3}, log));
  EXPECT_EQ(seeded.Draw(5040), 17);
  EXPECT_EQ(seeded.Draw(4), 3);
  EXPECT_EQ(log->asked, (std::vector<std::int32_t>{5040, 4}));
  // The fixed draws took nothing from the generator: it goes on where it stopped.
  seeded.SetDrawSource({});
  EXPECT_EQ(seeded.Draw(5040), expected[1]);
  EXPECT_EQ(seeded.Draw(5040), expected[2]);
}

}  // namespace
}  // namespace bulls
