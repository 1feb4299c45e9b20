// The game engine: numbers, the candidate lists, scoring, the three guessing styles and the
// measurement of a style over all secrets. No Qt here: the windows and bulls-bench both use it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace bulls {

// A secret or a guess, held by its value; 123 stands for 0123.
using Number = std::int32_t;

inline constexpr int kVariantCount = 5040;

// Cell 0 is the count n, cells 1..n the numbers in ascending order.
using TVariantList = std::array<std::int32_t, kVariantCount + 1>;

// Thousands, hundreds, tens, units.
using Digits = std::array<std::int32_t, 4>;

struct BullsCows {
  std::int32_t bulls = 0;
  std::int32_t cows = 0;
  friend bool operator==(const BullsCows&, const BullsCows&) = default;
};

// The index of the style in the style selectors.
enum class Style : int { InOrder = 0, AtRandom = 1, Smart = 2 };

// "по порядку", "наугад", "интеллектуально" (UTF-8).
std::string_view StyleName(Style style);

Digits SplitDigits(Number n);
bool NumberIsValid(Number n);
std::string FormatNumber(Number n);
BullsCows CountBullsCows(Number a, Number b);

// A uniform integer in [0, m) from uniform raw words, for 1 <= m <= the word's range. Plain
// modulo would favour the low residues; the lowest (range mod m) words are drawn again instead.
// A template so that the tests can run it over every 16-bit word.
template <typename Word, typename NextWord>
std::int32_t UniformBelow(std::int32_t m, NextWord&& next_word) {
  static_assert(std::is_unsigned_v<Word>);
  const Word range = static_cast<Word>(m);
  const Word limit = static_cast<Word>(static_cast<Word>(Word{0} - range) % range);
  for (;;) {
    const Word x = next_word();
    if (x >= limit) return static_cast<std::int32_t>(x % range);
  }
}

// The one random generator: uniform draws in [0, m) for m from 1 to 5040, without modulo bias.
// A test can replace the draws with a fixed sequence.
class RandomGenerator {
 public:
  using DrawSource = std::function<std::int32_t(std::int32_t m)>;

  RandomGenerator();  // seeded from the clock
  void Seed(std::uint64_t seed);
  void SeedFromClock();
  // Draws come from `source` from now on; an empty source gives the generator back its draws.
  void SetDrawSource(DrawSource source);
  std::int32_t Draw(std::int32_t m);

 private:
  std::uint64_t NextRaw();
  std::array<std::uint64_t, 4> state_{};
  DrawSource source_;
};

// How a style did over all 5040 secrets.
struct StyleMeasurement {
  Style style = Style::InOrder;
  int repeats = 1;
  std::int64_t total = 0;  // questions of all games
  std::int32_t games = 0;  // 5040 x repeats
  double average = 0.0;    // total / games
  // games_by_questions[q]: games that took exactly q questions (index 0 is never used).
  std::array<std::int32_t, kVariantCount + 1> games_by_questions{};
  // The largest q with a game, 0 before any game.
  std::int32_t max_questions = 0;
  // Games of more than 10 questions.
  std::int32_t GamesOverTen() const;
};

// The program-wide game state that the computer-guesses page and the test bench share.
class Engine {
 public:
  Engine() = default;

  TVariantList AllVariants{};
  TVariantList Variants{};
  Number CurrentVariant = 0;
  std::int32_t KompMoves = 0;
  // Row d (digit), column p (position): DigitPositionCounts[d * 4 + p].
  std::array<std::int32_t, 40> DigitPositionCounts{};
  // Time of day (fraction of a day) at which the current computer-guesses game began.
  double KompStartTime = 0.0;
  RandomGenerator Random;

  void BuildAllVariants();
  void ResetVariants();
  void FilterVariants(Number guess, std::int32_t bulls, std::int32_t cows);
  void ChooseVariant(Style style);
  void ClearDigitPositions();
  void CountDigitPositions();

  // Plays every secret of AllVariants in ascending order, `repeats` games each (1..10), as the
  // test bench does; after each secret calls `after_secret` with its number, 1 to 5040.
  // Leaves the state of the last game: Variants holds only 9876, CurrentVariant is 9876.
  StyleMeasurement MeasureStyle(Style style, int repeats,
                                const std::function<void(int)>& after_secret = {});
};

}  // namespace bulls
