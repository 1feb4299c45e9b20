// Precomputed facts about the 5040 valid numbers, built once, that let the engine score and
// narrow without dividing: digits packed one per nibble, digit sets as bit masks, and for each
// digit and place the set of numbers that have it, as bitmaps over the ascending master list.
#pragma once

#include <array>
#include <cstdint>

#include "engine/engine.h"

namespace bulls::detail {

inline constexpr int kWords = 80;  // 5040 bits, rounded up to whole 64-bit words (79) plus one

using Bitmap = std::array<std::uint64_t, kWords>;

struct Tables {
  // By index 0..5039 into the ascending list of valid numbers.
  std::array<Number, kVariantCount> number{};
  std::array<std::uint16_t, kVariantCount> code{};  // d0 << 12 | d1 << 8 | d2 << 4 | d3
  std::array<std::uint16_t, kVariantCount> mask{};  // bit d set for each digit d

  // By value 0..9999: the packed digits of any four-digit value, and its index (-1 if invalid).
  std::array<std::uint16_t, 10000> code_of{};
  std::array<std::int16_t, 10000> index_of{};

  // at_place[p][d]: numbers with digit d at place p; holding[d]: numbers with digit d anywhere.
  std::array<std::array<Bitmap, 10>, 4> at_place{};
  std::array<Bitmap, 10> holding{};
  Bitmap all{};

  // How many of the 5040 give each answer (bulls, cows) to any one valid guess; 0 if none.
  std::array<std::array<std::int32_t, 5>, 5> answer_size{};

  std::array<std::uint8_t, 1024> ones{};  // set bits of a 10-bit digit mask
};

void BuildTables(Tables& t);

// Built on first use (the engine's BuildAllVariants uses it, so at start-up).
const Tables& GetTables();

// Bulls and bulls + cows of two valid numbers from their packed digits and masks.
inline int Bulls(std::uint32_t code_a, std::uint32_t code_b) {
  std::uint32_t x = code_a ^ code_b;
  x |= x >> 1;
  x |= x >> 2;
  x &= 0x1111u;  // one bit per differing place
  return 4 - static_cast<int>(((x * 0x1111u) >> 12) & 0xFu);
}

}  // namespace bulls::detail
