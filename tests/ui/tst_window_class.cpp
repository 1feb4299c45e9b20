// The class the desktop knows each window by under X11 (WM_CLASS, a Latin-1 STRING by ICCCM):
// the desktop entry's id, which the entry's StartupWMClass names, and an instance name in ASCII.
// Each case starts the game's start-up in a fresh process on an X server of the test's own
// (Xvfb), and the process reads its windows' class back from the server on a connection of its
// own, as a window manager would.
#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/startup.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/errorbox.h"

namespace {

constexpr char kProbe[] = "BULLS_WINDOW_CLASS_PROBE";

// What the X server holds as the window's WM_CLASS: the property's type and its bytes.
struct Property {
  QByteArray type;
  QByteArray value;
};

Property ReadClass(xcb_connection_t* connection, xcb_window_t window) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                             nullptr),
      &std::free);
  if (reply == nullptr || reply->type == XCB_ATOM_NONE) return {"none", {}};
  const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, reply->type), nullptr),
      &std::free);
  return {name == nullptr ? QByteArray("?")
                          : QByteArray(xcb_get_atom_name_name(name.get()),
                                       xcb_get_atom_name_name_length(name.get())),
          QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     xcb_get_property_value_length(reply.get()))};
}

void PrintClass(const char* subject, const QWidget* window) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const Property p = ReadClass(connection, static_cast<xcb_window_t>(window->winId()));
  std::printf("%s %s %s\n", subject, p.type.constData(), p.value.toHex().constData());
  std::fflush(stdout);
  xcb_disconnect(connection);
}

// The probe: the game's start-up as main does it, then the splash, the game window and an error
// box over it, each shown as the player sees it.
int Probe(int argc, char** argv) {
  const auto app = bulls::MakeApplication(argc, argv);
  // A box that never shows would hold the probe in its loop: the probe says so and ends.
  QTimer::singleShot(30000, qApp, [] {
    std::fprintf(stderr, "the probe was still running after 30 s\n");
    std::_Exit(2);
  });
  bulls::StartUp();
  if (!QTest::qWaitForWindowExposed(Form2)) return 1;
  PrintClass("splash", Form2);
  Form1->show();
  if (!QTest::qWaitForWindowExposed(Form1)) return 1;
  PrintClass("game", Form1);
  QTimer::singleShot(0, Form1, [] {
    QWidget* box = nullptr;
    if (QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; })) {
      PrintClass("box", box);
      box->close();
    }
  });
  bulls::ShowErrorBox(Form1, bulls::ErrorCaption(), QStringLiteral("проверка"),
                      bulls::CloseButtonName());
  bulls::ShutDown();
  return 0;
}

// The entry's value for `key` in its [Desktop Entry] group.
QByteArray EntryValue(const QByteArray& key) {
  QFile entry(QStringLiteral(BULLS_DESKTOP_ENTRY));
  if (!entry.open(QIODevice::ReadOnly)) return {};
  bool in_group = false;
  while (!entry.atEnd()) {
    const QByteArray line = entry.readLine().trimmed();
    if (line.startsWith('[')) in_group = line == "[Desktop Entry]";
    if (in_group && line.startsWith(key + '=')) return line.mid(key.size() + 1);
  }
  return {};
}

}  // namespace

class TestWindowClass : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void everyWindowCarriesTheEntrysClassInAscii_data();
  void everyWindowCarriesTheEntrysClassInAscii();

 private:
  QProcess xvfb_;
  QString display_;
};

void TestWindowClass::initTestCase() {
  display_ = uitest::StartXvfb(xvfb_, QStringLiteral("800x600x24"));
  if (QTest::currentTestFailed()) return;
}

void TestWindowClass::cleanupTestCase() {
  uitest::StopXvfb(xvfb_);
}

void TestWindowClass::everyWindowCarriesTheEntrysClassInAscii_data() {
  QTest::addColumn<QString>("resource_name");  // RESOURCE_NAME, ICCCM's instance; empty: unset
  QTest::addColumn<QByteArray>("instance");
  QTest::newRow("the program's file name") << QString() << QByteArray("tst_window_class");
  QTest::newRow("RESOURCE_NAME") << QStringLiteral("partie") << QByteArray("partie");
  QTest::newRow("a resource name outside ASCII")
      << QStringLiteral("игра") << QByteArray("bulls-and-cows");
}

void TestWindowClass::everyWindowCarriesTheEntrysClassInAscii() {
  QFETCH(QString, resource_name);
  QFETCH(QByteArray, instance);
  const QByteArray entry_class = EntryValue("StartupWMClass");
  QCOMPARE(entry_class, QByteArray("example.tovilark.BullsAndCows"));
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"WAYLAND_DISPLAY", "RESOURCE_NAME", "QT_QPA_PLATFORMTHEME"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QString::fromLatin1(kProbe), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("DISPLAY"), display_);
  if (!resource_name.isEmpty()) env.insert(QStringLiteral("RESOURCE_NAME"), resource_name);
  probe.setProcessEnvironment(env);
  probe.start(QCoreApplication::applicationFilePath());
  QVERIFY2(probe.waitForFinished(60000), probe.readAllStandardError().right(600).constData());
  QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
           probe.readAllStandardError().right(600).constData());
  QMap<QByteArray, QByteArray> seen;
  for (const QByteArray& line : probe.readAllStandardOutput().trimmed().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 3) seen.insert(words[0], words[1] + ' ' + QByteArray::fromHex(words[2]));
  }
  const QByteArray want = "STRING " + instance + '\0' + entry_class + '\0';
  QCOMPARE(seen.keys(), (QList<QByteArray>{"box", "game", "splash"}));
  for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
    QVERIFY2(it.value() == want, (it.key() + ": " + it.value().toPercentEncoding(" ")).constData());
  }
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kProbe)) return Probe(argc, argv);
  QApplication app(argc, argv);
  TestWindowClass test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_window_class.moc"
