// The style measurement: 5040 secrets, up to ten games each, on the GUI thread. It must give
// exactly what playing every game step by step gives (same proposals, same draws in the same
// order, same figures, same state afterwards), only much sooner. Three facts make that cheap:
// - the order style draws nothing, so each secret's game is the same every time, and all 5040
//   games together form one tree whose nodes are partitions of the list; walked once;
// - the first proposal of the other two styles is drawn from the full list, and the list it
//   leaves is narrowed with bitmaps, 64 candidates per machine word;
// - after that first answer every remaining candidate has the same smart score (the list is
//   as even as the full one, only relabelled), so the smart style's second proposal is a draw
//   over the whole list, exactly as in the random style.
// Only short lists are then walked candidate by candidate, the smart style by the very rule
// that ChooseVariant follows (smart_p.h).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/engine.h"
#include "smart_p.h"
#include "tables_p.h"

namespace bulls {
namespace {

using detail::Bitmap;
using detail::kWords;
using detail::Tables;

struct Score {
  int bulls;
  int shared;  // bulls + cows
};

Score ScoreOf(const Tables& t, int a, int b) {
  const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
  return {detail::Bulls(t.code[ia], t.code[ib]), t.ones[t.mask[ia] & t.mask[ib]]};
}

// Two bitmap words at a time, in the vector registers every x86-64 has.
using Words = std::uint64_t __attribute__((vector_size(16)));
constexpr int kStep = sizeof(Words) / sizeof(std::uint64_t);
static_assert(kWords % kStep == 0);

Words Load(const Bitmap& b, int w) {
  Words x;
  std::memcpy(&x, b.data() + w, sizeof x);
  return x;
}

// Bitwise "exactly k of the four have this bit": a four-input adder, then a compare.
struct ExactlyOfFour {
  explicit ExactlyOfFour(int k) {
    const std::uint64_t ones = ~std::uint64_t{0};
    for (int i = 0; i < kStep; ++i) {
      m0[i] = (k & 1) ? ones : 0;
      m1[i] = (k & 2) ? ones : 0;
      m2[i] = (k & 4) ? ones : 0;
    }
  }
  Words operator()(Words a, Words b, Words c, Words d) const {
    const Words s1 = a ^ b, c1 = a & b, s2 = c ^ d, c2 = c & d;
    const Words bit0 = s1 ^ s2, carry = s1 & s2;
    const Words t = c1 ^ c2;
    const Words bit1 = t ^ carry, bit2 = (c1 & c2) | (t & carry);
    return ~(bit0 ^ m0) & ~(bit1 ^ m1) & ~(bit2 ^ m2);
  }
  Words m0{}, m1{}, m2{};
};

// The candidates of `from` that give the answer `s` to the guess at index g.
void Narrow(const Tables& t, const Bitmap& from, int g, Score s, Bitmap& to) {
  const std::uint32_t code = t.code[static_cast<std::size_t>(g)];
  const auto d0 = code >> 12, d1 = (code >> 8) & 15, d2 = (code >> 4) & 15, d3 = code & 15;
  const Bitmap &p0 = t.at_place[0][d0], &p1 = t.at_place[1][d1], &p2 = t.at_place[2][d2],
               &p3 = t.at_place[3][d3];
  const Bitmap &h0 = t.holding[d0], &h1 = t.holding[d1], &h2 = t.holding[d2], &h3 = t.holding[d3];
  const ExactlyOfFour bulls(s.bulls), shared(s.shared);
  for (int w = 0; w < kWords; w += kStep) {
    const Words x = Load(from, w) & bulls(Load(p0, w), Load(p1, w), Load(p2, w), Load(p3, w)) &
                    shared(Load(h0, w), Load(h1, w), Load(h2, w), Load(h3, w));
    std::memcpy(to.data() + w, &x, sizeof x);
  }
}

// The index of the r-th candidate (from 0) of a bitmap list.
int Select(const Bitmap& b, int r) {
  std::size_t w = 0;
  for (;; ++w) {
    const int c = std::popcount(b[w]);
    if (r < c) break;
    r -= c;
  }
  std::uint64_t x = b[w];
  for (; r > 0; --r) x &= x - 1;
  return static_cast<int>(w) * 64 + std::countr_zero(x);
}

int Extract(const Bitmap& b, std::uint16_t* out) {
  int n = 0;
  for (int w = 0; w < kWords; ++w) {
    for (std::uint64_t x = b[static_cast<std::size_t>(w)]; x != 0; x &= x - 1) {
      out[n++] = static_cast<std::uint16_t>(w * 64 + std::countr_zero(x));
    }
  }
  return n;
}

// FilterVariants over a short list of indices, in place.
int Narrow(const Tables& t, std::uint16_t* list, int n, int g, Score s) {
  const std::uint32_t code = t.code[static_cast<std::size_t>(g)];
  const std::uint32_t mask = t.mask[static_cast<std::size_t>(g)];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint16_t c = list[i];
    // Both tests always made, and no branch on their outcome.
    const int keep = static_cast<int>(detail::Bulls(t.code[c], code) == s.bulls) &
                     static_cast<int>(t.ones[t.mask[c] & mask] == s.shared);
    list[k] = c;
    k += keep;
  }
  return k;
}

// One game of the random or the smart style against the secret at index `secret`; returns its
// number of questions. Consumes the draws that step-by-step play consumes, in the same order.
int PlayDrawing(const Tables& t, Style style, int secret, RandomGenerator& random) {
  // On the full list both styles draw over all 5040 (in the smart one they all tie).
  const int first = random.Draw(kVariantCount);
  if (first == secret) {
    random.Draw(1);  // the proposal from the secret alone
    return 1;
  }
  const Score a1 = ScoreOf(t, secret, first);
  Bitmap after_first;
  Narrow(t, t.all, first, a1, after_first);
  const int n1 = t.answer_size[static_cast<std::size_t>(a1.bulls)]
                              [static_cast<std::size_t>(a1.shared - a1.bulls)];
  // Every candidate left scores alike in the smart style too: a draw over the whole list.
  const int second = Select(after_first, random.Draw(n1));
  const Score a2 = ScoreOf(t, secret, second);
  Bitmap after_second;
  Narrow(t, after_first, second, a2, after_second);
  std::array<std::uint16_t, kVariantCount> list;
  int n = Extract(after_second, list.data());
  int questions = 2;
  while (n != 1) {
    detail::PlaceCounts counts;
    const int proposal =
        style == Style::AtRandom
            ? list[static_cast<std::size_t>(random.Draw(n))]
            : detail::SmartProposal(
                  list.data(), n, [&t](std::uint16_t i) -> std::uint32_t { return t.code[i]; },
                  random, counts);
    n = Narrow(t, list.data(), n, proposal, ScoreOf(t, secret, proposal));
    ++questions;
  }
  random.Draw(1);
  return questions;
}

// The number of questions of the order style's game for every secret (by index): the games
// share their beginnings, so each node of the game tree is narrowed once for all its secrets.
void InOrderQuestions(const Tables& t, std::array<std::int32_t, kVariantCount>& questions) {
  std::array<std::uint16_t, kVariantCount> order, sorted;
  std::array<std::uint8_t, kVariantCount> key;
  for (int i = 0; i < kVariantCount; ++i)
    order[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i);
  struct Node {
    int begin, end, depth;
  };
  // Each level leaves at most 13 lists of two or more; no game is anywhere near 40 deep.
  std::array<Node, 14 * 40> stack;
  std::size_t top = 0;
  stack[top++] = {0, kVariantCount, 0};
  while (top > 0) {
    const Node node = stack[--top];
    const int proposal =
        order[static_cast<std::size_t>(node.begin)];  // the smallest: lists stay ascending
    std::array<int, 25> count{};
    for (int i = node.begin; i < node.end; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const Score s = ScoreOf(t, order[at], proposal);
      key[at] = static_cast<std::uint8_t>(s.bulls * 5 + s.shared - s.bulls);
      ++count[key[at]];
    }
    std::array<int, 25> start{};
    for (int k = 0, at = node.begin; k < 25; ++k) {
      start[static_cast<std::size_t>(k)] = at;
      at += count[static_cast<std::size_t>(k)];
    }
    std::array<int, 25> next = start;
    for (int i = node.begin; i < node.end; ++i) {
      const auto at = static_cast<std::size_t>(i);
      sorted[static_cast<std::size_t>(next[key[at]]++)] = order[at];
    }
    std::copy(sorted.begin() + node.begin, sorted.begin() + node.end, order.begin() + node.begin);
    for (std::size_t k = 0; k < 25; ++k) {
      if (count[k] == 1) {
        questions[order[static_cast<std::size_t>(start[k])]] = node.depth + 1;
      } else if (count[k] > 1) {
        stack[top++] = {start[k], start[k] + count[k], node.depth + 1};
      }
    }
  }
}

}  // namespace

