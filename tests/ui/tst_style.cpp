// The widget style the game takes: Fusion, the style its fixed layout was drawn for, when the
// desktop's theme proposes another, with the theme's colours kept; a style the player names on
// the command line or in QT_STYLE_OVERRIDE wins. The choice is made as the application object
// is made, so each case starts the program's start-up in a fresh process; the desktop theme is
// Qt's own KDE theme on an X server of the test's own (Xvfb), with a settings file that proposes
// the Windows style and Breeze Dark's colours.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "app/startup.h"
#include "support/uitest.h"

namespace {

constexpr char kProbe[] = "BULLS_STYLE_PROBE";

// What the probe prints: the style Qt ended with and the window colour of the palette.
struct Outcome {
  QString style;
  QString window;
};

// The probe: the game's start-up as main does it, "game", or Qt left to itself, "qt".
int Probe(int argc, char** argv) {
  std::unique_ptr<QApplication> app;
  if (qEnvironmentVariable(kProbe) == QLatin1String("game")) {
    app = bulls::MakeApplication(argc, argv);
  } else {
    app = std::make_unique<QApplication>(argc, argv);
  }
  std::printf("style=%s window=%s\n", qPrintable(QApplication::style()->name().toLower()),
              qPrintable(QApplication::palette().color(QPalette::Window).name()));
  return 0;
}

// Breeze Dark's window colour, as the settings file gives it.
const char kThemeWindow[] = "#202326";

constexpr char kKdeGlobals[] =
    "[General]\n"
    "widgetStyle=Windows\n"
    "[KDE]\n"
    "widgetStyle=Windows\n"
    "[Colors:Window]\n"
    "BackgroundNormal=32,35,38\n"
    "ForegroundNormal=252,252,252\n"
    "[Colors:Button]\n"
    "BackgroundNormal=41,44,48\n"
    "ForegroundNormal=252,252,252\n"
    "[Colors:View]\n"
    "BackgroundNormal=20,22,24\n"
    "ForegroundNormal=252,252,252\n";

}  // namespace

class TestStyle : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void styleNamedByPlayer_data();
  void styleNamedByPlayer();
  void styleTaken_data();
  void styleTaken();

 private:
  Outcome Run(const QString& mode, bool theme, const QStringList& arguments,
              const QString& style_override);
  QProcess xvfb_;
  QString display_;
  QTemporaryDir config_;
};

void TestStyle::initTestCase() {
  display_ = uitest::StartXvfb(xvfb_, QStringLiteral("640x480x24"));
  if (QTest::currentTestFailed()) return;
  QVERIFY(config_.isValid());
  QFile globals(QDir(config_.path()).filePath(QStringLiteral("kdeglobals")));
  QVERIFY(globals.open(QIODevice::WriteOnly));
  QVERIFY(globals.write(kKdeGlobals) > 0);
}

void TestStyle::cleanupTestCase() {
  uitest::StopXvfb(xvfb_);
}

Outcome TestStyle::Run(const QString& mode, bool theme, const QStringList& arguments,
                       const QString& style_override) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "KDE_SESSION_VERSION",
                           "KDE_FULL_SESSION", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QString::fromLatin1(kProbe), mode);
  if (!style_override.isEmpty()) env.insert(QStringLiteral("QT_STYLE_OVERRIDE"), style_override);
  if (theme) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("kde"));
    env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
  } else {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  probe.setProcessEnvironment(env);
  probe.start(QCoreApplication::applicationFilePath(), arguments);
  if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0) {
    // Shown as the style, so that a failing row says why.
    return {QStringLiteral("probe failed: ") +
                QString::fromLocal8Bit(probe.readAllStandardError().right(600)),
            {}};
  }
  Outcome outcome;
  for (const QByteArray& word : probe.readAllStandardOutput().trimmed().split(' ')) {
    if (word.startsWith("style=")) outcome.style = QString::fromLatin1(word.mid(6));
    if (word.startsWith("window=")) outcome.window = QString::fromLatin1(word.mid(7));
  }
  return outcome;
}

