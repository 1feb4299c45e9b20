// Every window state a desktop can ask for, on a real window system (run by under_desktop.py):
// maximized, full screen and back, asked by the program itself and, where the desktop takes
// keys or messages, by the compositor or the window manager. The program must live on (a
// Wayland compositor ends a client that answers a maximize with another size), the game in
// progress must stay, and each window's form must keep its size, its controls their places
// relative to it, centred in whatever room the window was given.
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <functional>

#include "app/startup.h"
#include "layout/formstates.h"
#include "support/forms.h"
#include "support/pages.h"
#include "text/texts.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/errorbox.h"
#include "widgets/linklabel.h"
#include "widgets/titlestrip.h"

namespace {

// A window system under a loaded machine (the package's build runs the suite in parallel) can
// take seconds to show a window or answer a request; every wait is on a condition.
constexpr int kPatienceMs = 20000;

constexpr Qt::WindowStates kStretched = Qt::WindowMaximized | Qt::WindowFullScreen;

enum class Subject { kSplash, kGame, kErrorBox };
enum class Asker { kProgram, kDesktop };

QString Desktop() {
  return qEnvironmentVariable("BULLS_DESKTOP");
}

// The form of a window: its direct controls' places, and the size they were laid out in.
struct Form {
  QSize size;
  int top = 0;  // the height of a title strip of the window's own above the form
  QMap<QWidget*, QRect> places;
};

Form FormOf(QWidget* window, QSize size) {
  Form form;
  form.size = size;
  auto* strip = window->findChild<bulls::TitleStrip*>(QString(), Qt::FindDirectChildrenOnly);
  if (strip != nullptr) form.top = strip->height();
  // A message box lays its text and button out itself, at its own size below its strip: in the
  // middle of whatever room it has.
  if (qobject_cast<QMessageBox*>(window) != nullptr) {
    form.size -= QSize(0, form.top);
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_buttonbox"}) {
      if (auto* part = window->findChild<QWidget*>(QLatin1String(name))) {
        form.places.insert(part, part->geometry());
      }
    }
    return form;
  }
  for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != strip && !child->isWindow()) form.places.insert(child, child->geometry());
  }
  return form;
}

// Empty when the window shows its form whole and in place; else what is wrong. `tiled`: a normal
// window the desktop gave a size of its own.
QString FormFault(QWidget* window, const Form& form, Qt::WindowStates want, bool tiled = false) {
  const QSize normal = form.size + QSize(0, form.top);
  if ((window->windowState() & kStretched) != want)
    return QStringLiteral("the window's state lags");
  const bool stretched = want != Qt::WindowNoState;
  if (!stretched && !tiled && window->size() != normal) {
    return QStringLiteral("a normal window of %1 x %2 instead of %3 x %4")
        .arg(window->width())
        .arg(window->height())
        .arg(normal.width())
        .arg(normal.height());
  }
  // A full-screen window has no title bar, its own strip included; in every other state the
  // strip runs along its top.
  if (auto* strip = window->findChild<bulls::TitleStrip*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (strip->isVisible() == want.testFlag(Qt::WindowFullScreen)) {
      return strip->isVisible() ? QStringLiteral("the strip shows in full screen")
                                : QStringLiteral("the strip is gone");
    }
    if (strip->isVisible() && strip->geometry() != QRect(0, 0, window->width(), form.top)) {
      return QStringLiteral("the strip is not along the top");
    }
  }
  if (form.places.isEmpty()) return {};
  // In full screen the form has the whole window.
  const int top = want.testFlag(Qt::WindowFullScreen) ? 0 : form.top;
  const QSize room = window->size() - QSize(0, top);
  // The places were taken in the normal window, where the form fits exactly below the strip.
  const QPoint offset(qMax(0, (room.width() - form.size.width()) / 2),
                      top - form.top + qMax(0, (room.height() - form.size.height()) / 2));
  for (auto it = form.places.cbegin(); it != form.places.cend(); ++it) {
    const QRect want = it.value().translated(offset);
    if (it.key()->geometry() != want) {
      return QStringLiteral("%1 at %2,%3 %4 x %5 instead of %6,%7 %8 x %9 in a window of %10 x %11")
          .arg(it.key()->objectName())
          .arg(it.key()->x())
          .arg(it.key()->y())
          .arg(it.key()->width())
          .arg(it.key()->height())
          .arg(want.x())
          .arg(want.y())
          .arg(want.width())
          .arg(want.height())
          .arg(window->width())
          .arg(window->height());
    }
  }
  return {};
}

bool Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

bool OnKWin() {
  return Desktop().startsWith(QLatin1String("kwin"));
}

bool OnSway() {
  return Desktop().startsWith(QLatin1String("sway"));
}

QString JsString(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// KWin's scripting over the session bus: a script runs with `w` bound to the window (this
// program's, by its caption) and hands its answer back by calling report(TEXT), which comes over
// the bus to this object.
class KWinScripts : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.bulls.WindowStates")

 public:
  // What the script reported, or why nothing came: "! ..." then. A window just shown is KWin's
  // once its first frame has come: until then the script is run again.
  QString Run(QWidget* window, const QString& body) {
    QString answer;
    static_cast<void>(QTest::qWaitFor(
        [&] {
          answer = RunOnce(window, body);
          return !answer.startsWith(QLatin1String("! KWin has no such window"));
        },
        kPatienceMs));
    return answer;
  }

 public slots:
  Q_SCRIPTABLE void Report(const QString& text) { reports_ << text; }

 private:
  QString RunOnce(QWidget* window, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!registered_) {
      registered_ =
          bus.registerService(QStringLiteral("org.bulls.WindowStates")) &&
          bus.registerObject(QStringLiteral("/"), this, QDBusConnection::ExportScriptableSlots);
    }
    if (!registered_) return QStringLiteral("! no session bus to hear KWin on");
    const QString token = QString::number(++scripts_);
    const QString name = QStringLiteral("bulls-window-states-") + token;
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bulls-kwin.XXXXXX"));
    QFile file(folder.filePath(QStringLiteral("script.js")));
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("! no script file");
    file.write(QStringLiteral(R"((function () {
  function report(text) {
    callDBus("org.bulls.WindowStates", "/", "org.bulls.WindowStates", "Report", "%1 " + text);
  }
  var w = null;
  // KWin 6 (Debian 13 and later) lists windows, KWin 5 clients.
  var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
  for (var i = 0; i < all.length; ++i) {
    if (all[i].pid == %2 && all[i].caption == %3) w = all[i];
  }
  if (w == null) {
    var seen = [];
    for (var i = 0; i < all.length; ++i) seen.push(all[i].pid + " " + JSON.stringify(all[i].caption));
    report("! KWin has no such window, only " + seen.join(", "));
    return;
  }
  %4
})();
)")
                   .arg(token, QString::number(QCoreApplication::applicationPid()),
                        JsString(window->windowTitle()), body)
                   .toUtf8());
    file.close();
    QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                             QStringLiteral("org.kde.kwin.Scripting"), bus);
    const QDBusReply<int> loaded =
        scripting.call(QStringLiteral("loadScript"), file.fileName(), name);
    if (!loaded.isValid())
      return QStringLiteral("! KWin loads no script: ") + loaded.error().message();
    scripting.call(QStringLiteral("start"));
    QString answer;
    const bool came = QTest::qWaitFor(
        [&] {
          for (const QString& report : std::as_const(reports_)) {
            if (report.startsWith(token + QLatin1Char(' '))) {
              answer = report.mid(token.size() + 1);
              return true;
            }
          }
          return false;
        },
        kPatienceMs);
    scripting.call(QStringLiteral("unloadScript"), name);
    return came ? answer : QStringLiteral("! KWin's script gave no answer");
  }

  QStringList reports_;
  int scripts_ = 0;
  bool registered_ = false;
};

