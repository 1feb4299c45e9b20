// The engine's number rules on any two 32-bit values (the input's first eight bytes,
// little-endian): SplitDigits, NumberIsValid and CountBullsCows must agree with the engine tests'
// oracle and with oracles written here from the rules' own words in another way (sign and
// magnitude), and on valid numbers with what the rules promise (symmetry, shared digits, no 3 bulls
// with 1 cow). Each input also scores a pair of valid numbers picked by its values, so that every
// run exercises the case the game actually plays.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "support/oracle.h"

namespace {

using Parts = std::array<std::int64_t, 4>;

// Division truncating toward zero gives every part the sign of n: split the magnitude, then put
// the sign back. Worked in 64 bits, so even the most negative value has a magnitude.
Parts ExpectedDigits(std::int32_t n) {
  const std::int64_t sign = n < 0 ? -1 : 1;
  const std::int64_t m = sign * std::int64_t{n};
  return {sign * (m / 1000), sign * (m / 100 % 10), sign * (m / 10 % 10), sign * (m % 10)};
}

// Invalid below zero, when any two of the four parts are equal, or above 9998.
bool ExpectedValid(std::int32_t n) {
  if (n < 0) return false;
  const Parts d = ExpectedDigits(n);
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (d[i] == d[j]) return false;
    }
  }
  return n <= 9998;
}

// Among 0..9999 the valid numbers are those whose four-digit form has four different digits
// (0123 to 9876).
bool FourDifferentDigits(std::int32_t magnitude) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", static_cast<int>(magnitude));
  if (std::strlen(text) != 4) return false;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (text[i] == text[j]) return false;
    }
  }
  return true;
}

// Bulls: equal parts at equal positions. Cows: positions of a whose part equals a part of b at
// some other position, each position counted once however many it matches.
bulls::BullsCows ExpectedScore(std::int32_t a, std::int32_t b) {
  const Parts x = ExpectedDigits(a);
  const Parts y = ExpectedDigits(b);
  bulls::BullsCows r;
  for (int p = 0; p < 4; ++p) {
    if (x[p] == y[p]) ++r.bulls;
    bool cow = false;
    for (int q = 0; q < 4; ++q) cow = cow || (q != p && x[p] == y[q]);
    if (cow) ++r.cows;
  }
  return r;
}

int SharedDigits(std::int32_t a, std::int32_t b) {
  const Parts x = ExpectedDigits(a);
  const Parts y = ExpectedDigits(b);
  int shared = 0;
  for (const std::int64_t d : x) {
    for (const std::int64_t e : y) shared += d == e ? 1 : 0;
  }
  return shared;
}

[[noreturn]] void Fail(const char* what, std::int32_t a, std::int32_t b) {
  std::fprintf(stderr, "%s (a = %d, b = %d)\n", what, static_cast<int>(a), static_cast<int>(b));
  std::abort();
}

void CheckNumber(std::int32_t n) {
  const bulls::Digits got = bulls::SplitDigits(n);
  const Parts want = ExpectedDigits(n);
  const auto plain = oracle::SplitDigits(n);
  for (int p = 0; p < 4; ++p) {
    if (got[p] != want[p]) Fail("SplitDigits differs from the truncating split", n, 0);
    if (got[p] != plain[p]) Fail("SplitDigits differs from the engine tests' oracle", n, 0);
  }
  const bool valid = bulls::NumberIsValid(n);
  if (valid != ExpectedValid(n)) Fail("NumberIsValid differs from the pair test", n, 0);
  if (valid != oracle::NumberIsValid(n)) Fail("NumberIsValid differs from the tests' oracle", n, 0);
  if (n >= 0 && n <= 9999 && valid != FourDifferentDigits(n)) {
    Fail("NumberIsValid differs from four different digits", n, 0);
  }
  if (n > 9999 && valid) Fail("NumberIsValid accepts a value above 9999", n, 0);
  if (n < 0 && valid) Fail("NumberIsValid accepts a negative value", n, 0);
}

