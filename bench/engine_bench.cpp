// The engine beside the plain step-by-step player of the tests, on the same draws: the whole
// style measurement as the "тест" page runs it, and the single steps a game makes. After the
// runs it prints how many times faster the engine was than the plain player.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/engine.h"
#include "support/allocation_counter.h"
#include "support/oracle.h"
#include "tables_p.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

void Measure(benchmark::State& state, bool plain) {
  const int style = static_cast<int>(state.range(0));
  const int repeats = static_cast<int>(state.range(1));
  bulls::Engine engine;
  engine.BuildAllVariants();
  engine.Random.Seed(kSeed);
  bulls::RandomGenerator generator;
  generator.Seed(kSeed);
  oracle::Game game([&generator](std::int32_t m) { return generator.Draw(m); });
  game.BuildAllVariants();
  std::int64_t first_total = -1;
  long long allocated = 0;
  for (auto _ : state) {
    const long long before = bulls::testing::AllocationsSoFar();
    std::int64_t total = plain
                             ? game.Measure(style, repeats).total
                             : engine.MeasureStyle(static_cast<bulls::Style>(style), repeats).total;
    allocated += bulls::testing::AllocationsSoFar() - before;
    if (first_total < 0) first_total = total;
    benchmark::DoNotOptimize(total);
  }
  state.counters["games"] = 5040.0 * repeats;
  // The first run of each starts from the same seed: engine and plain player must agree here.
  state.counters["average"] = static_cast<double>(first_total) / (5040.0 * repeats);
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}

void EngineMeasure(benchmark::State& state) {
  Measure(state, false);
}
void OracleMeasure(benchmark::State& state) {
  Measure(state, true);
}

BENCHMARK(EngineMeasure)
    ->ArgNames({"style", "repeats"})
    ->Args({2, 10})
    ->Args({1, 10})
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OracleMeasure)
    ->ArgNames({"style", "repeats"})
    ->Args({2, 10})
    ->Args({1, 10})
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One smart proposal on the full list, the costliest single step of a game on the page.
void SmartOnFullList(benchmark::State& state, bool plain) {
  bulls::Engine engine;
  engine.BuildAllVariants();
  engine.ResetVariants();
  bulls::RandomGenerator generator;
  oracle::Game game([&generator](std::int32_t m) { return generator.Draw(m); });
  game.BuildAllVariants();
  game.ResetVariants();
  for (auto _ : state) {
    if (plain) {
      game.ChooseVariant(2);
    } else {
      engine.ChooseVariant(bulls::Style::Smart);
    }
    auto chosen = engine.CurrentVariant + game.CurrentVariant;
    benchmark::DoNotOptimize(chosen);
  }
}
void EngineSmartOnFullList(benchmark::State& state) {
  SmartOnFullList(state, false);
}
void OracleSmartOnFullList(benchmark::State& state) {
  SmartOnFullList(state, true);
}
BENCHMARK(EngineSmartOnFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(OracleSmartOnFullList)->Unit(benchmark::kMicrosecond);

// One answer applied to the full list.
void FilterFullList(benchmark::State& state, bool plain) {
  bulls::Engine engine;
  engine.BuildAllVariants();
  oracle::Game game([](std::int32_t) { return 0; });
  game.BuildAllVariants();
  for (auto _ : state) {
    if (plain) {
      game.ResetVariants();
      game.FilterVariants(5784, 0, 1);
    } else {
      engine.ResetVariants();
      engine.FilterVariants(5784, 0, 1);
    }
    auto first = engine.Variants[0] + game.Variants[0];
    benchmark::DoNotOptimize(first);
  }
}
void EngineFilterFullList(benchmark::State& state) {
  FilterFullList(state, false);
}
void OracleFilterFullList(benchmark::State& state) {
  FilterFullList(state, true);
}
BENCHMARK(EngineFilterFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(OracleFilterFullList)->Unit(benchmark::kMicrosecond);

// The tables the engine builds at start-up, and their size.
void BuildTables(benchmark::State& state) {
  static bulls::detail::Tables tables;
  for (auto _ : state) {
    bulls::detail::BuildTables(tables);
    bulls::detail::Tables* built = &tables;
    benchmark::DoNotOptimize(built);
  }
  state.counters["bytes"] = sizeof(bulls::detail::Tables);
}
BENCHMARK(BuildTables)->Unit(benchmark::kMicrosecond);

// Google Benchmark 1.8 replaced a run's error flag by its skip state; both releases are in use.
template <typename R>
bool Failed(const R& run) {
  if constexpr (requires { run.skipped; }) {
    return static_cast<bool>(run.skipped);
  } else {
    return run.error_occurred;
  }
}

// Remembers each run's time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that the figures can be copied from a file.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !Failed(run)) {
        std::string name = run.benchmark_name();
        name = name.substr(0, name.find("/iterations:"));
        times_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\nplain player / engine, same draws:\n");
    for (const auto& [name, time] : times_) {
      if (name.rfind("Oracle", 0) != 0) continue;
      const auto engine = times_.find("Engine" + name.substr(6));
      if (engine == times_.end() || engine->second <= 0) continue;
      std::printf("  %-32s %7.1fx\n", name.substr(6).c_str(), time / engine->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