KWinScripts& KWin() {
  static KWinScripts kwin;
  return kwin;
}

QByteArray Swaymsg(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral("swaymsg"), args);
  if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput();
}

// sway's node for the window (this program's, by its title), from its tree; empty if none.
QJsonObject SwayNode(QWidget* window) {
  const QJsonDocument tree = QJsonDocument::fromJson(
      Swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")}));
  QList<QJsonObject> nodes{tree.object()};
  while (!nodes.isEmpty()) {
    const QJsonObject node = nodes.takeFirst();
    if (node.value(QLatin1String("pid")).toInteger() == QCoreApplication::applicationPid() &&
        node.value(QLatin1String("name")).toString() == window->windowTitle()) {
      return node;
    }
    for (const char* kids : {"nodes", "floating_nodes"}) {
      for (const QJsonValue kid : node.value(QLatin1String(kids)).toArray()) {
        nodes << kid.toObject();
      }
    }
  }
  return {};
}

QString SwayAsks(QWidget* window, const QString& command) {
  const QJsonObject node = SwayNode(window);
  if (node.isEmpty()) return QStringLiteral("sway has no such window");
  const QString criteria =
      QStringLiteral("[con_id=%1] ").arg(node.value(QLatin1String("id")).toInteger());
  if (Swaymsg({criteria + command}).isNull()) return QStringLiteral("swaymsg failed: ") + command;
  return {};
}

// What the desktop does with a window that tells it its fixed size, asked for `state`: true
// when it takes the state. Measured (HACKING.md, "Window systems"): KWin offers no maximize to
// such a window and sway has none for a floating one; both take full screen; weston and mutter
// take both.
bool TakesState(Qt::WindowState state) {
  return state != Qt::WindowMaximized || !(OnKWin() || OnSway());
}

// Until the compositor has answered what was asked of it: a refusal sends nothing, so the
// program waits for two round trips, the second after whatever the compositor sent in answer
// to the first.
void WaitForTheCompositor() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
  QVERIFY(display != nullptr);
  wl_event_queue* queue = wl_display_create_queue(display);
  for (int trip = 0; trip < 2; ++trip) {
    QVERIFY(wl_display_roundtrip_queue(display, queue) >= 0);
    QCoreApplication::processEvents();
  }
  wl_event_queue_destroy(queue);
}

// Asks the desktop to turn `state` on or off for `window`, as its own keys or a pager would.
// Empty when asked; else why it could not be.
QString DesktopAsks(QWidget* window, Qt::WindowState state, bool on) {
  const QString desktop = Desktop();
  if (OnKWin()) {
    const QString body = state == Qt::WindowMaximized ? QStringLiteral("w.setMaximize(%1, %1);")
                                                      : QStringLiteral("w.fullScreen = %1;");
    const QString answer =
        KWin().Run(window, body.arg(on ? QLatin1String("true") : QLatin1String("false")) +
                               QStringLiteral(" report(\"asked\");"));
    return answer == QLatin1String("asked") ? QString() : answer;
  }
  if (OnSway()) {
    // sway has no maximize for a floating window: nothing to ask.
    if (state == Qt::WindowMaximized) return {};
    return SwayAsks(
        window, on ? QStringLiteral("fullscreen enable") : QStringLiteral("fullscreen disable"));
  }
  if (desktop == QLatin1String("weston-x11")) {
    // weston's bindings toggle the state of the window that has the keyboard.
    const char* keys = state == Qt::WindowMaximized ? "super+shift+m" : "super+shift+f";
    if (!Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)})) {
      return QStringLiteral("xdotool failed");
    }
    return {};
  }
  if (desktop == QLatin1String("metacity") || desktop == QLatin1String("openbox")) {
    const QString property = state == Qt::WindowMaximized
                                 ? QStringLiteral("toggle,maximized_vert,maximized_horz")
                                 : QStringLiteral("toggle,fullscreen");
    if (!Run(QStringLiteral("wmctrl"),
             {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window->winId()),
              QStringLiteral("-b"), property})) {
      return QStringLiteral("wmctrl failed");
    }
    return {};
  }
  return QStringLiteral("the desktop %1 takes no keys").arg(desktop);
}

// The mean colour of an image, each of red, green and blue.
std::array<int, 3> MeanColour(const QImage& image) {
  std::array<qint64, 3> sum{};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      sum[0] += qRed(p);
      sum[1] += qGreen(p);
      sum[2] += qBlue(p);
    }
  }
  const qint64 count = qMax<qint64>(1, qint64(image.width()) * image.height());
  return {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
}

// Whether two images of one control are alike in their mean colours: a control left out of the
// repaint (black, or the window's background) is far from it.
bool AlikeInColour(const QImage& a, const QImage& b) {
  const std::array<int, 3> p = MeanColour(a);
  const std::array<int, 3> q = MeanColour(b);
  for (int i = 0; i < 3; ++i) {
    if (qAbs(p[i] - q[i]) > 24) return false;
  }
  return true;
}

// Whether two pictures of a control are the same, shade for shade. Qt 6.11's Fusion draws the
// log's scroll bar edge a shade apart in the window and in a grab of the control (#bbbbbb
// against #bababa), in every state and after a repaint too; a control left out of a repaint
// differs by far more (black where it should be drawn).
bool SamePicture(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  constexpr int kShade = 4;
  for (int y = 0; y < a.height(); ++y) {
    const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (std::abs(qRed(left[x]) - qRed(right[x])) > kShade ||
          std::abs(qGreen(left[x]) - qGreen(right[x])) > kShade ||
          std::abs(qBlue(left[x]) - qBlue(right[x])) > kShade) {
        return false;
      }
    }
  }
  return true;
}

