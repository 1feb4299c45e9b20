// FilterVariants and ChooseVariant on any list, any answer and any style, step by step beside
// the engine tests' oracle: after every step both must hold the same list (every cell, as the
// filter keeps the cells above the count), the same proposal and digit table, and must have
// asked for the same draws. Where the oracle's literal steps give nothing sound (on an empty
// list a draw from nothing or a cell above the count; a smart choice over a value whose parts
// have no row in the digit table) the engine promises to change nothing and draw nothing, and
// that is checked instead.
//
// After a first byte that seeds the draws, the input is a program: each step a byte, taken
// modulo 6, and what it reads after it (a missing byte reads as 0):
//   0: ResetVariants
//   1: n (one byte), then n values: the list becomes those, in that order
//   2: a guess (a value), bulls and cows (a count each): FilterVariants
//   3: bulls and cows: FilterVariants by the current proposal
//   4: a secret (a value): FilterVariants by the current proposal with the secret's answer
//   5: a style (one byte, signed): ChooseVariant
// A value is two bytes, little-endian: the top two bits say what the rest is, a valid number
// (an index into the master list), a four-digit value (repeated digits included), a small
// signed value (negative ones included) or one of a few extremes. A count is one byte: most give
// -1 to 5, the rest extremes. The list starts empty, as in a game window just opened.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "support/oracle.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Value(const bulls::TVariantList& all) {
    const std::uint32_t v = Byte() | static_cast<std::uint32_t>(Byte()) << 8;
    const std::uint32_t rest = v & 0x3FFF;
    switch (v >> 14) {
      case 0:
        return all[1 + rest % bulls::kVariantCount];
      case 1:
        return static_cast<std::int32_t>(rest % 10000);
      case 2:
        return static_cast<std::int32_t>(rest) - 8192;
      default: {
        constexpr std::array<std::int32_t, 8> extremes{kMin,  kMax,  kMin + 1, 9999,
                                                       10000, 12345, -9876,    -123};
        return extremes[rest % extremes.size()];
      }
    }
  }
  std::int32_t Count() {
    const std::uint8_t b = Byte();
    if (b < 0xF0) return b % 7 - 1;
    constexpr std::array<std::int32_t, 16> extremes{kMin, kMax, -2, 6,  7,  8,   9,   10,
                                                    16,   100,  -5, -4, 17, 255, 256, -256};
    return extremes[b - 0xF0];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The r of draw number i from m is fixed by the seed, i and m alone, so two players that ask the
// same get the same; each player logs what it asked.
struct Draws {
  std::uint64_t seed;
  std::vector<std::int32_t> asked;
  std::int32_t operator()(std::int32_t m) {
    asked.push_back(m);
    if (m < 1) {
      std::fprintf(stderr, "a draw from %d\n", static_cast<int>(m));
      std::abort();
    }
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * asked.size();
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::int32_t>((z ^ (z >> 31)) % static_cast<std::uint64_t>(m));
  }
};

[[noreturn]] void Fail(const char* what, int step) {
  std::fprintf(stderr, "%s (step %d)\n", what, step);
  std::abort();
}

bool HasRows(std::int32_t v) {
  return v >= 0 && v <= 9999;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once; every input then starts from the state of a game window just created: the
  // master list built, the working list empty, no proposal yet.
  static Draws engine_draws, oracle_draws;
  static bulls::Engine engine = [] {
    bulls::Engine e;
    e.Random.SetDrawSource([](std::int32_t m) { return engine_draws(m); });
    e.BuildAllVariants();
    return e;
  }();
  static oracle::Game game = [] {
    oracle::Game g([](std::int32_t m) { return oracle_draws(m); });
    g.BuildAllVariants();
    return g;
  }();
  Input in(data, size);
  engine_draws = oracle_draws = Draws{in.Byte(), {}};
  engine.Variants = game.Variants = bulls::TVariantList{};
  engine.CurrentVariant = game.CurrentVariant = 0;
  engine.DigitPositionCounts = game.DigitPositionCounts = {};

  for (int step = 0; !in.Done(); ++step) {
    switch (in.Byte() % 6) {
      case 0:
        engine.ResetVariants();
        game.ResetVariants();
        break;
      case 1: {
        const int n = in.Byte();
        for (int i = 1; i <= n; ++i)
          engine.Variants[i] = game.Variants[i] = in.Value(game.AllVariants);
        engine.Variants[0] = game.Variants[0] = n;
        break;
      }
      case 2: {
        const std::int32_t guess = in.Value(game.AllVariants);
        const std::int32_t b = in.Count();
        const std::int32_t c = in.Count();
        engine.FilterVariants(guess, b, c);
        game.FilterVariants(guess, b, c);
        break;
      }
      case 3: {
        const std::int32_t b = in.Count();
        const std::int32_t c = in.Count();
        engine.FilterVariants(game.CurrentVariant, b, c);
        game.FilterVariants(game.CurrentVariant, b, c);
        break;
      }
      case 4: {
        const oracle::Answer a =
            oracle::CountBullsCows(in.Value(game.AllVariants), game.CurrentVariant);
        engine.FilterVariants(game.CurrentVariant, a.bulls, a.cows);
        game.FilterVariants(game.CurrentVariant, a.bulls, a.cows);
        break;
      }
      default: {
        const int style = static_cast<std::int8_t>(in.Byte());
        const std::int32_t n = game.Variants[0];
        bool rows = true;
        for (std::int32_t i = 1; i <= n; ++i) rows = rows && HasRows(game.Variants[i]);
        const bool nothing_to_choose = n == 0 || (style == 2 && !rows);
        const bulls::TVariantList list = engine.Variants;
        const std::array<std::int32_t, 40> table = engine.DigitPositionCounts;
        const bulls::Number proposal = engine.CurrentVariant;
        const std::size_t draws = engine_draws.asked.size();
        engine.ChooseVariant(static_cast<bulls::Style>(style));
        if (nothing_to_choose) {
          if (engine.CurrentVariant != proposal) Fail("no choice, yet a new proposal", step);
          if (engine.DigitPositionCounts != table) Fail("no choice, yet a new digit table", step);
          if (engine.Variants != list) Fail("a choice changed the list", step);
          if (engine_draws.asked.size() != draws) Fail("no choice, yet a draw", step);
        } else {
          game.ChooseVariant(style);
        }
        break;
      }
    }
    if (engine.Variants != game.Variants) Fail("the lists differ", step);
    if (engine.CurrentVariant != game.CurrentVariant) Fail("the proposals differ", step);
    if (engine.DigitPositionCounts != game.DigitPositionCounts) Fail("the tables differ", step);
    if (engine_draws.asked != oracle_draws.asked) Fail("the draws asked for differ", step);
  }
  return 0;
}
