// bulls-bench: runs the style measurement of the "тест" page from the command line and prints
// its report as that page logs it, then the wall time of the run.
#include <QCommandLineOption>
#include <QCommandLineParser>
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

Command Refused(const QString& why) {
  Command command;
  command.error = why.toStdString();
  return command;
}

// The argument as it was typed that the parser reports as the unknown option `name`.
QString TypedAs(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments.mid(1)) {
    QString bare = argument.section(u'=', 0, 0);
    while (bare.startsWith(u'-')) bare.remove(0, 1);
    if (bare == name || (bare.size() > 1 && name.size() == 1 && bare.contains(name))) {
      return argument;
    }
  }
  return name;
}

Command ParseArguments(const QStringList& arguments) {
  const QCommandLineOption help(QStringLiteral("help"));
  const QCommandLineOption style(QStringLiteral("style"), QString(), QStringLiteral("style"));
  const QCommandLineOption repeats(QStringLiteral("repeats"), QString(), QStringLiteral("repeats"));
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("seed"));
  QCommandLineParser parser;
  parser.addOptions({help, style, repeats, seed});
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return Refused(QStringLiteral("unknown argument ") + TypedAs(arguments, unknown.first()));
    }
    const QString last = arguments.last();
    if (parser.errorText().contains(u'\'' + last + u'\'')) {
      return Refused(last + QStringLiteral(" needs a value"));
    }
    return Refused(parser.errorText());  // "--help=x": the parser's words name it
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Refused(QStringLiteral("unknown argument ") + parser.positionalArguments().first());
  }
  // Spelled one way only, "--name value": the parser would also take "--name=value" and a bare
  // "--" before the rest.
  const QStringList values = parser.values(style) + parser.values(repeats) + parser.values(seed);
  for (const QString& argument : arguments.mid(1)) {
    if (values.contains(argument)) continue;
    if (argument == QLatin1String("--") || argument.contains(u'=')) {
      return Refused(QStringLiteral("unknown argument ") + argument);
    }
  }

  Command command;
  Options& options = command.options;
  for (const QCommandLineOption* option : {&style, &repeats, &seed}) {
    const QString name = QStringLiteral("--") + option->names().first();
    const QStringList given = parser.values(*option);
    // A second value would silently win over the first.
    if (given.size() > 1) return Refused(name + QStringLiteral(" given twice"));
    if (given.isEmpty()) continue;
    const std::string value = given.first().toStdString();
    const QString argument = name + u' ' + given.first();
    if (option == &style) {
      const auto chosen = Parse<int>(value);
      if (!chosen || *chosen < 0 || *chosen > 2) {
        return Refused(argument + QStringLiteral(": the style is 0, 1 or 2"));
      }
      options.style = static_cast<bulls::Style>(*chosen);
    } else if (option == &repeats) {
      const auto count = Parse<int>(value);
      if (!count || *count < 1 || *count > 10) {
        return Refused(argument + QStringLiteral(": the repeats are 1 to 10"));
      }
      options.repeats = *count;
    } else {
      const auto number = Parse<std::uint64_t>(value);
      if (!number) {
        return Refused(argument + QStringLiteral(": the seed is a whole number from 0 to 2^64-1"));
      }
      options.seed = *number;
    }
  }
  // Asked for beside a bad argument, the usage still comes with the error and exit code 2.
  command.help = parser.isSet(help);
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
  // A closed pipe then fails the write with EPIPE, and a file-size limit with EFBIG, which are
  // reported, instead of ending the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const Command command = ParseArguments(arguments);
  if (command.help) {
    if (std::fputs(kUsage, stdout) < 0 || std::fflush(stdout) != 0) return WriteFailed();
    return 0;
  }
  if (!command.error.empty()) {
    std::fprintf(stderr, "bulls-bench: %s\n%s", command.error.c_str(), kUsage);
    return 2;
  }
  const Options* options = &command.options;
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
