// The measurement and the single steps of a game run without touching the heap.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "style_param.h"
#include "support/allocation_counter.h"

namespace bulls {
namespace {

class NoHeap : public ::testing::TestWithParam<Style> {};

TEST_P(NoHeap, MeasurementAndGameStepsAllocateNothing) {
  Engine engine;
  engine.BuildAllVariants();
  engine.Random.Seed(3);
  const long long before = bulls::testing::AllocationsSoFar();
  const StyleMeasurement m = engine.MeasureStyle(GetParam(), 2);
  engine.ResetVariants();
  engine.ChooseVariant(GetParam());
  engine.FilterVariants(engine.CurrentVariant, 0, 1);
  engine.ChooseVariant(GetParam());
  const long long allocated = bulls::testing::AllocationsSoFar() - before;
  EXPECT_EQ(allocated, 0);
  EXPECT_EQ(m.games, 2 * kVariantCount);
  // The counter sees allocations at all. A new-expression paired with its delete may be removed
  // by the compiler (clang does), so the probe calls the allocation function itself and keeps
  // the pointer where the compiler cannot follow it.
  const long long probe = bulls::testing::AllocationsSoFar();
  void* volatile p = ::operator new(sizeof(int));
  EXPECT_GT(bulls::testing::AllocationsSoFar(), probe);
  ::operator delete(p);
}

INSTANTIATE_TEST_SUITE_P(AllStyles, NoHeap, kAllStyles, StyleCaseName);

}  // namespace
}  // namespace bulls
