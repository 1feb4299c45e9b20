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

// A secret or a guess, held by its value; 123 stands for 0123. The rules below take any 32-bit
// value and say what they make of it, though a game only ever hands them valid numbers.
using Number = std::int32_t;

inline constexpr int kVariantCount = 5040;

// The test bench plays each secret 1 to this many times.
inline constexpr int kMaxRepeats = 10;

// Cell 0 is the count n, 0 to 5040; cells 1..n hold the numbers in ascending order. The cells
// above n carry no meaning and nothing reads them.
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

// The four parts by division truncating toward zero. From 0 to 9999 they are the digits of the
// four-digit form; above, the thousands part takes the rest (12345 gives 12, 3, 4, 5); a negative
// value gives parts that are zero or negative (-123 gives 0, -1, -2, -3).
Digits SplitDigits(Number n);

// Valid: the value from 0 to 9998 and its four parts pairwise different: exactly the 5040
// numbers 0123 to 9876. No negative value is valid, whatever its parts (-123 gives 0, -1, -2, -3,
// all different): a typed "-123" is no secret's form, and the pages, which judge typed numbers by
// this alone, refuse it as any other invalid number.
bool NumberIsValid(Number n);

// The decimal form, with one "0" put in front of a value of 999 or less, so that 123 to 999 show
// with four digits (0123). Exactly one zero, whatever the length: 5 shows as "05" and -123 as
// "0-123"; only valid numbers are shown with it.
std::string FormatNumber(Number n);

// Bulls: the places where the parts of a and b are equal. Cows: the places of a whose part
// equals a part of b at one of the three other places, one cow at most per place of a, however
// many parts of b it matches. When neither number repeats a part (no valid number does) the
// result is symmetric and bulls + cows is the number of shared parts, at most 4. When one does,
// it is neither, as the rule is kept to the letter: 1000 against 0123 gives 0 bulls, 4 cows, but
// 0123 against 1000 gives 0 bulls, 2 cows; 0 against 0 gives 4 bulls, 4 cows.
BullsCows CountBullsCows(Number a, Number b);

// An answer a player may give: each count 0 to 4 and their sum at most 4. It says nothing about
// whether any candidate is left that has that answer.
bool AnswerIsValid(std::int32_t bulls, std::int32_t cows);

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
  // Nothing was played (see MeasureStyle): the figures below are all zero.
  bool refused = false;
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

  // Keeps the candidates of cells 1..count that, scored first against `guess`, give exactly
  // (bulls, cows), in their order, compacted from cell 1 in one pass. Any counts are taken: an
  // answer that no candidate gives leaves the list empty. Only kept candidates are written: the
  // cells above the new count keep what they held (up to the old count, the old list's own
  // cells); they carry no meaning, and nothing reads them.
  void FilterVariants(Number guess, std::int32_t bulls, std::int32_t cows);

  // Puts the next proposal from Variants into CurrentVariant. InOrder: the candidate of cell 1.
  // AtRandom: one drawn over the count. Smart: DigitPositionCounts is rebuilt from the list, each
  // candidate scores the sum over its four places of how many candidates have its digit there,
  // and the proposal is drawn among those with the best score, in list order. AtRandom and Smart
  // draw exactly once, even from a single candidate. Where there is nothing to choose from,
  // nothing changes and nothing is drawn: an empty list, a style that is none of the three, and
  // in Smart a list holding a value outside 0..9999, whose parts have no rows in the table.
  void ChooseVariant(Style style);

  void ClearDigitPositions();
  // Adds 1 to the entries (digit, place) of the four digits of every candidate; it adds to what
  // the table holds. A value outside 0..9999 has parts with no row and is left out.
  void CountDigitPositions();

  // Plays every secret of AllVariants in ascending order, `repeats` games each, as the test
  // bench does; after each secret calls `after_secret` with its number, 1 to 5040. Leaves the
  // state of the last game: Variants holds only 9876, CurrentVariant is 9876.
  // Refused, with `refused` set and nothing touched (no state, no draw, no call back), when
  // `repeats` is outside 1..kMaxRepeats, the style is none of the three, or AllVariants is not
  // the master list (before BuildAllVariants): such a run could not end or would mean nothing.
  StyleMeasurement MeasureStyle(Style style, int repeats,
                                const std::function<void(int)>& after_secret = {});
};

}  // namespace bulls