// Empty when the window's backing store, what the window system is given to show, holds each
// control as the control draws itself now, at the window's scale; else the first control that
// differs. A window system may hand over a new surface with a state, and a control left out of
// the repaint stays black on it (weston's full screen did so to the splash's labels and the game
// window's log). The backing store is as many pixels as the window is at its scale, one for one
// with the compositor's (sharp); at a fractional scale a control lies across pixels and is drawn
// a little otherwise alone, so only plain differences count there.
QString StaleControl(const QList<QWidget*>& controls) {
  for (QWidget* control : controls) {
    QWidget* window = control->window();
    QBackingStore* store = window->backingStore();
    if (store == nullptr || store->handle() == nullptr) return QStringLiteral("no backing store");
    const QImage shown = store->handle()->toImage();
    if (shown.isNull()) return QStringLiteral("the backing store shows no image");
    const qreal ratio = window->devicePixelRatio();
    if (shown.size() != window->size() * ratio) {
      return QStringLiteral("a backing store of %1 x %2 for a window of %3 x %4 at %5")
          .arg(shown.width())
          .arg(shown.height())
          .arg(window->width())
          .arg(window->height())
          .arg(ratio);
    }
    const QImage drawn = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    const QImage held =
        shown.copy(QRect(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)), drawn.size()))
            .convertToFormat(QImage::Format_RGB32);
    const bool whole = ratio == 1 ? SamePicture(held, drawn) : AlikeInColour(held, drawn);
    if (!whole) {
      if (!qEnvironmentVariableIsEmpty("BULLS_DESKTOP_SHOTS")) {
        const QString base =
            qEnvironmentVariable("BULLS_DESKTOP_SHOTS") + QLatin1Char('/') + control->objectName();
        held.save(base + QStringLiteral("-held.png"));
        drawn.save(base + QStringLiteral("-drawn.png"));
      }
      return control->objectName();
    }
  }
  return {};
}

// The controls that came out black on weston when the window went full screen and back.
QList<QWidget*> ControlsToWatch(QWidget* window) {
  if (window == Form2) {
    const uitest::SplashControls splash(*Form2);
    return {splash.siteLabel, splash.link};
  }
  if (window == Form1) return {uitest::KompControls(*Form1).log};
  return {window};
}

// The smallest and the largest size KWin holds `window` to, as "WxH WxH".
QString KWinLimits(QWidget* window) {
  return KWin().Run(window, QStringLiteral("report(w.minSize.width + 'x' + w.minSize.height + ' ' "
                                           "+ w.maxSize.width + 'x' + w.maxSize.height);"));
}

// What KWin holds `window`, told the size `pixels`, to: that size, smallest and largest. KWin 6
// (Debian 13) reports no limit of a Wayland window below 150 x 150 (measured: the error box,
// 142 x 72, is held to 150 x 150 and keeps its own size); KWin 5, and KWin 6 for an X11 window,
// report what they were told.
QString KWinHolds(QWidget* window, QSize pixels) {
  static const bool six =
      KWin().Run(window, QStringLiteral("report('windowList' in workspace);")) == "true";
  const QSize held = six && bulls::OnWayland() ? pixels.expandedTo(QSize(150, 150)) : pixels;
  const QString size = QStringLiteral("%1x%2").arg(held.width()).arg(held.height());
  return size + QLatin1Char(' ') + size;
}

// Whether the desktop holds `window` at its own size: what KWin says of it, where sway floats it.
void CheckKeptAtItsSize(QWidget* window) {
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  // The desktop counts in the window's own pixels, Qt's scale applied, as Qt's Wayland plugin
  // does.
  const QSize pixels = window->windowHandle()->handle()->geometry().size();
  if (OnKWin()) {
    QCOMPARE(KWin().Run(window, QStringLiteral("report(w.maximizable + ' ' + w.resizeable);")),
             "false false");
    QCOMPARE(KWinLimits(window), KWinHolds(window, pixels));
    return;
  }
  QJsonObject node;
  QTRY_VERIFY_WITH_TIMEOUT(!(node = SwayNode(window)).isEmpty(), kPatienceMs);
  QCOMPARE(node.value(QLatin1String("type")).toString(), "floating_con");
  const QJsonObject rect = node.value(QLatin1String("window_rect")).toObject();
  QCOMPARE(QSize(rect.value(QLatin1String("width")).toInt(),
                 rect.value(QLatin1String("height")).toInt()),
           pixels);
}

}  // namespace

class TestWindowStates : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void everyStateKeepsTheFormAndTheGame_data();
  void everyStateKeepsTheFormAndTheGame();
  void theSplashOffersNoMaximize();
  void theDesktopKeepsEachWindowAtItsSize_data();
  void theDesktopKeepsEachWindowAtItsSize();
  void theErrorBoxOffersNeitherMinimizeNorMaximize();
  void theErrorBoxComesBackWhenItsWindowIsReached();
  void aNarrowTileLeavesEveryControlReachable();
  void aNormalWindowGivenAnotherSizeTakesItsOwnBack_data();
  void aNormalWindowGivenAnotherSizeTakesItsOwnBack();
  void playingByKeysMarksNoWindowUrgent();
  void theFrameTakenAwayAndGivenBackLeavesTheFormWhole_data();
  void theFrameTakenAwayAndGivenBackLeavesTheFormWhole();
  void aLargeTileCentresTheForm_data();
  void aLargeTileCentresTheForm();
  void eachWindowOpensCentredFrameAndAll_data();
  void eachWindowOpensCentredFrameAndAll();

 private:
  QWidget* StartWith(Subject subject, QSize& size);
  void CycleStates(QWidget* window, QSize size, Asker asker);
  void WithErrorBox(const std::function<void(QWidget* box)>& check);
};

void TestWindowStates::cleanup() {
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
  bulls::ShutDown();
  SplashState = 0;
}

void TestWindowStates::everyStateKeepsTheFormAndTheGame_data() {
  QTest::addColumn<Subject>("subject");
  QTest::addColumn<Asker>("asker");
  const struct {
    const char* name;
    Subject subject;
  } subjects[] = {{"splash", Subject::kSplash},
                  {"game window", Subject::kGame},
                  {"error box", Subject::kErrorBox}};
  for (const auto& s : subjects) {
    QTest::addRow("%s, asked by the program", s.name) << s.subject << Asker::kProgram;
    QTest::addRow("%s, asked by the desktop", s.name) << s.subject << Asker::kDesktop;
  }
}

void TestWindowStates::everyStateKeepsTheFormAndTheGame() {
  QFETCH(Subject, subject);
  QFETCH(Asker, asker);
  if (asker == Asker::kDesktop && Desktop().endsWith(QLatin1String("-headless"))) {
    QSKIP("a headless compositor takes no keys");
  }
  QSize size;
  QWidget* window = StartWith(subject, size);
  if (QTest::currentTestFailed()) return;
  const uitest::KompControls komp(*Form1);
  QVERIFY(komp.Complete());
  const QString proposal = subject == Subject::kSplash ? QString() : komp.proposal->text();
  const QString log = subject == Subject::kSplash ? QString() : komp.log->toPlainText();
  if (subject == Subject::kErrorBox) {
    // The box runs its own loop: the states are asked from inside it, and it is closed however
    // that ends.
    bool cycled = false;
    QTimer::singleShot(0, Form1, [&] {
      struct Closer {
        ~Closer() {
          if (QWidget* box = QApplication::activeModalWidget()) box->close();
        }
      } closer;
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box != nullptr);
      CycleStates(box, box->size(), asker);
      cycled = true;
    });
    bulls::ShowErrorBox(Form1, bulls::ErrorCaption(), QStringLiteral("ошибка в тесте"),
                        bulls::CloseButtonName());
    if (QTest::currentTestFailed()) return;
    QVERIFY(cycled);
  } else {
    CycleStates(window, size, asker);
    if (QTest::currentTestFailed()) return;
  }
  if (subject != Subject::kSplash) {
    QCOMPARE(komp.proposal->text(), proposal);
    QCOMPARE(komp.log->toPlainText(), log);
  }
}

