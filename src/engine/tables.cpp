/*
 * Fills the lookup tables and hands out one shared copy, built on the first call. The order of the
 * steps matters: the packed codes come before the master list, which copies them, and the answer
 * sizes come last, since they read the list's codes and masks and the bit counts.
 */
#include <bit>

#include "tables_p.h"

namespace bulls::detail {

void BuildTables(Tables& t) {
  t = Tables{};
  for (int m = 0; m < 1024; ++m)
    t.ones[static_cast<std::size_t>(m)] =
        static_cast<std::uint8_t>(std::popcount(static_cast<std::uint64_t>(m)));
  for (int v = 0; v <= 9999; ++v) {
    const int d0 = v / 1000, d1 = v / 100 % 10, d2 = v / 10 % 10, d3 = v % 10;
    t.code_of[static_cast<std::size_t>(v)] =
        static_cast<std::uint16_t>(d0 << 12 | d1 << 8 | d2 << 4 | d3);
    t.index_of[static_cast<std::size_t>(v)] = -1;
  }
  int i = 0;
  for (int v = 123; v <= 9876; ++v) {
    if (!NumberIsValid(v)) continue;
    const Digits d = SplitDigits(v);
    const auto at = static_cast<std::size_t>(i);
    t.number[at] = v;
    t.code[at] = t.code_of[static_cast<std::size_t>(v)];
    t.index_of[static_cast<std::size_t>(v)] = static_cast<std::int16_t>(i);
    // Index i is bit i % 64 of word i / 64, so index 130 is bit 2 of word 2.
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    const auto word = static_cast<std::size_t>(i / 64);
    for (int p = 0; p < 4; ++p) {
      const auto digit = static_cast<std::size_t>(d[static_cast<std::size_t>(p)]);
      t.mask[at] = static_cast<std::uint16_t>(t.mask[at] | 1u << digit);
      t.at_place[static_cast<std::size_t>(p)][digit][word] |= bit;
      t.holding[digit][word] |= bit;
    }
    t.all[word] |= bit;
    ++i;
  }
  // Any guess will do: digit relabelling carries one guess's partition onto another's.
  const std::uint32_t guess = t.code[0];
  for (int c = 0; c < kVariantCount; ++c) {
    const int bulls = Bulls(t.code[static_cast<std::size_t>(c)], guess);
    // Shared digits are bulls and cows together: 0132 against 0123 shares 4 with 2 bulls, so it
    // counts under 2 bulls, 2 cows.
    const int shared = t.ones[t.mask[static_cast<std::size_t>(c)] & t.mask[0]];
    ++t.answer_size[static_cast<std::size_t>(bulls)][static_cast<std::size_t>(shared - bulls)];
  }
}

const Tables& GetTables() {
  static const Tables* const tables = [] {
    static Tables t;
    BuildTables(t);
    return &t;
  }();
  return *tables;
}

}  // namespace bulls::detail
