#include "app/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "access/accessibility.h"
#include "displayfailure_p.h"
#include "layout/fonts.h"
#include "ui/banner/banner.h"
#include "ui/program.h"
#include "ui/unit1/Unit1.h"
#include "windowsystem_p.h"

namespace bulls {

namespace {

// Qt has no main window of its own; this gives the splash window that role.
class MainWindowCloseWatcher : public QObject {
 public:
  explicit MainWindowCloseWatcher(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      // Queued, so that the close in progress finishes before the loop is told to end.
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// Set when there was no display to open: the application was made on the offscreen platform so
// that the command line can still be answered, and the game itself cannot start.
bool without_display = false;

// One of Qt's own options as Qt reads it from the command line: -NAME VALUE or -NAME=VALUE, with
// one dash or two; the last value given wins.
struct QtOption {
  bool given = false;
  QString value;
};

// What follows the option's name in `arg`: "=VALUE", "" (the value is the next argument), or
// nullptr when `arg` is not that option.
const char* AfterQtOptionName(const char* arg, const char* name) {
  if (std::strncmp(arg, "--", 2) == 0) ++arg;
  const std::size_t length = std::strlen(name);
  if (arg[0] != '-' || std::strncmp(arg + 1, name, length) != 0) return nullptr;
  const char* rest = arg + 1 + length;
  return *rest == '=' || *rest == '\0' ? rest : nullptr;
}

QtOption ReadQtOption(int argc, const char* const* argv, const char* name) {
  QtOption option;
  for (int i = 1; i < argc; ++i) {
    const char* rest = AfterQtOptionName(argv[i], name);
    if (rest == nullptr) continue;
    option.given = true;
    if (*rest == '=') {
      option.value = QString::fromLocal8Bit(rest + 1);
    } else if (i + 1 < argc) {
      option.value = QString::fromLocal8Bit(argv[++i]);
    }
  }
  return option;
}

// Takes every -platform option and its value out of the arguments, in place: the command line
// alone is answered on offscreen, whatever platform was named.
void DropPlatform(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const char* rest = AfterQtOptionName(argv[i], "platform");
    if (rest == nullptr) {
      argv[kept++] = argv[i];
    } else if (*rest == '\0') {
      ++i;
    }
  }
  argc = kept;
  argv[argc] = nullptr;
}

// Qt takes -style NAME and -stylesheet FILE out of the arguments, but leaves either one when
// nothing follows it, and the parser would then read it as single letters ("Unknown options:
// s, t, y, l, e."). Worded as the parser words an option that wants a value.
void RefuseQtOptionsWithoutValue() {
  struct Wanting {
    const char* name;
    const char* value;
  };
  static constexpr Wanting kWanting[] = {{"style", "style name"}, {"stylesheet", "style sheet"}};
  const QStringList arguments = QCoreApplication::arguments();
  for (const QString& argument : arguments.mid(1)) {
    if (argument == u"--") break;
    for (const Wanting& w : kWanting) {
      const QString name = QLatin1String(w.name);
      if (argument != u'-' + name && argument != QStringLiteral("--") + name) continue;
      std::fprintf(stderr, "%s: Missing %s after '%s'.\n",
                   qPrintable(QCoreApplication::applicationName()), w.value, qPrintable(argument));
      std::exit(EXIT_FAILURE);
    }
  }
}

}  // namespace

bool DisplayToOpen(int argc, const char* const* argv) {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         // Qt takes a -platform with no name after it, and uses its default.
         !ReadQtOption(argc, argv, "platform").value.isEmpty();
}

bool AsksForTheCommandLineOnly(int argc, const char* const* argv) {
  static constexpr const char* kAnswered[] = {"-h",         "-?", "--help",
                                              "--help-all", "-v", "--version"};
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) break;
    for (const char* answered : kAnswered) {
      const std::size_t length = std::strlen(answered);
      if (std::strncmp(arg, answered, length) == 0 &&
          (arg[length] == '\0' || (arg[1] == '-' && arg[length] == '='))) {
        return true;
      }
    }
  }
  return false;
}

QString StyleNamedByPlayer(int argc, const char* const* argv, const QByteArray& style_override) {
  const QString named = ReadQtOption(argc, argv, "style").value;
  return named.isEmpty() ? QString::fromLocal8Bit(style_override) : named;
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  const QString named = StyleNamedByPlayer(argc, argv, qgetenv("QT_STYLE_OVERRIDE"));
  // Before the application exists, its name is not known yet: the program's file name.
  const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
  // In a terminal with no display, --help and --version are still answered (Qt would end the
  // program at once, unable to open one); AnswerCommandLine then says why the game cannot start.
  // Asked for help or the version, the program opens no display even where there is one.
  without_display = !DisplayToOpen(argc, argv);
  const bool command_line_only = without_display || AsksForTheCommandLineOnly(argc, argv);
  if (command_line_only) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DropPlatform(argc, argv);
  }
  std::unique_ptr<QApplication> app;
  {
    const DisplayWatch watch(program, command_line_only);
    app = std::make_unique<QApplication>(argc, argv);
  }
  // Set after the application exists, so that the desktop theme's colours stay; a named style
  // Qt does not have falls back to Fusion too.
  if (named.isEmpty() || !QStyleFactory::keys().contains(named, Qt::CaseInsensitive)) {
    QApplication::setStyle(QStringLiteral("Fusion"));
  }
  return app;
}

void EndWhenClosed(QWidget* window) {
  QGuiApplication::setQuitOnLastWindowClosed(false);
  window->installEventFilter(new MainWindowCloseWatcher(window));
}

void AnswerCommandLine() {
  // Before StartUp names the application after its title, the name is the program's file name,
  // which the usage and the version line carry.
  QCoreApplication::setApplicationVersion(QStringLiteral(BULLS_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Быки и коровы: the code-breaking game of bulls and cows, in Russian."));
  parser.addHelpOption();
  parser.addVersionOption();
  RefuseQtOptionsWithoutValue();
  parser.process(*QCoreApplication::instance());
  const QStringList extra = parser.positionalArguments();
  if (!extra.isEmpty()) {
    // Worded as the parser words an unknown option: the game takes no arguments but options.
    std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(extra.first()));
    std::exit(EXIT_FAILURE);
  }
  if (without_display) {
    std::fprintf(stderr,
                 "%s: there is no display to show the game on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set).\n",
                 qPrintable(QCoreApplication::applicationName()));
    std::exit(EXIT_FAILURE);
  }
}

void StartUp() {
  // The application name is what a screen reader says the program is; the desktop ties the
  // windows to the entry by its id, the app id on Wayland and the window class on X11. The
  // display name is left alone, since Qt would append it to every caption.
  QCoreApplication::setApplicationName(ApplicationTitle());
  QGuiApplication::setDesktopFileName(DesktopEntryId());
  NameWindowsForTheDesktop();
  AskNoActivationOnFocusChange();
  QGuiApplication::setWindowIcon(ProgramIcon());
  UseDesignFonts();
  InstallAccessibility();

  Form2 = new TForm2;
  EndWhenClosed(Form2);
  Form1 = new TForm1;
  Form2->show();
}

void ShutDown() {
  delete Form1;
  Form1 = nullptr;
  delete Form2;
  Form2 = nullptr;
}

}  // namespace bulls