// Starts the program and shows the splash, or the game window with a game in progress (for the
// error box too, which opens over it); `size` is the window's form.
QWidget* TestWindowStates::StartWith(Subject subject, QSize& size) {
  bulls::StartUp();
  size = uitest::FormSize<Ui::TForm2>();
  if (subject == Subject::kSplash) return Form2;
  for (int i = 0; i < 3; ++i) Form2->Timer1Timer();
  Form2->Button1Click();
  size = uitest::FormSize<Ui::TForm1>();
  [&] { QVERIFY(QTest::qWaitForWindowExposed(Form1, kPatienceMs)); }();
  // A game in progress, which no state may lose.
  QTest::mouseClick(uitest::KompControls(*Form1).newgame, Qt::LeftButton);
  return Form1;
}

// Turns maximize and full screen on and off in turn, and checks the form after each step.
void TestWindowStates::CycleStates(QWidget* window, QSize size, Asker asker) {
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  // The desktop's keys go to the window that has the keyboard; a headless compositor gives it
  // to none.
  if (asker == Asker::kDesktop) QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kPatienceMs);
  const Form form = FormOf(window, size);
  // A window the window system first gave another size takes its own once the events queued
  // by then have come.
  QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, Qt::WindowNoState), QString(), kPatienceMs);

  // Each step turns a state on or off; the desktop's keys toggle, so the steps come in pairs.
  const Qt::WindowState steps[] = {Qt::WindowMaximized,  Qt::WindowMaximized, Qt::WindowFullScreen,
                                   Qt::WindowFullScreen, Qt::WindowMaximized, Qt::WindowFullScreen,
                                   Qt::WindowFullScreen, Qt::WindowMaximized};
  Qt::WindowStates want = Qt::WindowNoState;
  for (const Qt::WindowState step : steps) {
    want ^= step;
    const QByteArray where = QByteArray("after turning ") +
                             (step == Qt::WindowMaximized ? "maximize" : "full screen") +
                             ((want & step) ? " on" : " off");
    if (asker == Asker::kProgram) {
      window->windowHandle()->setWindowStates(want);
    } else {
      const QString refused = DesktopAsks(window, step, want.testFlag(step));
      if (!refused.isEmpty()) QSKIP(qPrintable(refused));
    }
    if (!bulls::OnWayland()) {
      // A window manager may refuse a fixed window either state, and a refusal sends nothing
      // to wait for: give it the time a window manager takes to answer under load, then look.
      QTest::qWait(600);
      want = window->windowState() & kStretched;
    } else if (!TakesState(step)) {
      WaitForTheCompositor();
      if (QTest::currentTestFailed()) return;
      want ^= step;
      QCOMPARE(window->windowState() & kStretched, want);
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(window->windowState() & kStretched, want, kPatienceMs);
    }
    // A compositor's maximized and full-screen sizes are the screen's: the window must take
    // them (weston ends a client that keeps its own), which a window manager need not ask.
    // mutter 43 on a loaded machine may answer full screen turned off with the maximized state
    // at the window's own size (configure(290, 177) for the error box, seen in its protocol
    // log): the window takes that size too, its form whole in it.
    const bool own_size_maximized =
        Desktop().startsWith(QLatin1String("mutter")) && (want & kStretched) == Qt::WindowMaximized;
    if (bulls::OnWayland() && (want & kStretched) && !own_size_maximized) {
      QTRY_VERIFY2_WITH_TIMEOUT(
          window->width() > form.size.width() && window->height() > form.size.height() + form.top,
          where.constData(), kPatienceMs);
    }
    // The form follows the window's new size once the window system has given it.
    QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, want), QString(), kPatienceMs);
    if (bulls::OnWayland()) {
      QTRY_COMPARE_WITH_TIMEOUT(StaleControl(ControlsToWatch(window)), QString(), kPatienceMs);
      // The next step waits until the compositor has the frame drawn for this one: sway takes a
      // frame for the full-screen state that comes after it has left full screen for the size
      // of the floating window.
      WaitForTheCompositor();
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY2(window->isVisible(), where.constData());
    // What the desktop made of it, for the log.
    qInfo("%s %s: %s, %d x %d", window->metaObject()->className(), where.constData(),
          (want & Qt::WindowFullScreen)  ? "full screen"
          : (want & Qt::WindowMaximized) ? "maximized"
                                         : "normal",
          window->width(), window->height());
  }
  // Under a window manager each step follows what it made of the one before, and one that
  // writes down a state it does not carry out (sway's Xwayland and maximize) may come late and
  // leave the window in it: asked once more, the window is back in the normal state.
  if (!bulls::OnWayland() && (window->windowState() & kStretched)) {
    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_COMPARE_WITH_TIMEOUT(window->windowState() & kStretched, Qt::WindowStates(), kPatienceMs);
  }
  QCOMPARE(window->windowState() & kStretched, Qt::WindowStates());
  QTRY_COMPARE_WITH_TIMEOUT(window->size(), form.size + QSize(0, form.top), kPatienceMs);
}

// The splash's title bar has close and minimize and no maximize: the desktop's own bar where the
// desktop draws one (X11 window managers, KWin and sway, which know that the window keeps its
// size), the window's own strip on a Wayland compositor that leaves the bar to the program
// (weston, mutter).
void TestWindowStates::theSplashOffersNoMaximize() {
  bulls::StartUp();
  QVERIFY(QTest::qWaitForWindowExposed(Form2, kPatienceMs));
  const Qt::WindowFlags flags = Form2->windowFlags();
  auto* strip = Form2->findChild<bulls::TitleStrip*>();
  const bool own = bulls::OnWayland() && !OnKWin() && !OnSway();
  QCOMPARE(bulls::DrawOwnTitleBars(), own);
  if (own) {
    QCOMPARE(flags, Qt::Window | Qt::FramelessWindowHint);
    QVERIFY(strip != nullptr);
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->geometry(),
             QRect(0, 0, uitest::FormSize<Ui::TForm2>().width(), bulls::TitleStrip::kHeight));
    const QList<QAbstractButton*> buttons = strip->findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(strip->minimize->accessibleName(), QStringLiteral("Свернуть"));
    QCOMPARE(strip->close->accessibleName(), QStringLiteral("Закрыть"));
    QTest::mouseClick(strip->minimize, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Form2->windowHandle()->windowStates().testFlag(Qt::WindowMinimized),
                             kPatienceMs);
  } else {
    QVERIFY(strip == nullptr);
    // One bar: on KWin and sway natively the compositor's, Qt's Wayland plugin draws none.
    if (bulls::OnWayland()) QCOMPARE(Form2->windowHandle()->handle()->frameMargins(), QMargins());
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  }
  // KWin's bar, its window menu and its keys offer what it reports.
  if (OnKWin()) QCOMPARE(KWin().Run(Form2, QStringLiteral("report(w.maximizable);")), "false");
  Form2->showNormal();
  // The game window keeps its three buttons wherever it is.
  QVERIFY(Form1->windowFlags().testFlag(Qt::FramelessWindowHint) == false);
  QVERIFY(Form1->findChild<bulls::TitleStrip*>() == nullptr);
}

