#include "engine.h"

#include <chrono>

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
  const Digits d = SplitDigits(n);
  if (d[0] == d[1] || d[0] == d[2] || d[0] == d[3] || d[1] == d[2] || d[1] == d[3] ||
      d[2] == d[3]) {
    return false;
  }
  return n <= 9998;
}

std::string FormatNumber(Number n) {
  if (n >= 1000) return std::to_string(n);
  return "0" + std::to_string(n);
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

// xoshiro256** seeded through splitmix64.
RandomGenerator::RandomGenerator() { SeedFromClock(); }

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

void RandomGenerator::SetDrawSource(DrawSource source) { source_ = std::move(source); }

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
  if (source_) return source_(m);
  return UniformBelow<std::uint32_t>(m, [this] { return static_cast<std::uint32_t>(NextRaw() >> 32); });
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
}

void Engine::ResetVariants() {
  Variants = AllVariants;
  Variants[0] = kVariantCount;
}

void Engine::FilterVariants(Number guess, std::int32_t bulls, std::int32_t cows) {
  const std::int32_t n = Variants[0];
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const BullsCows s = CountBullsCows(Variants[i], guess);
    if (s.bulls == bulls && s.cows == cows) Variants[++k] = Variants[i];
  }
  Variants[0] = k;
}

void Engine::ClearDigitPositions() { DigitPositionCounts.fill(0); }

void Engine::CountDigitPositions() {
  for (std::int32_t i = 1; i <= Variants[0]; ++i) {
    const Digits d = SplitDigits(Variants[i]);
    for (int p = 0; p < 4; ++p) ++DigitPositionCounts[d[p] * 4 + p];
  }
}

void Engine::ChooseVariant(Style style) {
  Number proposal = CurrentVariant;
  if (style == Style::InOrder) {
    proposal = Variants[1];
  } else if (style == Style::AtRandom) {
    proposal = Variants[Random.Draw(Variants[0]) + 1];
  } else if (style == Style::Smart) {
    ClearDigitPositions();
    CountDigitPositions();
    std::int32_t best = 0;
    TVariantList ties;
    ties[0] = 0;
    const std::int32_t n = Variants[0];
    std::array<std::int32_t, kVariantCount> scores{};
    for (std::int32_t i = 1; i <= n; ++i) {
      const Digits d = SplitDigits(Variants[i]);
      const std::int32_t score = DigitPositionCounts[d[0] * 4 + 0] +
                                 DigitPositionCounts[d[1] * 4 + 1] +
                                 DigitPositionCounts[d[2] * 4 + 2] + DigitPositionCounts[d[3] * 4 + 3];
      scores[i - 1] = score;
      if (score > best) best = score;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      if (scores[i - 1] == best) ties[++ties[0]] = Variants[i];
    }
    proposal = ties[Random.Draw(ties[0]) + 1];
  }
  CurrentVariant = proposal;
}

StyleMeasurement Engine::MeasureStyle(Style style, int repeats,
                                      const std::function<void(int)>& after_secret) {
  StyleMeasurement m;
  m.style = style;
  m.repeats = repeats;
  for (int s = 1; s <= kVariantCount; ++s) {
    const Number secret = AllVariants[s];
    for (int r = 0; r < repeats; ++r) {
      KompMoves = 0;
      ResetVariants();
      ChooseVariant(style);
      do {
        const BullsCows a = CountBullsCows(secret, CurrentVariant);
        FilterVariants(CurrentVariant, a.bulls, a.cows);
        ++KompMoves;
        ChooseVariant(style);
      } while (Variants[0] != 1);
      ++m.games_by_questions[KompMoves];
      if (KompMoves > m.max_questions) m.max_questions = KompMoves;
      m.total += KompMoves;
    }
    if (after_secret) after_secret(s);
  }
  m.games = kVariantCount * repeats;
  m.average = static_cast<double>(m.total) / static_cast<double>(m.games);
  return m;
}

}  // namespace bulls