void CheckScore(std::int32_t a, std::int32_t b) {
  const bulls::BullsCows got = bulls::CountBullsCows(a, b);
  if (!(got == ExpectedScore(a, b))) Fail("CountBullsCows differs from the rule", a, b);
  const oracle::Answer plain = oracle::CountBullsCows(a, b);
  if (got.bulls != plain.bulls || got.cows != plain.cows) {
    Fail("CountBullsCows differs from the engine tests' oracle", a, b);
  }
}

// What scoring promises between two valid numbers.
void CheckValidPair(std::int32_t a, std::int32_t b) {
  CheckScore(a, b);
  const bulls::BullsCows ab = bulls::CountBullsCows(a, b);
  if (!(ab == bulls::CountBullsCows(b, a))) Fail("scoring valid numbers is not symmetric", a, b);
  if (ab.bulls + ab.cows != SharedDigits(a, b)) Fail("bulls + cows is not the shared digits", a, b);
  if (ab.bulls == 3 && ab.cows == 1) Fail("3 bulls with 1 cow between valid numbers", a, b);
}

std::vector<std::int32_t>& ValidNumbers() {
  static std::vector<std::int32_t> numbers;
  return numbers;
}

}  // namespace

// Before fuzzing, the oracles must agree with the game's own examples of the rules.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  struct SplitExample {
    std::int32_t n;
    Parts parts;
  };
  const SplitExample splits[] = {{123, {0, 1, 2, 3}},
                                 {12345, {12, 3, 4, 5}},
                                 {-123, {0, -1, -2, -3}},
                                 {-1023, {-1, 0, -2, -3}}};
  for (const SplitExample& e : splits) {
    if (ExpectedDigits(e.n) != e.parts) Fail("the split oracle misreads an example", e.n, 0);
  }
  for (const std::int32_t n : {123, 5784, 8301, 9876}) {
    if (!ExpectedValid(n)) Fail("the validity oracle refuses a valid example", n, 0);
  }
  for (const std::int32_t n :
       {0, 122, 1123, 8908, 9877, 9998, 9999, 10012, 12345, -1, -100, -123, -9876}) {
    if (ExpectedValid(n)) Fail("the validity oracle accepts an invalid example", n, 0);
  }
  struct ScoreExample {
    std::int32_t a, b, bulls, cows;
  };
  const ScoreExample scores[] = {{8301, 1208, 1, 2}, {1208, 8301, 1, 2}, {5784, 5784, 4, 0},
                                 {123, 4567, 0, 0},  {123, 3210, 0, 4},  {1000, 123, 0, 4},
                                 {123, 1000, 0, 2},  {0, 0, 4, 4}};
  for (const ScoreExample& e : scores) {
    const bulls::BullsCows want{e.bulls, e.cows};
    if (!(ExpectedScore(e.a, e.b) == want)) Fail("the score oracle misreads an example", e.a, e.b);
  }
  for (std::int32_t n = 0; n <= 9999; ++n) {
    if (ExpectedValid(n)) ValidNumbers().push_back(n);
  }
  if (ValidNumbers().size() != bulls::kVariantCount || ValidNumbers().front() != 123 ||
      ValidNumbers().back() != 9876) {
    Fail("the validity oracle does not give the 5040 numbers 0123 to 9876", 0, 0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[8] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::memcpy(&a, bytes, sizeof a);
  std::memcpy(&b, bytes + sizeof a, sizeof b);

  CheckNumber(a);
  CheckNumber(b);
  CheckScore(a, b);
  CheckScore(b, a);
  if (bulls::NumberIsValid(a) && bulls::NumberIsValid(b)) CheckValidPair(a, b);

  const std::vector<std::int32_t>& valid = ValidNumbers();
  const auto pick = [&valid](std::int32_t v) {
    return valid[static_cast<std::uint32_t>(v) % valid.size()];
  };
  CheckValidPair(pick(a), pick(b));
  return 0;
}