void TestWindowStates::theDesktopKeepsEachWindowAtItsSize_data() {
  QTest::addColumn<Subject>("subject");
  QTest::newRow("splash") << Subject::kSplash;
  QTest::newRow("game window") << Subject::kGame;
  QTest::newRow("error box") << Subject::kErrorBox;
}

// Told that a window keeps its size, sway floats it at that size instead of tiling it, and KWin
// neither maximizes nor resizes it. The error box lays itself out as it is shown, setting limits
// and clearing them, which Qt's Wayland plugin tells the compositor as they change: the box's
// own size must be what the desktop holds last.
void TestWindowStates::theDesktopKeepsEachWindowAtItsSize() {
  QFETCH(Subject, subject);
  if (!OnKWin() && !OnSway()) QSKIP("only KWin and sway say what they make of a window");
  if (subject == Subject::kErrorBox) {
    WithErrorBox([](QWidget* box) {
      CheckKeptAtItsSize(box);
      // On X11 the box keeps the limits it sets: Qt tells them as X11 hints.
      if (QTest::currentTestFailed() || !OnKWin() || !bulls::OnWayland()) return;
      // Laid out again (a longer text here, a change of font or screen in play), the box sets
      // and clears its limits, and Qt's plugin commits each at once; what KWin holds as soon as
      // the requests reach it, before anything else runs here, must be the box's new size, or
      // a maximize then is taken (as a loaded KWin did).
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label != nullptr);
      label->setText(QStringLiteral("ошибка в тесте, и текст длиннее прежнего"));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      auto* display = static_cast<wl_display*>(
          QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
      QVERIFY(display != nullptr);
      QVERIFY(wl_display_flush(display) >= 0);
      QCOMPARE(KWinLimits(box), KWinHolds(box, box->windowHandle()->handle()->geometry().size()));
    });
    return;
  }
  QSize size;
  QWidget* window = StartWith(subject, size);
  if (QTest::currentTestFailed()) return;
  CheckKeptAtItsSize(window);
}

// The error box's bar offers close alone, as the box blocks its window: its own strip on a Wayland
// compositor that leaves the bar to the program (weston, mutter), where Qt's bar would offer
// minimize and maximize whatever the flags say; elsewhere the desktop's bar, asked for neither.
void TestWindowStates::theErrorBoxOffersNeitherMinimizeNorMaximize() {
  WithErrorBox([](QWidget* box) {
    const bool own = bulls::OnWayland() && !OnKWin() && !OnSway();
    QCOMPARE(bulls::DrawOwnTitleBars(), own);
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // On Wayland no bar of Qt's: the strip, or the compositor's own.
    if (bulls::OnWayland()) QCOMPARE(box->windowHandle()->handle()->frameMargins(), QMargins());
    auto* strip = box->findChild<bulls::TitleStrip*>();
    QCOMPARE(strip != nullptr, own);
    if (own) {
      QCOMPARE(flags, Qt::Dialog | Qt::FramelessWindowHint);
      QCOMPARE(strip->findChildren<QAbstractButton*>(), QList<QAbstractButton*>{strip->close});
      QVERIFY(strip->isVisible());
      QCOMPARE(strip->geometry(), QRect(0, 0, box->width(), bulls::TitleStrip::kHeight));
    } else {
      QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
      QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    }
    // KWin's bar, its window menu and its keys offer what it reports.
    if (OnKWin()) QCOMPARE(KWin().Run(box, QStringLiteral("report(w.maximizable);")), "false");
  });
}

// Whatever hid the box, the window it blocks, once the player reaches for it (here the desktop
// activates it, as a click or Alt+Tab does), brings the box back, shown and active: KWin's
// minimize (its button, Meta+PgDown), sway's scratchpad.
void TestWindowStates::theErrorBoxComesBackWhenItsWindowIsReached() {
  if (!OnKWin() && !OnSway()) QSKIP("only KWin and sway are asked to hide a window");
  WithErrorBox([](QWidget* box) {
    QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), kPatienceMs);
    if (OnKWin()) {
      // KWin minimizes the box when asked (its bar offers it, Meta+PgDown does it), and tells
      // the program nothing it could answer on Wayland.
      QCOMPARE(KWin().Run(box, QStringLiteral("w.minimized = true; report(w.minimized);")), "true");
      // KWin 6 names the active window activeWindow, KWin 5 activeClient.
      QCOMPARE(KWin().Run(Form1, QStringLiteral("if ('activeWindow' in workspace) "
                                                "workspace.activeWindow = w; else "
                                                "workspace.activeClient = w; report('asked');")),
               "asked");
      QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == box && box->isActiveWindow(),
                               kPatienceMs);
      QTRY_COMPARE_WITH_TIMEOUT(
          KWin().Run(box, QStringLiteral("var a = 'activeWindow' in workspace ? "
                                         "workspace.activeWindow : workspace.activeClient; "
                                         "report(w.minimized + ' ' + (a == w));")),
          QStringLiteral("false true"), kPatienceMs);
      return;
    }
    QCOMPARE(SwayAsks(box, QStringLiteral("move scratchpad")), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!SwayNode(box).value(QLatin1String("visible")).toBool(), kPatienceMs);
    QCOMPARE(SwayAsks(Form1, QStringLiteral("focus")), QString());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == box && box->isActiveWindow(),
                             kPatienceMs);
    QTRY_VERIFY2_WITH_TIMEOUT(
        SwayNode(box).value(QLatin1String("visible")).toBool() &&
            SwayNode(box).value(QLatin1String("focused")).toBool(),
        QJsonDocument(SwayNode(box)).toJson(QJsonDocument::Compact).constData(), kPatienceMs);
  });
}

