// A click on "Тест" holds the GUI thread for the whole run, so its length is what the user waits
// with the window frozen. The bare engine measurement beside it shows what the page adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "support/pages.h"
#include "ui/unit1/Unit1.h"
#include "widgets/gamelog.h"
#include "widgets/radiogroup.h"

namespace {

constexpr int kRepeats = 10;

void PageRun(benchmark::State& state) {
  const int style = static_cast<int>(state.range(0));
  TForm1 form;
  Form1 = &form;
  const uitest::FrameControls frame(form);
  const uitest::TestBenchControls page(form);
  if (!frame.Complete() || !page.Complete()) {
    state.SkipWithError("the page's controls were not found");
    return;
  }
  form.show();
  frame.tabs->setCurrentWidget(frame.benchTab);
  if (!QTest::qWaitForWindowExposed(&form)) {
    state.SkipWithError("the window was not shown");
    return;
  }
  page.style->SetItemIndex(style);
  page.repeats->setValue(kRepeats);
  for (auto _ : state) {
    QTest::mouseClick(page.run, Qt::LeftButton);
    state.PauseTiming();
    // A run appends 15 lines; "Очистить" keeps the log from growing across iterations.
    const QStringList lines = bulls::GameLog::Lines(page.log);
    const bool reported = lines.size() >= 16 && lines.last() == QString(95, u'-');
    QTest::mouseClick(page.clear, Qt::LeftButton);
    state.ResumeTiming();
    if (!reported) {
      state.SkipWithError("the run wrote no report");
      break;
    }
  }
  state.counters["games"] = benchmark::Counter(bulls::kVariantCount * kRepeats);
  Form1 = nullptr;
}

void EngineRun(benchmark::State& state) {
  const auto style = static_cast<bulls::Style>(state.range(0));
  bulls::Engine engine;
  engine.BuildAllVariants();
  for (auto _ : state) {
    bulls::StyleMeasurement m = engine.MeasureStyle(style, kRepeats, [](int) {});
    benchmark::DoNotOptimize(m.total);
  }
  state.counters["games"] = benchmark::Counter(bulls::kVariantCount * kRepeats);
}

BENCHMARK(PageRun)
    ->ArgName("style")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(EngineRun)
    ->ArgName("style")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
