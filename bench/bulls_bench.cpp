// bulls-bench: runs the style measurement of the "тест" page from the command line and prints
// its report as that page logs it, then the wall time of the run.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "text/texts.h"

namespace {

constexpr const char* kUsage =
    "usage: bulls-bench [--style 0|1|2] [--repeats 1..10] [--seed N]\n"
    "       bulls-bench --help\n"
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

// What the command line asks for. `error` names the argument that was wrong; it is empty when
// the whole line was read.
struct Command {
  Options options;
  bool help = false;
  std::string error;
};

Command Refused(std::string why) {
  Command command;
  command.error = std::move(why);
  return command;
}

Command ParseArguments(int argc, char** argv) {
  Command command;
  Options& options = command.options;
  bool style_given = false;
  bool repeats_given = false;
  bool seed_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help") {
      command.help = true;
      return command;
    }
    bool* given = name == "--style"     ? &style_given
                  : name == "--repeats" ? &repeats_given
                  : name == "--seed"    ? &seed_given
                                        : nullptr;
    if (given == nullptr) return Refused("unknown argument " + name);
    // A second value would silently win over the first.
    if (*given) return Refused(name + " given twice");
    if (i + 1 >= argc) return Refused(name + " needs a value");
    *given = true;

    const std::string value = argv[++i];
    const std::string argument = name + " " + value;
    if (name == "--style") {
      const auto style = Parse<int>(value);
      if (!style || *style < 0 || *style > 2) return Refused(argument + ": the style is 0, 1 or 2");
      options.style = static_cast<bulls::Style>(*style);
    } else if (name == "--repeats") {
      const auto repeats = Parse<int>(value);
      if (!repeats || *repeats < 1 || *repeats > 10) {
        return Refused(argument + ": the repeats are 1 to 10");
      }
      options.repeats = *repeats;
    } else {
      const auto seed = Parse<std::uint64_t>(value);
      if (!seed) return Refused(argument + ": the seed is a whole number from 0 to 2^64-1");
      options.seed = *seed;
    }
  }
  return command;
}

// The report goes to a file or a pipe as often as to a terminal; a write that fails there (a
// full disk, a reader that has gone) is an error, not a report lost in silence.
bool Print(const QStringList& lines) {
  for (const QString& line : lines) {
    if (std::printf("%s\n", line.toUtf8().constData()) < 0) return false;
  }
  return std::fflush(stdout) == 0;
}

int WriteFailed() {
  const int error = errno;
  std::fprintf(stderr, "bulls-bench: cannot write the report: %s\n", std::strerror(error));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const Command command = ParseArguments(argc, argv);
  if (command.help) {
    if (std::fputs(kUsage, stdout) < 0 || std::fflush(stdout) != 0) return WriteFailed();
    return 0;
  }
  if (!command.error.empty()) {
    std::fprintf(stderr, "bulls-bench: %s\n%s", command.error.c_str(), kUsage);
    return 2;
  }
  const Options* options = &command.options;
  // A closed pipe then fails the write with EPIPE, which is reported, instead of ending the
  // program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  // The texts follow the locale of the environment, as the page follows the desktop's.
  QLocale::setDefault(QLocale::system());

  bulls::Engine engine;
  engine.BuildAllVariants();
  if (options->seed) engine.Random.Seed(*options->seed);

  const double start = bulls::TimeOfDayNow();
  if (!Print(bulls::ReportOpening(options->style, start))) return WriteFailed();
  const auto wall_start = std::chrono::steady_clock::now();
  const bulls::StyleMeasurement m = engine.MeasureStyle(options->style, options->repeats);
  const auto wall_end = std::chrono::steady_clock::now();
  const double end = bulls::TimeOfDayNow();
  if (!Print(bulls::ReportClosing(m, start, end, bulls::TimeOfDayNow()))) return WriteFailed();
  const auto wall_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(wall_end - wall_start).count();
  if (std::printf("wall_ms: %lld\n", static_cast<long long>(wall_ms)) < 0 ||
      std::fflush(stdout) != 0) {
    return WriteFailed();
  }
  return 0;
}