// Shows the error box over the game window in progress and calls `check` with it from inside
// the box's own loop; the box is closed however that ends.
void TestWindowStates::WithErrorBox(const std::function<void(QWidget* box)>& check) {
  QSize size;
  StartWith(Subject::kGame, size);
  if (QTest::currentTestFailed()) return;
  bool checked = false;
  QTimer::singleShot(0, Form1, [&] {
    struct Closer {
      ~Closer() {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
      }
    } closer;
    QWidget* box = QApplication::activeModalWidget();
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(box, kPatienceMs));
    check(box);
    checked = !QTest::currentTestFailed();
  });
  bulls::ShowErrorBox(Form1, bulls::ErrorCaption(), QStringLiteral("ошибка в тесте"),
                      bulls::CloseButtonName());
  if (QTest::currentTestFailed()) return;
  QVERIFY(checked);
}

// A tile narrower and lower than the form, forced on the game window (sway tiles it when told,
// whatever its size): the window takes the tile, and every control stays within reach. The
// keyboard brings each control it reaches into sight; the mouse scrolls to each control on the
// page and to the last tab, and finds it under the pointer there.
void TestWindowStates::aNarrowTileLeavesEveryControlReachable() {
  if (!OnSway()) QSKIP("only sway is asked for a tile");
  bulls::StartUp();
  for (int i = 0; i < 3; ++i) Form2->Timer1Timer();
  Form2->Button1Click();
  QVERIFY(QTest::qWaitForWindowExposed(Form1, kPatienceMs));
  QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), kPatienceMs);
  // Gaps around the workspace leave a tile of about 420 x 400 of sway's pixels in the middle.
  const QSize screen = Form1->screen()->geometry().size() * Form1->devicePixelRatio();
  QVERIFY(
      !Swaymsg({QStringLiteral("gaps horizontal current set %1").arg((screen.width() - 420) / 2)})
           .isNull());
  QVERIFY(
      !Swaymsg({QStringLiteral("gaps vertical current set %1").arg((screen.height() - 400) / 2)})
           .isNull());
  QCOMPARE(SwayAsks(Form1, QStringLiteral("floating disable")), QString());
  const QSize form = uitest::FormSize<Ui::TForm1>();
  QTRY_VERIFY_WITH_TIMEOUT(Form1->width() < form.width() && Form1->height() < form.height(),
                           kPatienceMs);
  const QJsonObject rect = SwayNode(Form1).value(QLatin1String("window_rect")).toObject();
  QCOMPARE(Form1->windowHandle()->handle()->geometry().size(),
           QSize(rect.value(QLatin1String("width")).toInt(),
                 rect.value(QLatin1String("height")).toInt()));
  auto* across = Form1->findChild<QScrollBar*>(QStringLiteral("FormScrollAcross"));
  auto* down = Form1->findChild<QScrollBar*>(QStringLiteral("FormScrollDown"));
  QTRY_VERIFY_WITH_TIMEOUT(
      across != nullptr && across->isVisible() && down != nullptr && down->isVisible(),
      kPatienceMs);
  const QRect view(0, 0, down->x(), across->y());
  // In sight: whole, or as much of it as the view holds, for a control larger than the view.
  const auto in_view = [&](QWidget* control) {
    const QRect place(control->mapTo(Form1, QPoint(0, 0)), control->size());
    const QRect seen = place.intersected(view);
    return seen.width() == qMin(place.width(), view.width()) &&
           seen.height() == qMin(place.height(), view.height());
  };
  const auto where = [&](QWidget* control) {
    const QPoint at = control->mapTo(Form1, QPoint(0, 0));
    return QStringLiteral("%1 at %2,%3 %4 x %5, the view %6 x %7")
        .arg(control->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(control->width())
        .arg(control->height())
        .arg(view.width())
        .arg(view.height());
  };

  // What the player sees in the tile, for whoever asks to look (BULLS_DESKTOP_SHOTS=FOLDER).
  if (!qEnvironmentVariableIsEmpty("BULLS_DESKTOP_SHOTS")) {
    QTRY_COMPARE_WITH_TIMEOUT(Form1->backingStore()->handle()->toImage().size(),
                              Form1->windowHandle()->handle()->geometry().size(), kPatienceMs);
    Form1->backingStore()->handle()->toImage().save(qEnvironmentVariable("BULLS_DESKTOP_SHOTS") +
                                                    QStringLiteral("/narrow-tile.png"));
  }

  // The keyboard: the whole Tab chain of the page, each control in sight as it takes the focus.
  const uitest::WindowControls game(*Form1);
  QVERIFY(game.Complete());
  game.komp.newgame->setFocus();
  QTRY_VERIFY_WITH_TIMEOUT(game.komp.newgame->hasFocus(), kPatienceMs);
  QWidget* first = QApplication::focusWidget();
  QList<QWidget*> reached;
  for (int i = 0; i < 40; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    if (i > 0 && focus == first) break;
    reached << focus;
    QVERIFY2(in_view(focus), qPrintable(where(focus)));
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  QVERIFY(reached.size() > 5);

  // The mouse: the bars, dragged as far as it takes, bring each control on the page into sight,
  // where it is the widget under the pointer.
  QList<QWidget*> controls;
  for (QWidget* control : game.frame.kompTab->findChildren<QWidget*>()) {
    if (control->isVisible() && control->focusPolicy() != Qt::NoFocus) controls << control;
  }
  controls << game.komp.log;
  QVERIFY(controls.size() > 5);
  const auto drag = [](QScrollBar* bar, int first, int last, int view_first, int view_last) {
    if (first < view_first) {
      bar->setSliderPosition(bar->value() - (view_first - first));
    } else if (last > view_last) {
      bar->setSliderPosition(bar->value() + qMin(last - view_last, first - view_first));
    }
  };
  for (QWidget* control : std::as_const(controls)) {
    const QRect place(control->mapTo(Form1, QPoint(0, 0)), control->size());
    drag(across, place.left(), place.right(), view.left(), view.right());
    drag(down, place.top(), place.bottom(), view.top(), view.bottom());
    QVERIFY2(in_view(control), qPrintable(where(control)));
    const QPoint middle = control->mapTo(Form1, control->rect().center());
    QWidget* under = Form1->childAt(middle);
    QVERIFY2(under == control || control->isAncestorOf(under), qPrintable(where(control)));
  }
  // The last tab, "Создатели": the form scrolled to its top right corner (and the tab bar's own
  // arrow, where its tabs do not fit) brings the tab into sight, and a click on it shows its
  // page.
  QTabBar* tabs = game.frame.tabs->tabBar();
  const int last = tabs->count() - 1;
  across->setSliderPosition(across->maximum());
  down->setSliderPosition(down->minimum());
  const auto tab_in_view = [&] {
    const QRect shown = tabs->tabRect(last).intersected(tabs->rect());
    return shown == tabs->tabRect(last) &&
           view.contains(QRect(tabs->mapTo(Form1, shown.topLeft()), shown.size()));
  };
  for (int click = 0; !tab_in_view() && click < 10; ++click) {
    QToolButton* right = nullptr;
    for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
      if (arrow->isVisible() && arrow->accessibleName() == bulls::TabScrollRightName()) {
        right = arrow;
      }
    }
    QVERIFY2(right != nullptr && right->isEnabled(), qPrintable(where(tabs)));
    QTest::mouseClick(right, Qt::LeftButton);
  }
  QVERIFY2(tab_in_view(), qPrintable(where(tabs)));
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(last).center());
  QCOMPARE(game.frame.tabs->currentIndex(), last);
}

