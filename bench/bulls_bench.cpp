// bulls-bench: runs the style measurement of the "тест" page from the command line and prints
// its report as that page logs it, then the wall time of the run.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "text/texts.h"

namespace {

constexpr const char* kUsage =
    "usage: bulls-bench [--style 0|1|2] [--repeats 1..10] [--seed N]\n"
    "  --style    0 по порядку, 1 наугад, 2 интеллектуально (default 0)\n"
    "  --repeats  games per secret, 1 to 10 (default 1)\n"
    "  --seed     seed of the random generator, 0 to 2^64-1 (default: from the clock)\n";

struct Options {
  bulls::Style style = bulls::Style::InOrder;
  int repeats = 1;
  std::optional<std::uint64_t> seed;
};

template <typename T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    if (name == "--style") {
      const auto style = Parse<int>(value);
      if (!style || *style < 0 || *style > 2) return std::nullopt;
      options.style = static_cast<bulls::Style>(*style);
    } else if (name == "--repeats") {
      const auto repeats = Parse<int>(value);
      if (!repeats || *repeats < 1 || *repeats > 10) return std::nullopt;
      options.repeats = *repeats;
    } else if (name == "--seed") {
      const auto seed = Parse<std::uint64_t>(value);
      if (!seed) return std::nullopt;
      options.seed = *seed;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

void Print(const QStringList& lines) {
  for (const QString& line : lines) std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The texts follow the locale of the environment, as the page follows the desktop's.
  QLocale::setDefault(QLocale::system());

  bulls::Engine engine;
  engine.BuildAllVariants();
  if (options->seed) engine.Random.Seed(*options->seed);

  const double start = bulls::TimeOfDayNow();
  Print(bulls::ReportOpening(options->style, start));
  const auto wall_start = std::chrono::steady_clock::now();
  const bulls::StyleMeasurement m = engine.MeasureStyle(options->style, options->repeats);
  const auto wall_end = std::chrono::steady_clock::now();
  const double end = bulls::TimeOfDayNow();
  Print(bulls::ReportClosing(m, start, end, bulls::TimeOfDayNow()));
  const auto wall_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(wall_end - wall_start).count();
  std::printf("wall_ms: %lld\n", static_cast<long long>(wall_ms));
  return 0;
}
