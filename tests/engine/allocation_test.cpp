// The measurement and the single steps of a game run without touching the heap.
#include <gtest/gtest.h>

#include "engine/engine.h"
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
  // The counter sees allocations at all.
  const long long probe = bulls::testing::AllocationsSoFar();
  auto* p = new int(5);
  EXPECT_GT(bulls::testing::AllocationsSoFar(), probe);
  delete p;
}

INSTANTIATE_TEST_SUITE_P(AllStyles, NoHeap,
                         ::testing::Values(Style::InOrder, Style::AtRandom, Style::Smart));

}  // namespace
}  // namespace bulls