void TestWindowStates::aNormalWindowGivenAnotherSizeTakesItsOwnBack_data() {
  QTest::addColumn<Subject>("subject");
  QTest::newRow("splash") << Subject::kSplash;
  QTest::newRow("game window") << Subject::kGame;
}

// As a window dragged by its edges: on X11 its size limits keep it, on Wayland, where it has
// none, it takes the form's size back.
void TestWindowStates::aNormalWindowGivenAnotherSizeTakesItsOwnBack() {
  QFETCH(Subject, subject);
  QSize size;
  QWidget* window = StartWith(subject, size);
  if (QTest::currentTestFailed()) return;
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  const Form form = FormOf(window, size);
  window->resize(window->size() + QSize(120, 80));
  QTRY_COMPARE_WITH_TIMEOUT(window->size(), form.size + QSize(0, form.top), kPatienceMs);
  QCOMPARE(FormFault(window, form, Qt::WindowNoState), QString());
}

namespace {

// Whether a key came from the window system since it was made.
class KeySeen : public QObject {
 public:
  explicit KeySeen(Qt::Key key) : key_(key) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == key_ &&
        event->spontaneous()) {
      seen = true;
    }
    return QObject::eventFilter(watched, event);
  }
  bool seen = false;

 private:
  Qt::Key key_;
};

// The windows sway marks urgent, by title; empty when none is.
QStringList SwayUrgent() {
  QStringList urgent;
  QList<QJsonObject> nodes{
      QJsonDocument::fromJson(
          Swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")}))
          .object()};
  while (!nodes.isEmpty()) {
    const QJsonObject node = nodes.takeFirst();
    if (node.value(QLatin1String("urgent")).toBool()) {
      urgent << node.value(QLatin1String("type")).toString() + QLatin1Char(' ') +
                    node.value(QLatin1String("name")).toString();
    }
    for (const char* kids : {"nodes", "floating_nodes"}) {
      for (const QJsonValue kid : node.value(QLatin1String(kids)).toArray()) {
        nodes << kid.toObject();
      }
    }
  }
  return urgent;
}

}  // namespace

// sway marks a window urgent (a red title bar, the workspace too) when the program asks for its
// activation and the focus is on another window by the time the request lands: Qt 6.4's Wayland
// plugin asked at every change of the focused control, the window's getting the keyboard
// included. The player tabs through the page, and after each Tab moves the focus to another
// window before the program has read the compositor's answers, then back; no window may be
// urgent then. On Wayland the seat has a keyboard (wtype's, after a Shift pressed on the game
// window: Qt asks only with an input event's serial).
void TestWindowStates::playingByKeysMarksNoWindowUrgent() {
  if (!OnSway()) QSKIP("only sway is asked which window is urgent");
  bulls::StartUp();
  for (int i = 0; i < 3; ++i) Form2->Timer1Timer();
  Form2->Button1Click();
  QVERIFY(QTest::qWaitForWindowExposed(Form1, kPatienceMs));
  QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), kPatienceMs);
  QProcess keyboard;
  const struct Stop {
    QProcess& process;
    ~Stop() {
      process.kill();
      process.waitForFinished();
    }
  } stop{keyboard};
  if (bulls::OnWayland()) {
    KeySeen shift(Qt::Key_Shift);
    keyboard.start(QStringLiteral("wtype"),
                   {QStringLiteral("-s"), QStringLiteral("300"), QStringLiteral("-k"),
                    QStringLiteral("Shift_L"), QStringLiteral("-s"), QStringLiteral("600000")});
    QVERIFY2(keyboard.waitForStarted(), "wtype is missing; scripts/setup.sh installs it (wtype)");
    QTRY_VERIFY_WITH_TIMEOUT(shift.seen, kPatienceMs);
  }
  // Another window to move the focus to: sway tiles it beside the floating game window.
  QWidget neighbour;
  neighbour.setWindowTitle(QStringLiteral("сосед"));
  neighbour.resize(200, 200);
  neighbour.show();
  QVERIFY(QTest::qWaitForWindowExposed(&neighbour, kPatienceMs));
  QCOMPARE(SwayAsks(Form1, QStringLiteral("focus")), QString());
  QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), kPatienceMs);
  QWidget* first = QApplication::focusWidget();
  QVERIFY(first != nullptr);
  int tabs = 0;
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ++tabs;
    // Whatever the Tab asked goes out; the focus moves on before the answers are read.
    if (bulls::OnWayland()) {
      auto* display = static_cast<wl_display*>(
          QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
      wl_display_flush(display);
    }
    QCOMPARE(SwayAsks(&neighbour, QStringLiteral("focus")), QString());
    if (bulls::OnWayland()) {
      WaitForTheCompositor();
      if (QTest::currentTestFailed()) return;
    } else {
      QTRY_VERIFY_WITH_TIMEOUT(neighbour.isActiveWindow(), kPatienceMs);
    }
    QVERIFY2(SwayUrgent().isEmpty(), qPrintable(QStringLiteral("after Tab %1: ").arg(tabs) +
                                                SwayUrgent().join(QLatin1String(", "))));
    QCOMPARE(SwayAsks(Form1, QStringLiteral("focus")), QString());
    QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), kPatienceMs);
  } while (QApplication::focusWidget() != first && tabs < 40);
  QVERIFY(tabs > 5);
  // An error box takes the focus and, closed, asks for the game window's activation again.
  QTimer::singleShot(0, Form1, [] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    static_cast<void>(QTest::qWaitFor([box] { return box->isActiveWindow(); }, kPatienceMs));
    box->close();
  });
  bulls::ShowErrorBox(Form1, bulls::ErrorCaption(), QStringLiteral("ошибка в тесте"),
                      bulls::CloseButtonName());
  QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), kPatienceMs);
  if (bulls::OnWayland()) {
    WaitForTheCompositor();
    if (QTest::currentTestFailed()) return;
  }
  QVERIFY2(SwayUrgent().isEmpty(), qPrintable(QStringLiteral("after the error box: ") +
                                              SwayUrgent().join(QLatin1String(", "))));
}

void TestWindowStates::theFrameTakenAwayAndGivenBackLeavesTheFormWhole_data() {
  theDesktopKeepsEachWindowAtItsSize_data();
}

