// The smart style's rule, written once: ChooseVariant runs it over the values of Variants and
// the measurement over its short lists of indices into the master list. Only the reading of a
// candidate's digits differs, so the list and that reading are template parameters.
#pragma once

#include <array>
#include <cstdint>

#include "engine/engine.h"

namespace bulls::detail {

// counts[p][d]: how many candidates have digit d at place p. A row per nibble value, so that a
// packed digit indexes it without a check.
using PlaceCounts = std::array<std::array<std::int32_t, 16>, 4>;

// The proposal from list[0..n-1], n >= 1, whose digits `code` gives packed one per nibble
// (thousands in the top one). A candidate's score is the sum over its four places of how many
// candidates have its digit there; every candidate counts itself, so the best score is at least
// 4 and at least one candidate reaches it. The proposal is drawn, with exactly one draw, among
// the candidates with the best score in list order. `counts` receives the digit table.
template <typename Candidate, typename Code>
Candidate SmartProposal(const Candidate* list, std::int32_t n, Code code, RandomGenerator& random,
                        PlaceCounts& counts) {
  counts = {};
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t c = code(list[i]);
    ++counts[0][c >> 12];
    ++counts[1][(c >> 8) & 15];
    ++counts[2][(c >> 4) & 15];
    ++counts[3][c & 15];
  }
  // One pass: a better score starts the ties afresh, so they end up as the best score's, in
  // list order, as collecting them after the scoring would give.
  std::array<Candidate, kVariantCount> ties;
  std::int32_t tied = 0;
  std::int32_t best = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t c = code(list[i]);
    const std::int32_t score = counts[0][c >> 12] + counts[1][(c >> 8) & 15] +
                               counts[2][(c >> 4) & 15] + counts[3][c & 15];
    if (score > best) {
      best = score;
      tied = 0;
    }
    if (score == best) ties[static_cast<std::size_t>(tied++)] = list[i];
  }
  return ties[static_cast<std::size_t>(random.Draw(tied))];
}

}  // namespace bulls::detail
