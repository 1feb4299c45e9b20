// The engine against the plain step-by-step oracle: fed the same draws, both must make the same
// proposals, leave the same lists and tables, ask for the same draws and measure the same.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/engine.h"
#include "support/draws.h"
#include "support/oracle.h"

namespace bulls {
namespace {

using bulls::testing::DrawLog;
using bulls::testing::RecordedDraws;

// It lies outside the range 0..2 that StyleFor draws from, so it cannot be mistaken for a fixed
// style.
constexpr int kMixed = -1;  // a style drawn anew before every proposal

// Holds the engine and the oracle side by side and passes every step to both. The tests take their
// decisions from the oracle's state, which ExpectSame has just shown to equal the engine's.
class Both {
 public:
  // Each side gets its own draw source started from the same seed. With one shared source the
  // draws of one side would use up those of the other and the streams would part at once.
  explicit Both(std::uint64_t seed)
      : oracle_log(std::make_shared<DrawLog>()),
        engine_log(std::make_shared<DrawLog>()),
        oracle(RecordedDraws(seed, oracle_log)) {
    // The source is in place before any proposal, so the engine's first draw is already recorded.
    engine.Random.SetDrawSource(RecordedDraws(seed, engine_log));
    engine.BuildAllVariants();
    oracle.BuildAllVariants();
  }

  void Reset() {
    engine.ResetVariants();
    oracle.ResetVariants();
  }
  void Filter(Number guess, std::int32_t b, std::int32_t c) {
    engine.FilterVariants(guess, b, c);
    oracle.FilterVariants(guess, b, c);
  }
  // The plain number goes to the oracle and its cast to the engine, so both must number the styles
  // alike.
  void Choose(int style) {
    engine.ChooseVariant(static_cast<Style>(style));
    oracle.ChooseVariant(style);
  }
  // Writes the list in the layout both sides use: the count in cell 0, the numbers from cell 1 on.
  // The numbers 5, 5, 12 give cells 3, 5, 5, 12. Cells beyond the count keep their old contents.
  void SetList(const std::vector<Number>& numbers) {
    engine.Variants[0] = oracle.Variants[0] = static_cast<std::int32_t>(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      engine.Variants[i + 1] = oracle.Variants[i + 1] = numbers[i];
    }
  }

  // Everything a caller can observe; cells above the count carry no meaning.
  void ExpectSame(const char* where) const {
    SCOPED_TRACE(where);
    // The count goes first and stops the check when it differs, since the loop below uses the
    // oracle's count to read both lists.
    ASSERT_EQ(engine.Variants[0], oracle.Variants[0]);
    for (std::int32_t i = 1; i <= oracle.Variants[0]; ++i) {
      ASSERT_EQ(engine.Variants[i], oracle.Variants[i]) << "cell " << i;
    }
    ASSERT_EQ(engine.CurrentVariant, oracle.CurrentVariant);
    ASSERT_EQ(engine.KompMoves, oracle.KompMoves);
    ASSERT_EQ(engine.DigitPositionCounts, oracle.DigitPositionCounts);
    // The log covers every draw since construction, so a surplus draw or a different bound shows
    // up even when the proposals happen to agree.
    ASSERT_EQ(engine_log->asked, oracle_log->asked);
  }

