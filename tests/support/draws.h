// Draw sources for the tests: a fixed list of answers, or a seeded stream that records what
// it was asked, so that two players can be fed identical draws and compared.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/engine.h"

namespace bulls::testing {

struct DrawLog {
  std::vector<std::int32_t> asked;  // the m of every draw, in order
  std::vector<std::int32_t> given;  // what each draw returned
};

// Returns `values` in order, then 0; records every draw in the log.
inline RandomGenerator::DrawSource FixedDraws(std::vector<std::int32_t> values,
                                              std::shared_ptr<DrawLog> log) {
  return [values = std::move(values), log, next = std::size_t{0}](std::int32_t m) mutable {
    const std::int32_t r = next < values.size() ? values[next] : 0;
    ++next;
    log->asked.push_back(m);
    log->given.push_back(r);
    return r;
  };
}

// Uniform draws from a generator of the standard library (independent of the engine's own).
inline RandomGenerator::DrawSource RecordedDraws(std::uint64_t seed, std::shared_ptr<DrawLog> log) {
  return [rng = std::mt19937_64(seed), log](std::int32_t m) mutable {
    const std::int32_t r = std::uniform_int_distribution<std::int32_t>(0, m - 1)(rng);
    log->asked.push_back(m);
    log->given.push_back(r);
    return r;
  };
}

}  // namespace bulls::testing
