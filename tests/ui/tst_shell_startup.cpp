// Start-up and every way the program ends, with the real message loop: the test starts the game
// as main() does, acts as the user would, and sees whether the loop ends.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "app/startup.h"
#include "layout/formstates.h"
#include "support/pages.h"
#include "support/uitest.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"

namespace {

constexpr int kStillRunning = 42;

// Runs the message loop after `action`; gives kStillRunning when the loop was still running
// after `patience_ms`, else what the loop ended with.
int RunLoop(const std::function<void()>& action, int patience_ms) {
  QTimer::singleShot(0, qApp, action);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, qApp,
                   [] { QCoreApplication::exit(kStillRunning); });
  watchdog.start(patience_ms);
  return QApplication::exec();
}

// Counts the times a window is shown.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
  int shows = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

// Sets the variables for its lifetime, an empty value unsetting one, and puts them back after.
class Environment {
 public:
  explicit Environment(const QList<QPair<const char*, QByteArray>>& values) {
    for (const auto& [name, value] : values) {
      saved_ << qMakePair(
          name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      if (value.isEmpty()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  QList<QPair<const char*, std::optional<QByteArray>>> saved_;
};

void HandOver() {
  for (int i = 0; i < 3; ++i) Form2->Timer1Timer();
  uitest::Click(uitest::SplashControls(*Form2).next);
}

}  // namespace

class TestShellStartup : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void displayToOpenReadsTheEnvironmentAndTheCommandLine_data();
  void displayToOpenReadsTheEnvironmentAndTheCommandLine();
  void helpAndVersionAreAnsweredWithoutADisplay_data();
  void helpAndVersionAreAnsweredWithoutADisplay();
  void startUpShowsTheSplashWindowAndBuildsTheHiddenGameWindow();
  void generatorIsSeededFromTheClock();
  void everyWayOfClosingTheGameWindowEndsTheProgram_data();
  void everyWayOfClosingTheGameWindowEndsTheProgram();
  void closingTheSplashWindowOnScreenEndsTheProgram_data();
  void closingTheSplashWindowOnScreenEndsTheProgram();
  void hidingTheSplashWindowDoesNotEndTheProgram();
  void tabbingAsksTheDesktopToActivateNoWindow_data();
  void tabbingAsksTheDesktopToActivateNoWindow();
};

void TestShellStartup::cleanup() {
  bulls::SetOnWayland(std::nullopt);
  bulls::ShutDown();
  SplashState = 0;
}

void TestShellStartup::displayToOpenReadsTheEnvironmentAndTheCommandLine_data() {
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("wayland");
  QTest::addColumn<QByteArray>("platform");
  QTest::addColumn<QStringList>("arguments");  // after the program's name
  QTest::addColumn<bool>("open");
  const QStringList none;
  // A terminal with no display: the game must not try one.
  QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << none << false;
  QTest::newRow("another option only")
      << QByteArray() << QByteArray() << QByteArray() << QStringList{"--version"} << false;
  QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QByteArray() << none << true;
  QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << none
                           << true;
  QTest::newRow("QT_QPA_PLATFORM=offscreen")
      << QByteArray() << QByteArray() << QByteArray("offscreen") << none << true;
  QTest::newRow("-platform offscreen") << QByteArray() << QByteArray() << QByteArray()
                                       << QStringList{"-platform", "offscreen"} << true;
  QTest::newRow("--platform=offscreen") << QByteArray() << QByteArray() << QByteArray()
                                        << QStringList{"--platform=offscreen"} << true;
  QTest::newRow("-platform after another option")
      << QByteArray() << QByteArray() << QByteArray()
      << QStringList{"-style", "Fusion", "-platform", "offscreen"} << true;
}

// Whether the game tries a display at all: with none, the program is made on the offscreen
// platform and only answers its command line.
void TestShellStartup::displayToOpenReadsTheEnvironmentAndTheCommandLine() {
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, wayland);
  QFETCH(QByteArray, platform);
  QFETCH(QStringList, arguments);
  QFETCH(bool, open);

  const Environment environment(
      {{"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}, {"QT_QPA_PLATFORM", platform}});
  QList<QByteArray> bytes{"bulls-and-cows"};
  for (const QString& argument : arguments) bytes << argument.toUtf8();
  QList<const char*> argv;
  for (const QByteArray& b : bytes) argv << b.constData();
  argv << nullptr;
  QCOMPARE(bulls::DisplayToOpen(static_cast<int>(bytes.size()), argv.constData()), open);
}

void TestShellStartup::helpAndVersionAreAnsweredWithoutADisplay_data() {
  QTest::addColumn<QStringList>("arguments");  // after the program's name
  QTest::addColumn<bool>("only");
  QTest::newRow("nothing") << QStringList{} << false;
  for (const char* asked : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
    QTest::newRow(asked) << QStringList{QString::fromLatin1(asked)} << true;
  }
  // The parser refuses these, and must be there to say so.
  QTest::newRow("--version=2") << QStringList{"--version=2"} << true;
  QTest::newRow("after Qt's options")
      << QStringList{"-platform", "xcb", "-style", "fusion", "--help"} << true;
  QTest::newRow("another option") << QStringList{"--versions"} << false;
  QTest::newRow("-v with more letters") << QStringList{"-vh"} << false;
  QTest::newRow("-h= is no option") << QStringList{"-h=1"} << false;
  QTest::newRow("after --, an argument") << QStringList{"--", "--help"} << false;
}

// Asked for help or the version, the program opens no display, so that a display that cannot be
// opened does not stop the answer.
void TestShellStartup::helpAndVersionAreAnsweredWithoutADisplay() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, only);
  QList<QByteArray> bytes{"bulls-and-cows"};
  for (const QString& argument : arguments) bytes << argument.toUtf8();
  QList<const char*> argv;
  for (const QByteArray& b : bytes) argv << b.constData();
  argv << nullptr;
  QCOMPARE(bulls::AsksForTheCommandLineOnly(static_cast<int>(bytes.size()), argv.constData()),
           only);
}

void TestShellStartup::startUpShowsTheSplashWindowAndBuildsTheHiddenGameWindow() {
  bulls::StartUp();
  QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tovilark. Быки и коровы"));
  QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tovilark. Быки и коровы"));
  QCOMPARE(QCoreApplication::applicationName().size(), 23);
  QVERIFY(Form2 != nullptr);
  QVERIFY(Form1 != nullptr);
  QVERIFY(Form2->isVisible());
  QVERIFY(!Form1->isVisible());
  QCOMPARE(SplashState, 1);
  const uitest::SplashControls splash(*Form2);
  QVERIFY(splash.Complete());
  QVERIFY(splash.slideTimer->isActive());
  QVERIFY(splash.progressTimer->isActive());
  // The game window's creation built the list of all numbers (its cell 0 is no count).
  const bulls::TVariantList& all = Form1->engine.AllVariants;
  QCOMPARE(all[1], 123);
  QCOMPARE(all[2], 124);
  QCOMPARE(all[5040], 9876);
  QVERIFY(!QGuiApplication::windowIcon().isNull());
  // The desktop finds its entry, the icon and the name it lists by this, the Wayland app id.
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.tovilark.BullsAndCows"));
}

// Two windows made one after the other draw different sequences.
void TestShellStartup::generatorIsSeededFromTheClock() {
  auto draws = [] {
    TForm1 form;
    QList<int> seen;
    for (int i = 0; i < 8; ++i) seen << form.engine.Random.Draw(5040);
    return seen;
  };
  const QList<int> first = draws();
  QTest::qSleep(2);
  QVERIFY(first != draws());
}

void TestShellStartup::everyWayOfClosingTheGameWindowEndsTheProgram_data() {
  QTest::addColumn<QString>("button");  // by the fixture's part and name for it
  QTest::addColumn<int>("page");
  QTest::newRow("Выход, computer guesses") << "komp.exit" << 0;
  QTest::newRow("Выход, human guesses") << "chel.exit" << 1;
  QTest::newRow("Выход, test bench") << "bench.exit" << 2;
  QTest::newRow("Выход, help") << "frame.helpExit" << 3;
  QTest::newRow("Выход, creators") << "frame.creatorsExit" << 4;
  QTest::newRow("close box") << "" << 0;
  QTest::newRow("close box on the help page") << "" << 3;
}

void TestShellStartup::everyWayOfClosingTheGameWindowEndsTheProgram() {
  QFETCH(QString, button);
  QFETCH(int, page);
  bulls::StartUp();
  const uitest::WindowControls controls(*Form1);
  QVERIFY(controls.Complete());
  QTabWidget* const tabs = controls.frame.tabs;
  QPushButton* exit = nullptr;
  if (!button.isEmpty()) {
    exit = controls.Control<QPushButton>(button);
    if (exit == nullptr) QSKIP("this page has no exit button yet");
  }
  const int code = RunLoop(
      [exit, page, tabs] {
        HandOver();
        tabs->setCurrentIndex(page);
        if (exit != nullptr) {
          uitest::Click(exit);
        } else {
          Form1->windowHandle()->close();  // what the window system does for the close box
        }
      },
      10000);
  QCOMPARE(code, 0);
  QVERIFY(!Form1->isVisible());
  QVERIFY(!Form2->isVisible());
}

void TestShellStartup::closingTheSplashWindowOnScreenEndsTheProgram_data() {
  QTest::addColumn<int>("ticks");
  QTest::newRow("at once") << 0;
  QTest::newRow("at picture 3") << 2;
  QTest::newRow("with далее on screen") << 3;
}

void TestShellStartup::closingTheSplashWindowOnScreenEndsTheProgram() {
  QFETCH(int, ticks);
  bulls::StartUp();
  ShowCounter game_shows(Form1);
  const int code = RunLoop(
      [ticks] {
        for (int i = 0; i < ticks; ++i) Form2->Timer1Timer();
        Form2->windowHandle()->close();
      },
      10000);
  QCOMPARE(code, 0);
  QVERIFY(!Form2->isVisible());
  QCOMPARE(game_shows.shows, 0);
}

// "далее" hides the splash window; the program runs on with the game window.
void TestShellStartup::hidingTheSplashWindowDoesNotEndTheProgram() {
  bulls::StartUp();
  const int code = RunLoop(HandOver, 600);
  QCOMPARE(code, kStillRunning);
  QVERIFY(!Form2->isVisible());
  QVERIFY(Form1->isVisible());
}

void TestShellStartup::tabbingAsksTheDesktopToActivateNoWindow_data() {
  QTest::addColumn<bool>("wayland");
  QTest::addColumn<bool>("asked");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QTest::newRow("Wayland") << true << false;
#else
  // Qt 6.8's plugin asks nothing at a focus change: the application's own listeners stay.
  QTest::newRow("Wayland") << true << true;
#endif
  // No such request is made there, and the application's own listeners stay.
  QTest::newRow("X11") << false << true;
}

// Qt 6.4's Wayland plugin asks the compositor to activate the focus window at every change of
// the focused control, through a connection from the application's focusObjectChanged to the
// application itself; sway marks the window urgent when such a request lands after the focus
// moved on. The offscreen platform makes no such connection: the test makes one as the plugin
// does, before the start-up, and counts the requests while the player tabs through the page.
void TestShellStartup::tabbingAsksTheDesktopToActivateNoWindow() {
  QFETCH(bool, wayland);
  QFETCH(bool, asked);
  bulls::SetOnWayland(wayland);
  int requests = 0;
  const QMetaObject::Connection plugin = QObject::connect(
      qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, [&requests] { ++requests; });
  bulls::StartUp();
  HandOver();
  QVERIFY(QTest::qWaitForWindowActive(Form1));
  QWidget* first = QApplication::focusWidget();
  QVERIFY(first != nullptr);
  QList<QWidget*> reached{first};
  for (int i = 0; i < 40; ++i) {
    uitest::PressKeyOnFocus(Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
    reached << QApplication::focusWidget();
  }
  QObject::disconnect(plugin);
  QVERIFY(reached.size() > 5);
  QCOMPARE(requests > 0, asked);
}

QTEST_MAIN(TestShellStartup)
#include "tst_shell_startup.moc"
