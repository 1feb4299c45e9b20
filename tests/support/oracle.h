// A plain, step-by-step version of the game's rules, kept beside the tests as the reference
// that the fast engine is compared with. It follows the rules literally and is slow on purpose:
// every score splits both numbers anew, every smart proposal clears its whole score table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/engine.h"

namespace oracle {

using bulls::Number;
using bulls::TVariantList;

struct Answer {
  std::int32_t bulls = 0;
  std::int32_t cows = 0;
  friend bool operator==(const Answer&, const Answer&) = default;
};

std::array<std::int32_t, 4> SplitDigits(Number n);
bool NumberIsValid(Number n);
Answer CountBullsCows(Number a, Number b);

// The draws come from the caller, so that the oracle and the engine can be fed the same ones.
using Draw = std::function<std::int32_t(std::int32_t m)>;

struct Measurement {
  std::int64_t total = 0;
  // games[q]: games that took q questions.
  std::array<std::int32_t, bulls::kVariantCount + 1> games{};
  double average = 0.0;
};

class Game {
 public:
  explicit Game(Draw draw) : draw_(std::move(draw)) {}

  TVariantList AllVariants{};
  TVariantList Variants{};
  Number CurrentVariant = 0;
  std::int32_t KompMoves = 0;
  std::array<std::int32_t, 40> DigitPositionCounts{};

  void BuildAllVariants();
  void ResetVariants();
  void FilterVariants(Number guess, std::int32_t bulls, std::int32_t cows);
  void ClearDigitPositions();
  void CountDigitPositions();
  void ChooseVariant(int style);

  // The test bench's run: every secret in ascending order, `repeats` games each.
  Measurement Measure(int style, int repeats, const std::function<void(int)>& after_secret = {});

 private:
  Draw draw_;
};

}  // namespace oracle
