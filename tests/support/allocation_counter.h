// Counts the heap allocations of the whole program (its operator new is replaced), so that a
// test or a benchmark can see whether a piece of work allocated.
#pragma once

namespace bulls::testing {

long long AllocationsSoFar();

}  // namespace bulls::testing