// KWin's "No titlebar and frame" (the window menu's More actions) turned on and off again: the
// window is at its form's size again, its form whole. KWin gives the bar back inside the size
// the window had without it.
void TestWindowStates::theFrameTakenAwayAndGivenBackLeavesTheFormWhole() {
  QFETCH(Subject, subject);
  if (!OnKWin()) QSKIP("only KWin is asked to take the frame away");
  QSize size;
  QWidget* window = StartWith(subject, size);
  if (QTest::currentTestFailed()) return;
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  const Form form = FormOf(window, size);
  QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, Qt::WindowNoState), QString(), kPatienceMs);
  // The frame's height less the window's, in KWin's pixels: its title bar, or nothing.
  const auto bar = [window] {
    return KWin().Run(window, QStringLiteral("report(w.noBorder + ' ' + (w.frameGeometry.height "
                                             "- %1));")
                                  .arg(window->windowHandle()->handle()->geometry().height()));
  };
  for (const bool off : {true, false}) {
    const QString flag = off ? QStringLiteral("true") : QStringLiteral("false");
    QCOMPARE(KWin().Run(window, QStringLiteral("w.noBorder = %1; report('asked');").arg(flag)),
             "asked");
    if (bulls::OnWayland()) WaitForTheCompositor();
    // KWin's frame follows: no bar, then a bar again above a window of the form's size.
    QTRY_VERIFY2_WITH_TIMEOUT(
        off ? bar() == flag + QStringLiteral(" 0")
            : bar().startsWith(flag + QLatin1Char(' ')) && bar() != flag + QStringLiteral(" 0"),
        qPrintable(bar()), kPatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, Qt::WindowNoState), QString(), kPatienceMs);
    if (bulls::OnWayland()) {
      QTRY_COMPARE_WITH_TIMEOUT(StaleControl(ControlsToWatch(window)), QString(), kPatienceMs);
    }
    qInfo("%s with noBorder %s: %d x %d, KWin: %s", window->metaObject()->className(),
          qPrintable(flag), window->width(), window->height(), qPrintable(bar()));
  }
}

void TestWindowStates::aLargeTileCentresTheForm_data() {
  theDesktopKeepsEachWindowAtItsSize_data();
}

// A tile larger than the form, forced on the window (sway tiles it when told, whatever its
// size): the window takes the tile whole, the form in its middle, natively as under Xwayland,
// where sway centres the window it keeps at its size.
void TestWindowStates::aLargeTileCentresTheForm() {
  QFETCH(Subject, subject);
  if (!OnSway()) QSKIP("only sway is asked for a tile");
  QSize size;
  QWidget* window = StartWith(subject, size);
  if (QTest::currentTestFailed()) return;
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  const Form form = FormOf(window, size);
  QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, Qt::WindowNoState), QString(), kPatienceMs);
  QTRY_VERIFY_WITH_TIMEOUT(!SwayNode(window).isEmpty(), kPatienceMs);
  // The whole workspace, without the gaps a narrow tile was made with.
  for (const char* side : {"horizontal", "vertical"}) {
    QVERIFY(!Swaymsg({QStringLiteral("gaps %1 current set 0").arg(QLatin1String(side))}).isNull());
  }
  QCOMPARE(SwayAsks(window, QStringLiteral("floating disable")), QString());
  const auto tile = [window] {
    const QJsonObject node = SwayNode(window);
    const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
    const QJsonObject inner = node.value(QLatin1String("window_rect")).toObject();
    return QRect(rect.value(QLatin1String("x")).toInt() + inner.value(QLatin1String("x")).toInt(),
                 rect.value(QLatin1String("y")).toInt() + inner.value(QLatin1String("y")).toInt(),
                 inner.value(QLatin1String("width")).toInt(),
                 inner.value(QLatin1String("height")).toInt());
  };
  const QSize pixels = window->size() * window->devicePixelRatio();
  QTRY_VERIFY_WITH_TIMEOUT(tile().width() > pixels.width() && tile().height() > pixels.height(),
                           kPatienceMs);
  // The X11 window keeps its size in the tile, which sway centres; a Wayland window takes the
  // tile and centres its form itself.
  if (bulls::OnWayland()) {
    QTRY_COMPARE_WITH_TIMEOUT(window->windowHandle()->handle()->geometry().size(), tile().size(),
                              kPatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, Qt::WindowNoState, true), QString(),
                              kPatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(StaleControl(ControlsToWatch(window)), QString(), kPatienceMs);
  } else {
    QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, Qt::WindowNoState), QString(), kPatienceMs);
  }
  qInfo("%s in a tile of %d x %d: %d x %d", window->metaObject()->className(), tile().width(),
        tile().height(), window->width(), window->height());
}

void TestWindowStates::eachWindowOpensCentredFrameAndAll_data() {
  theDesktopKeepsEachWindowAtItsSize_data();
}

// Under an X11 window manager the whole window, the manager's frame included, opens in the
// middle of the screen, as the window manager itself tells where it is (xwininfo, and the
// frame's extents in _NET_FRAME_EXTENTS).
void TestWindowStates::eachWindowOpensCentredFrameAndAll() {
  QFETCH(Subject, subject);
  if (bulls::OnWayland()) QSKIP("a Wayland compositor places its windows itself");
  if (OnSway()) QSKIP("sway places its floating windows itself");
  QSize size;
  QWidget* window = StartWith(subject, size);
  if (QTest::currentTestFailed()) return;
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  const QString id = QString::number(window->winId());
  const auto frame = [&id]() -> QRect {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    QProcess extents;
    extents.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info.waitForFinished(10000) || !extents.waitForFinished(10000)) return {};
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const char* name) {
      const QRegularExpression line(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
      return line.match(text).captured(1).toInt();
    };
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(QString::fromLocal8Bit(extents.readAllStandardOutput()));
    if (!told.hasMatch()) return {};
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                       field("Width"), field("Height"));
    return client.marginsAdded(QMargins(told.captured(1).toInt(), told.captured(3).toInt(),
                                        told.captured(2).toInt(), told.captured(4).toInt()));
  };
  const QRect area = window->screen()->availableGeometry();
  // A frame and its extents come once the window manager has the window.
  QTRY_VERIFY_WITH_TIMEOUT(frame().isValid() && frame().size() != window->size(), kPatienceMs);
  const auto apart = [&] { return frame().center() - area.center(); };
  QTRY_VERIFY2_WITH_TIMEOUT(qAbs(apart().x()) <= 1 && qAbs(apart().y()) <= 1,
                            qPrintable(QStringLiteral("the frame at %1,%2 %3 x %4, %5 px across, "
                                                      "%6 px down from the middle of %7 x %8")
                                           .arg(frame().x())
                                           .arg(frame().y())
                                           .arg(frame().width())
                                           .arg(frame().height())
                                           .arg(apart().x())
                                           .arg(apart().y())
                                           .arg(area.width())
                                           .arg(area.height())),
                            kPatienceMs);
  qInfo("%s: the frame at %d,%d %d x %d on a screen of %d x %d", window->metaObject()->className(),
        frame().x(), frame().y(), frame().width(), frame().height(), area.width(), area.height());
}

int main(int argc, char** argv) {
  auto app = bulls::MakeApplication(argc, argv);
  TestWindowStates test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_window_states.moc"
