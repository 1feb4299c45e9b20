/*
 * Narrows a list of four-digit candidates by the answers given and picks the next guess from what
 * remains. BuildAllVariants must run once, then ResetVariants starts a game, after which
 * ChooseVariant proposes and FilterVariants drops the candidates that contradict the answer, turn
 * by turn. These steps share Variants, whose cell 0 bounds each loop over it. The scoring
 * functions are stateless, and the styles that draw go through RandomGenerator, so the same seed
 * and the same calls replay the same game.
 */
#include "engine/engine.h"

#include <algorithm>
#include <chrono>

#include "smart_p.h"
#include "tables_p.h"

namespace bulls {

std::string_view StyleName(Style style) {
  switch (style) {
    case Style::InOrder:
      return "по порядку";
    case Style::AtRandom:
      return "наугад";
    case Style::Smart:
      return "интеллектуально";
  }
  return {};
}

Digits SplitDigits(Number n) {
  Digits d{};
  d[0] = n / 1000;
  std::int32_t r = n - 1000 * d[0];
  d[1] = r / 100;
  r = r - 100 * d[1];
  d[2] = r / 10;
  d[3] = r - 10 * d[2];
  return d;
}

bool NumberIsValid(Number n) {
  // A negative value has no four-digit form, whatever its parts.
  if (n < 0) return false;
  const Digits d = SplitDigits(n);
  if (d[0] == d[1] || d[0] == d[2] || d[0] == d[3] || d[1] == d[2] || d[1] == d[3] ||
      d[2] == d[3]) {
    return false;
  }
  // The upper bound matters for longer values: 12345 splits into 12, 3, 4 and 5, which all differ,
  // and is turned away only here.
  return n <= 9998;
}

std::string FormatNumber(Number n) {
  if (n >= 1000) return std::to_string(n);
  // Built in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "0" + std::to_string(n).
  std::string text = std::to_string(n);
  text.insert(text.begin(), '0');
  return text;
}

BullsCows CountBullsCows(Number a, Number b) {
  const Digits x = SplitDigits(a);
  const Digits y = SplitDigits(b);
  BullsCows r;
  for (int p = 0; p < 4; ++p) {
    if (x[p] == y[p]) ++r.bulls;
  }
  if (x[0] == y[1] || x[0] == y[2] || x[0] == y[3]) ++r.cows;
  if (x[1] == y[0] || x[1] == y[2] || x[1] == y[3]) ++r.cows;
  if (x[2] == y[1] || x[2] == y[0] || x[2] == y[3]) ++r.cows;
  if (x[3] == y[1] || x[3] == y[2] || x[3] == y[0]) ++r.cows;
  return r;
}

// 3 bulls with 1 cow passes, though no two valid numbers score so; filtering on it after a valid
// guess leaves no valid candidate.
bool AnswerIsValid(std::int32_t bulls, std::int32_t cows) {
  // Each count is within 0..4 before they are added, so the sum cannot overflow.
  return bulls >= 0 && bulls <= 4 && cows >= 0 && cows <= 4 && bulls + cows <= 4;
}

// xoshiro256** seeded through splitmix64.
RandomGenerator::RandomGenerator() {
  SeedFromClock();
}

// Spreads one seed over four state words. The mixing is one-to-one and its four inputs differ, so
// even seed 0 cannot give the all-zero state, from which the generator would yield only zeros.
void RandomGenerator::Seed(std::uint64_t seed) {
  for (auto& s : state_) {
    seed += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    s = z ^ (z >> 31);
  }
}

void RandomGenerator::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandomGenerator::SetDrawSource(DrawSource source) {
  source_ = std::move(source);
}

std::uint64_t RandomGenerator::NextRaw() {
  auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

std::int32_t RandomGenerator::Draw(std::int32_t m) {
  // The source's value is returned unchecked, so it must lie in 0..m-1: ChooseVariant turns it
  // into a cell index.
  if (source_) return source_(m);
  // Takes the upper half of each raw word. For m = 5040, 2^32 leaves remainder 256, so words 0 to
  // 255 are drawn again.
  return UniformBelow<std::uint32_t>(
      m, [this] { return static_cast<std::uint32_t>(NextRaw() >> 32); });
}

std::int32_t StyleMeasurement::GamesOverTen() const {
  std::int32_t n = 0;
  for (std::int32_t q = 11; q <= max_questions; ++q) n += games_by_questions[q];
  return n;
}

void Engine::BuildAllVariants() {
  int i = 1;
  for (Number v = 123; v <= 9876; ++v) {
    if (NumberIsValid(v)) AllVariants[i++] = v;
  }
  // The scoring tables are built here, at start-up, rather than in the middle of a first game.
  (void)detail::GetTables();
}

void Engine::ResetVariants() {
  Variants = AllVariants;
  // BuildAllVariants fills only cells 1 and up of the master list, so the count has to be written
  // after the copy.
  Variants[0] = kVariantCount;
}

namespace {
bool FourDigitValue(Number v) {
  return v >= 0 && v <= 9999;
}
}  // namespace

void Engine::FilterVariants(Number guess, std::int32_t bulls, std::int32_t cows) {
  const detail::Tables& t = detail::GetTables();
  const std::int32_t n = Variants[0];
  std::int32_t k = 0;
  if (!FourDigitValue(guess) || t.index_of[static_cast<std::size_t>(guess)] < 0) {
    for (std::int32_t i = 1; i <= n; ++i) {
      // The candidate goes first because scoring is not symmetric once a digit repeats. Writing in
      // place is sound since k + 1 never passes i.
      const BullsCows s = CountBullsCows(Variants[i], guess);
      if (s.bulls == bulls && s.cows == cows) Variants[++k] = Variants[i];
    }
    Variants[0] = k;
    return;
  }
  // Between two valid numbers both counts lie in 0..4; other answers keep nothing valid.
  const bool possible = bulls >= 0 && bulls <= 4 && cows >= 0 && cows <= 4;
  // The range test comes before the addition, so huge counts cannot overflow; -1 matches no number
  // of shared digits.
  const int shared = possible ? bulls + cows : -1;
  const std::uint32_t guess_code = t.code_of[static_cast<std::size_t>(guess)];
  const std::uint32_t guess_mask =
      t.mask[static_cast<std::size_t>(t.index_of[static_cast<std::size_t>(guess)])];
  Number dropped = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const Number v = Variants[i];
    const int at = FourDigitValue(v) ? t.index_of[static_cast<std::size_t>(v)] : -1;
    bool keep;
    if (at >= 0) {
      const auto idx = static_cast<std::size_t>(at);
      // Equal bulls and equal shared digits imply equal cows. 0123 against 0132 has 2 bulls and 4
      // shared digits, hence 2 cows.
      keep = detail::Bulls(t.code[idx], guess_code) == bulls &&
             t.ones[t.mask[idx] & guess_mask] == shared;
    } else {
      // Repeated digits score by the rule itself.
      const BullsCows s = CountBullsCows(v, guess);
      keep = s.bulls == bulls && s.cows == cows;
    }
    // Compacting without a branch: a dropped candidate goes to a cell of no use, so the cells
    // above the count keep what they held. Cell k + 1 has been read already (k < i).
    Number* const to = keep ? &Variants[static_cast<std::size_t>(k + 1)] : &dropped;
    *to = v;
    k += keep ? 1 : 0;
  }
  Variants[0] = k;
}

void Engine::ClearDigitPositions() {
  DigitPositionCounts.fill(0);
}

void Engine::CountDigitPositions() {
  for (std::int32_t i = 1; i <= Variants[0]; ++i) {
    if (!FourDigitValue(Variants[i])) continue;
    const Digits d = SplitDigits(Variants[i]);
    // Candidate 0123 adds one to cells 0, 5, 10 and 15.
    for (int p = 0; p < 4; ++p) ++DigitPositionCounts[d[p] * 4 + p];
  }
}

void Engine::ChooseVariant(Style style) {
  const std::int32_t n = Variants[0];
  if (n < 1) return;
  switch (style) {
    case Style::InOrder:
      CurrentVariant = Variants[1];
      return;
    case Style::AtRandom:
      // The draw is 0..n-1; adding 1 steps over the count in cell 0.
      CurrentVariant = Variants[Random.Draw(n) + 1];
      return;
    case Style::Smart: {
      const Number* const list = Variants.data() + 1;
      // Values index code_of directly, so the whole list is checked before any lookup.
      if (!std::all_of(list, list + n, FourDigitValue)) return;
      const detail::Tables& t = detail::GetTables();
      detail::PlaceCounts counts;
      CurrentVariant = detail::SmartProposal(
          list, n,
          [&t](Number v) -> std::uint32_t { return t.code_of[static_cast<std::size_t>(v)]; },
          Random, counts);
      // Copies the counts with the indices swapped, place first there and digit first here:
      // counts[2][7] lands in cell 30. Every cell is overwritten, so no clearing is needed
      // beforehand.
      for (int d = 0; d < 10; ++d) {
        for (int p = 0; p < 4; ++p)
          DigitPositionCounts[static_cast<std::size_t>(d * 4 + p)] =
              counts[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)];
      }
      return;
    }
  }
}

}  // namespace bulls
