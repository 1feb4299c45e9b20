/*
 * Plays the guessing game by elimination over a list whose slot 0 holds the live count and whose
 * numbers start at slot 1. AllVariants must be built before ResetVariants copies it; after that
 * each question is a proposal, a score and a filter pass over Variants. Measure repeats that cycle
 * for every possible secret and tallies the questions.
 */
#include "support/oracle.h"

namespace oracle {

std::array<std::int32_t, 4> SplitDigits(Number n) {
  const std::int32_t thousands = n / 1000;
  std::int32_t r = n - 1000 * thousands;
  const std::int32_t hundreds = r / 100;
  r = r - 100 * hundreds;
  const std::int32_t tens = r / 10;
  const std::int32_t units = r - 10 * tens;
  return {thousands, hundreds, tens, units};
}

bool NumberIsValid(Number n) {
  if (n < 0) return false;
  const auto [t, h, e, u] = SplitDigits(n);
  if (t == h || t == e || t == u || h == e || h == u || e == u) return false;
  // Needed besides the digit test: 10234 splits into 10, 2, 3 and 4, which all differ.
  if (n > 9998) return false;
  return true;
}

// 1234 against 1325: the 1 is a bull, the 2 and the 3 are a cow each, so 1 bull and 2 cows. If b
// repeats a digit, one position of a can score both a bull and a cow.
Answer CountBullsCows(Number a, Number b) {
  const auto [a0, a1, a2, a3] = SplitDigits(a);
  const auto [b0, b1, b2, b3] = SplitDigits(b);
  Answer r;
  if (a0 == b0) r.bulls += 1;
  if (a1 == b1) r.bulls += 1;
  if (a2 == b2) r.bulls += 1;
  if (a3 == b3) r.bulls += 1;
  // One cow at most per position of a, however many digits of b it matches.
  if (a0 == b1 || a0 == b2 || a0 == b3) r.cows += 1;
  if (a1 == b0 || a1 == b2 || a1 == b3) r.cows += 1;
  if (a2 == b1 || a2 == b0 || a2 == b3) r.cows += 1;
  if (a3 == b1 || a3 == b2 || a3 == b0) r.cows += 1;
  return r;
}

void Game::BuildAllVariants() {
  std::int32_t i = 1;
  for (Number v = 123; v <= 9876; ++v) {
    if (NumberIsValid(v)) {
      AllVariants[i] = v;
      i = i + 1;
    }
  }
}

void Game::ResetVariants() {
  for (int c = 0; c <= bulls::kVariantCount; ++c) Variants[c] = AllVariants[c];
  Variants[0] = 5040;
}

// Compacts the list in place: k never passes i, so no unread candidate is overwritten and the
// order is kept. Slots past the new count keep old numbers.
void Game::FilterVariants(Number guess, std::int32_t bulls, std::int32_t cows) {
  const std::int32_t n = Variants[0];
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const Answer s = CountBullsCows(Variants[i], guess);
    if (s.bulls == bulls && s.cows == cows) {
      k = k + 1;
      Variants[k] = Variants[i];
    }
  }
  Variants[0] = k;
}

void Game::ClearDigitPositions() {
  for (auto& entry : DigitPositionCounts) entry = 0;
}

void Game::CountDigitPositions() {
  for (std::int32_t i = 1; i <= Variants[0]; ++i) {
    const auto d = SplitDigits(Variants[i]);
    // Digit 7 in position 2 is counted at 7 * 4 + 2 = 30. The counts add up, so they must be
    // cleared beforehand.
    for (int p = 0; p < 4; ++p) DigitPositionCounts[d[p] * 4 + p] += 1;
  }
}

void Game::ChooseVariant(int style) {
  Number proposal = 0;
  bool chosen = false;
  if (style == 0) {
    proposal = Variants[1];
    chosen = true;
  }
  if (style == 1) {
    const std::int32_t r = draw_(Variants[0]);
    proposal = Variants[r + 1];
    chosen = true;
  }
  if (style == 2) {
    struct Entry {
      Number candidate;
      std::int32_t score;
    };
    std::array<Entry, bulls::kVariantCount> table;
    TVariantList ties;
    std::int32_t best;

    ties[0] = 0;
    ClearDigitPositions();
    CountDigitPositions();

    for (auto& e : table) e = Entry{0, 0};
    // Below any real score, as a candidate counts itself in all four positions.
    best = 0;

    std::int32_t recorded = 0;
    for (std::int32_t i = 1; i <= Variants[0]; ++i) {
      const auto [d0, d1, d2, d3] = SplitDigits(Variants[i]);
      const std::int32_t score = DigitPositionCounts[d0 * 4 + 0] + DigitPositionCounts[d1 * 4 + 1] +
                                 DigitPositionCounts[d2 * 4 + 2] + DigitPositionCounts[d3 * 4 + 3];
      table[recorded] = Entry{Variants[i], score};
      recorded = recorded + 1;
      if (score > best) best = score;
    }
    for (std::int32_t e = 0; e < recorded; ++e) {
      if (table[e].score == best) {
        ties[0] = ties[0] + 1;
        ties[ties[0]] = table[e].candidate;
      }
    }
    const std::int32_t r = draw_(ties[0]);
    proposal = ties[r + 1];
    chosen = true;
  }
  if (chosen) CurrentVariant = proposal;
}

Measurement Game::Measure(int style, int repeats, const std::function<void(int)>& after_secret) {
  Measurement m;
  for (int s = 1; s <= 5040; ++s) {
    const Number secret = AllVariants[s];
    for (int g = 0; g < repeats; ++g) {
      KompMoves = 0;
      ResetVariants();
      ChooseVariant(style);
      for (;;) {
        const Answer a = CountBullsCows(secret, CurrentVariant);
        FilterVariants(CurrentVariant, a.bulls, a.cows);
        KompMoves = KompMoves + 1;
        // Made before the end is tested, so even a sole remaining candidate costs a draw in styles
        // 1 and 2. An engine fed the same draws must use them up alike.
        ChooseVariant(style);
        if (Variants[0] == 1) break;
      }
      m.games[KompMoves] += 1;
      m.total += KompMoves;
    }
    if (after_secret) after_secret(s);
  }
  m.average = static_cast<double>(m.total) / static_cast<double>(repeats * 5040);
  return m;
}

}  // namespace oracle