  // Members are built in the order declared here, and the oracle's draw source is made from
  // oracle_log, so the logs must stay above the oracle.
  std::shared_ptr<DrawLog> oracle_log, engine_log;
  Engine engine;
  oracle::Game oracle;
};

struct Run {
  int style;
  std::uint64_t seed;
};

// Found by the test framework through the parameter's namespace, so a failing case is named by
// style and seed.
void PrintTo(const Run& r, std::ostream* os) {
  *os << "style " << r.style << " seed " << r.seed;
}

class Differential : public ::testing::TestWithParam<Run> {
 protected:
  // A fixed style takes nothing from rng, so mixed runs also meet other secrets and answers than
  // fixed ones.
  int StyleFor(std::mt19937& rng) const {
    return GetParam().style == kMixed ? std::uniform_int_distribution<int>(0, 2)(rng)
                                      : GetParam().style;
  }
};

TEST_P(Differential, WholeGamesStepByStep) {
  Both both(GetParam().seed);
  // This generator only makes the test's own choices. It is apart from the recorded draws, so
  // picking a secret or a style never shifts what the two sides are fed.
  std::mt19937 rng(static_cast<std::uint32_t>(GetParam().seed));
  for (int game = 0; game < 60; ++game) {
    // The numbers sit in cells 1..5040 and the distribution includes both ends, so each secret can
    // come up.
    const Number secret = both.oracle.AllVariants[std::uniform_int_distribution<int>(1, 5040)(rng)];
    both.engine.KompMoves = both.oracle.KompMoves = 0;
    both.Reset();
    both.Choose(StyleFor(rng));
    both.ExpectSame("first proposal");
    // True answers never rule out the secret, so the list shrinks towards it. Only a count of 1
    // ends the game; a list emptied by mistake would run into the bound below.
    for (int question = 0; both.oracle.Variants[0] != 1; ++question) {
      ASSERT_LT(question, 5040) << "the game does not end";
      // The oracle's count is given to both filters, so a wrong count inside the engine cannot
      // hide by being used on both sides.
      const oracle::Answer a = oracle::CountBullsCows(secret, both.oracle.CurrentVariant);
      both.Filter(both.oracle.CurrentVariant, a.bulls, a.cows);
      both.ExpectSame("filter");
      both.Choose(StyleFor(rng));
      both.ExpectSame("proposal");
    }
    // A failed ASSERT inside ExpectSame leaves only that function, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
  }
}

// Any answer, possible or not; the list is reset when nothing is left.
TEST_P(Differential, ArbitraryAnswers) {
  Both both(GetParam().seed);
  std::mt19937 rng(static_cast<std::uint32_t>(GetParam().seed) + 1);
  // Values such as -1 or 5, or pairs such as 4 and 3, fit no number and empty the list.
  std::uniform_int_distribution<int> count(-1, 5);
  both.Reset();
  for (int step = 0; step < 400; ++step) {
    // Done before the choice, so a proposal is always asked from a list with at least one number.
    if (both.oracle.Variants[0] == 0) both.Reset();
    both.Choose(StyleFor(rng));
    both.ExpectSame("proposal");
    // The two counts may be drawn in either order, but they are drawn once and then handed to both
    // sides, so the comparison does not depend on it.
    both.Filter(both.oracle.CurrentVariant, count(rng), count(rng));
    both.ExpectSame("filter");
    if (HasFatalFailure()) return;
  }
}

// Lists no game makes: any values of 0..9999, repeated digits and disorder included, and
// guesses that are not valid. The rules are the rules for them too.
TEST_P(Differential, ListsOfAnyFourDigitValues) {
  Both both(GetParam().seed);
  std::mt19937 rng(static_cast<std::uint32_t>(GetParam().seed) + 2);
  // The size starts at 1, so neither side is asked to choose from an empty list.
  std::uniform_int_distribution<int> value(0, 9999), size(1, 300), count(0, 4);
  for (int round = 0; round < 200; ++round) {
    std::vector<Number> list(static_cast<std::size_t>(size(rng)));
    for (Number& v : list) v = value(rng);
    both.SetList(list);
    both.Choose(StyleFor(rng));
    both.ExpectSame("proposal");
    // Even rounds filter by the proposal just made, odd rounds by any value, which need not be in
    // the list.
    const Number guess = round % 2 == 0 ? both.oracle.CurrentVariant : value(rng);
    both.Filter(guess, count(rng), count(rng));
    both.ExpectSame("filter");
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, Differential,
                         ::testing::Values(Run{0, 1}, Run{1, 2}, Run{1, 3}, Run{2, 4}, Run{2, 5},
                                           Run{kMixed, 6}, Run{kMixed, 7}));

struct MeasureRun {
  int style;
  int repeats;
  std::uint64_t seed;
  bool own_generator;  // the engine's generator seeded, rather than a draw source
};

void PrintTo(const MeasureRun& r, std::ostream* os) {
  *os << "style " << r.style << " x" << r.repeats << " seed " << r.seed
      << (r.own_generator ? " own generator" : " draw source");
}

class DifferentialMeasurement : public ::testing::TestWithParam<MeasureRun> {};

// Runs the whole measurement on both sides and compares the figures, a snapshot at each callback,
// the final state and the use of the generator.
TEST_P(DifferentialMeasurement, SameFiguresSameStateSameDraws) {
  const MeasureRun run = GetParam();
  auto oracle_log = std::make_shared<DrawLog>();
  auto engine_log = std::make_shared<DrawLog>();
  RandomGenerator oracle_generator;
  oracle_generator.Seed(run.seed);
  // The lambda records each bound and then draws from a generator seeded like the engine's. It
  // holds that generator by reference, so the generator is declared first and outlives the oracle.
  // Wrapping both branches in oracle::Draw gives the conditional one type.
  oracle::Game oracle(run.own_generator ? oracle::Draw([&](std::int32_t m) {
    oracle_log->asked.push_back(m);
    return oracle_generator.Draw(m);
  })
                                        : oracle::Draw(RecordedDraws(run.seed, oracle_log)));
  Engine engine;
  // The engine's own draws are not logged in this mode, so engine_log stays empty and the end of
  // the test compares the next draw instead.
  if (run.own_generator) {
    engine.Random.Seed(run.seed);
  } else {
    engine.Random.SetDrawSource(RecordedDraws(run.seed, engine_log));
  }
  engine.BuildAllVariants();
  oracle.BuildAllVariants();

  struct AtSecret {
    int secret;
    std::int32_t moves;
    Number proposal;
    bool operator==(const AtSecret&) const = default;
  };
  std::vector<AtSecret> engine_seen, oracle_seen;
  // Reads the live engine during the callback, since the next secret's games overwrite these
  // values.
  const auto engine_at = [&](int s) {
    engine_seen.push_back({s, engine.KompMoves, engine.CurrentVariant});
  };
  const StyleMeasurement got =
      engine.MeasureStyle(static_cast<Style>(run.style), run.repeats, engine_at);
  const oracle::Measurement want = oracle.Measure(run.style, run.repeats, [&](int s) {
    oracle_seen.push_back({s, oracle.KompMoves, oracle.CurrentVariant});
  });

  EXPECT_EQ(got.total, want.total);
  EXPECT_EQ(got.average, want.average);
  EXPECT_EQ(got.games, 5040 * run.repeats);
  EXPECT_EQ(got.games_by_questions, want.games);
  EXPECT_TRUE(engine_seen == oracle_seen);
  // Each measurement ends with one number left, so the count and cell 1 are the whole list.
  EXPECT_EQ(engine.Variants[0], oracle.Variants[0]);
  EXPECT_EQ(engine.Variants[1], oracle.Variants[1]);
  EXPECT_EQ(engine.CurrentVariant, oracle.CurrentVariant);
  EXPECT_EQ(engine.KompMoves, oracle.KompMoves);
  EXPECT_EQ(engine.DigitPositionCounts, oracle.DigitPositionCounts);
  if (run.own_generator) {
    // Both generators were asked the same, so they stand at the same place now.
    EXPECT_EQ(engine.Random.Draw(5040), oracle_generator.Draw(5040));
  } else {
    EXPECT_TRUE(engine_log->asked == oracle_log->asked);
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, DifferentialMeasurement,
                         ::testing::Values(MeasureRun{0, 2, 1, false}, MeasureRun{1, 1, 2, false},
                                           MeasureRun{1, 2, 3, true}, MeasureRun{2, 1, 4, false},
                                           MeasureRun{2, 1, 5, true}));

}  // namespace
}  // namespace bulls