StyleMeasurement Engine::MeasureStyle(Style style, int repeats,
                                      const std::function<void(int)>& after_secret) {
  StyleMeasurement m;
  m.style = style;
  m.repeats = repeats;
  const Tables& t = detail::GetTables();
  const bool known_style =
      style == Style::InOrder || style == Style::AtRandom || style == Style::Smart;
  const bool master_list = std::equal(t.number.begin(), t.number.end(), AllVariants.begin() + 1);
  if (!known_style || repeats < 1 || repeats > kMaxRepeats || !master_list) {
    m.refused = true;
    return m;
  }
  auto record = [&m](std::int32_t questions, int games) {
    m.games_by_questions[static_cast<std::size_t>(questions)] += games;
    m.max_questions = std::max(m.max_questions, questions);
    m.total += static_cast<std::int64_t>(questions) * games;
  };

  std::array<std::int32_t, kVariantCount> in_order{};
  if (style == Style::InOrder) InOrderQuestions(t, in_order);
  for (int s = 1; s <= kVariantCount; ++s) {
    const int index = s - 1;
    const Number secret = t.number[static_cast<std::size_t>(index)];
    if (style == Style::InOrder) {
      KompMoves = in_order[static_cast<std::size_t>(index)];
      record(KompMoves, repeats);
    } else {
      for (int r = 0; r < repeats; ++r) {
        KompMoves = PlayDrawing(t, style, index, Random);
        record(KompMoves, 1);
      }
    }
    // What the secret's last game left: the secret alone, proposed from itself.
    Variants[0] = 1;
    Variants[1] = secret;
    CurrentVariant = secret;
    if (style == Style::Smart) {
      DigitPositionCounts.fill(0);
      const Digits d = SplitDigits(secret);
      for (int p = 0; p < 4; ++p)
        DigitPositionCounts[static_cast<std::size_t>(d[static_cast<std::size_t>(p)] * 4 + p)] = 1;
    }
    if (after_secret) after_secret(s);
  }
  m.games = kVariantCount * repeats;
  m.average = static_cast<double>(m.total) / static_cast<double>(m.games);
  return m;
}

}  // namespace bulls