void TestStyle::styleNamedByPlayer_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("style_override");
  QTest::addColumn<QString>("named");
  const QString none;
  const QStringList plain{QStringLiteral("bulls-and-cows")};
  QTest::newRow("nothing") << plain << QByteArray() << none;
  QTest::newRow("-style NAME") << plain + QStringList{"-style", "Windows"} << QByteArray()
                               << "Windows";
  QTest::newRow("--style NAME") << plain + QStringList{"--style", "Windows"} << QByteArray()
                                << "Windows";
  QTest::newRow("-style=NAME") << plain + QStringList{"-style=Windows"} << QByteArray()
                               << "Windows";
  QTest::newRow("--style=NAME") << plain + QStringList{"--style=Windows"} << QByteArray()
                                << "Windows";
  QTest::newRow("among other options")
      << plain + QStringList{"-reverse", "-style", "Windows", "-platform", "xcb"} << QByteArray()
      << "Windows";
  QTest::newRow("-style with no name after it")
      << plain + QStringList{"-style"} << QByteArray() << none;
  QTest::newRow("-stylesheet is another option")
      << plain + QStringList{"-stylesheet", "a.qss"} << QByteArray() << none;
  QTest::newRow("a plain word is not an option")
      << plain + QStringList{"Windows"} << QByteArray() << none;
  QTest::newRow("QT_STYLE_OVERRIDE") << plain << QByteArray("Windows") << "Windows";
  QTest::newRow("an empty QT_STYLE_OVERRIDE") << plain << QByteArray("") << none;
  QTest::newRow("the command line before QT_STYLE_OVERRIDE")
      << plain + QStringList{"-style", "Fusion"} << QByteArray("Windows") << "Fusion";
  QTest::newRow("the last -style wins")
      << plain + QStringList{"-style", "Windows", "-style=Fusion"} << QByteArray() << "Fusion";
}

void TestStyle::styleNamedByPlayer() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, style_override);
  QFETCH(QString, named);
  QList<QByteArray> bytes;
  for (const QString& argument : arguments) bytes << argument.toLocal8Bit();
  std::vector<const char*> argv;
  for (const QByteArray& b : bytes) argv.push_back(b.constData());
  QCOMPARE(bulls::StyleNamedByPlayer(int(argv.size()), argv.data(), style_override), named);
}

void TestStyle::styleTaken_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<bool>("theme");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("style_override");
  QTest::addColumn<QString>("style");
  QTest::addColumn<QString>("window");  // empty: whatever Qt's own colours are
  const QString none;
  // Without this the rows below would prove nothing.
  QTest::newRow("Qt alone takes the theme's proposal")
      << "qt" << true << QStringList() << none << "windows" << kThemeWindow;
  QTest::newRow("the game takes Fusion, in the theme's colours")
      << "game" << true << QStringList() << none << "fusion" << kThemeWindow;
  QTest::newRow("-style NAME wins")
      << "game" << true << QStringList{"-style", "windows"} << none << "windows" << none;
  QTest::newRow("-style=NAME wins")
      << "game" << true << QStringList{"-style=windows"} << none << "windows" << none;
  QTest::newRow("QT_STYLE_OVERRIDE wins") << "game" << true << QStringList() << "windows"
                                          << "windows" << none;
  QTest::newRow("a style Qt does not have gives Fusion")
      << "game" << true << QStringList{"-style", "nosuchstyle"} << none << "fusion" << kThemeWindow;
  QTest::newRow("no desktop theme: Fusion")
      << "game" << false << QStringList() << none << "fusion" << none;
}

void TestStyle::styleTaken() {
  QFETCH(QString, mode);
  QFETCH(bool, theme);
  QFETCH(QStringList, arguments);
  QFETCH(QString, style_override);
  QFETCH(QString, style);
  QFETCH(QString, window);
  const Outcome outcome = Run(mode, theme, arguments, style_override);
  QCOMPARE(outcome.style, style);
  if (!window.isEmpty()) QCOMPARE(outcome.window, window);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kProbe)) return Probe(argc, argv);
  QApplication app(argc, argv);
  TestStyle test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_style.moc"
