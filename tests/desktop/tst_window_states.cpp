// Every window state a desktop can ask for, on a real window system (run by under_desktop.py):
// maximized, full screen and back, asked by the program itself and, where the desktop takes
// keys or messages, by the compositor or the window manager. The program must live on (a
// Wayland compositor ends a client that answers a maximize with another size), the game in
// progress must stay, and each window's form must keep its size, its controls their places
// relative to it, centred in whatever room the window was given.
#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "app/startup.h"
#include "layout/formstates.h"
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
  // A message box lays its controls out itself, over whatever room it has.
  if (qobject_cast<QMessageBox*>(window) != nullptr) return form;
  auto* strip = window->findChild<bulls::TitleStrip*>(QString(), Qt::FindDirectChildrenOnly);
  if (strip != nullptr) form.top = strip->height();
  for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != strip && !child->isWindow()) form.places.insert(child, child->geometry());
  }
  return form;
}

// Empty when the window shows its form whole and in place; else what is wrong.
QString FormFault(QWidget* window, const Form& form, Qt::WindowStates want) {
  const QSize normal = form.size + QSize(0, form.top);
  if ((window->windowState() & kStretched) != want)
    return QStringLiteral("the window's state lags");
  const bool stretched = want != Qt::WindowNoState;
  if (!stretched && window->size() != normal) {
    return QStringLiteral("a normal window of %1 x %2 instead of %3 x %4")
        .arg(window->width())
        .arg(window->height())
        .arg(normal.width())
        .arg(normal.height());
  }
  if (form.places.isEmpty()) return {};
  const QSize room = window->size() - QSize(0, form.top);
  // The places were taken in the normal window, where the form fits exactly.
  const QPoint offset(qMax(0, (room.width() - form.size.width()) / 2),
                      qMax(0, (room.height() - form.size.height()) / 2));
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

// Asks the desktop to turn `state` on or off for `window`, as its own keys or a pager would.
// Empty when asked; else why it could not be.
QString DesktopAsks(QWidget* window, Qt::WindowState state) {
  const QString desktop = Desktop();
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
// control as the control draws itself now; else the first control that differs. A window system
// may hand over a new surface with a state, and a control left out of the repaint stays black
// on it (weston's full screen did so to the splash's labels and the game window's log).
QString StaleControl(const QList<QWidget*>& controls) {
  for (QWidget* control : controls) {
    QBackingStore* store = control->window()->backingStore();
    if (store == nullptr || store->handle() == nullptr) return QStringLiteral("no backing store");
    const QImage shown = store->handle()->toImage();
    if (shown.isNull()) return QStringLiteral("the backing store shows no image");
    const qreal ratio = shown.devicePixelRatio();
    const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
    const QImage held = shown.copy(pixels).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!SamePicture(held, drawn)) return control->objectName();
  }
  return {};
}

// The controls that came out black on weston when the window went full screen and back.
QList<QWidget*> ControlsToWatch(QWidget* window) {
  if (window == Form2) return {Form2->Label1, Form2->Label2};
  if (window == Form1) return {Form1->Memo_komp_hod};
  return {window};
}

}  // namespace

class TestWindowStates : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void everyStateKeepsTheFormAndTheGame_data();
  void everyStateKeepsTheFormAndTheGame();
  void theSplashOffersNoMaximize();
  void aNormalWindowGivenAnotherSizeTakesItsOwnBack_data();
  void aNormalWindowGivenAnotherSizeTakesItsOwnBack();

 private:
  QWidget* StartWith(Subject subject, QSize& size);
  void CycleStates(QWidget* window, QSize size, Asker asker);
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
  const QString proposal =
      subject == Subject::kSplash ? QString() : Form1->Edit_komp_variant->text();
  const QString log = subject == Subject::kSplash ? QString() : Form1->Memo_komp_hod->toPlainText();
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
    bulls::ShowErrorBox(Form1, bulls::ErrorCaption(), QStringLiteral("ошибка в тесте"));
    if (QTest::currentTestFailed()) return;
    QVERIFY(cycled);
  } else {
    CycleStates(window, size, asker);
    if (QTest::currentTestFailed()) return;
  }
  if (subject != Subject::kSplash) {
    QCOMPARE(Form1->Edit_komp_variant->text(), proposal);
    QCOMPARE(Form1->Memo_komp_hod->toPlainText(), log);
  }
}

// Starts the program and shows the splash, or the game window with a game in progress (for the
// error box too, which opens over it); `size` is the window's form.
QWidget* TestWindowStates::StartWith(Subject subject, QSize& size) {
  bulls::StartUp();
  size = QSize(399, 317);
  if (subject == Subject::kSplash) return Form2;
  for (int i = 0; i < 3; ++i) Form2->Timer1Timer();
  Form2->Button1Click();
  size = QSize(520, 424);
  [&] { QVERIFY(QTest::qWaitForWindowExposed(Form1, kPatienceMs)); }();
  // A game in progress, which no state may lose.
  QTest::mouseClick(Form1->Button_komp_newgame, Qt::LeftButton);
  return Form1;
}

// Turns maximize and full screen on and off in turn, and checks the form after each step.
void TestWindowStates::CycleStates(QWidget* window, QSize size, Asker asker) {
  QVERIFY(QTest::qWaitForWindowExposed(window, kPatienceMs));
  // The desktop's keys go to the window that has the keyboard; a headless compositor gives it
  // to none.
  if (asker == Asker::kDesktop) QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kPatienceMs);
  const Form form = FormOf(window, size);
  QCOMPARE(FormFault(window, form, Qt::WindowNoState), QString());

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
      const QString refused = DesktopAsks(window, step);
      if (!refused.isEmpty()) QSKIP(qPrintable(refused));
    }
    if (!bulls::OnWayland()) {
      // A window manager may refuse a fixed window either state, and a refusal sends nothing
      // to wait for: give it the time a window manager takes to answer under load, then look.
      QTest::qWait(600);
      want = window->windowState() & kStretched;
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(window->windowHandle()->windowStates() & kStretched, want,
                                kPatienceMs);
    }
    // A compositor's maximized and full-screen sizes are the screen's: the window must take
    // them (weston ends a client that keeps its own), which a window manager need not ask.
    if (bulls::OnWayland() && (want & kStretched)) {
      QTRY_VERIFY2_WITH_TIMEOUT(
          window->width() > form.size.width() && window->height() > form.size.height() + form.top,
          where.constData(), kPatienceMs);
    }
    // The form follows the window's new size once the window system has given it.
    QTRY_COMPARE_WITH_TIMEOUT(FormFault(window, form, want), QString(), kPatienceMs);
    if (bulls::OnWayland()) {
      QTRY_COMPARE_WITH_TIMEOUT(StaleControl(ControlsToWatch(window)), QString(), kPatienceMs);
    }
    QVERIFY2(window->isVisible(), where.constData());
    // What the desktop made of it, for the log.
    qInfo("%s %s: %s, %d x %d", window->metaObject()->className(), where.constData(),
          (want & Qt::WindowFullScreen)  ? "full screen"
          : (want & Qt::WindowMaximized) ? "maximized"
                                         : "normal",
          window->width(), window->height());
  }
  QCOMPARE(window->windowState() & kStretched, Qt::WindowStates());
  QCOMPARE(window->size(), form.size + QSize(0, form.top));
}

// The splash's title bar has close and minimize and no maximize, on Wayland, where the window
// draws its own, as in the X11 hints.
void TestWindowStates::theSplashOffersNoMaximize() {
  bulls::StartUp();
  QVERIFY(QTest::qWaitForWindowExposed(Form2, kPatienceMs));
  const Qt::WindowFlags flags = Form2->windowFlags();
  auto* strip = Form2->findChild<bulls::TitleStrip*>();
  if (bulls::OnWayland()) {
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(strip != nullptr);
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->geometry(), QRect(0, 0, 399, bulls::TitleStrip::kHeight));
    const QList<QAbstractButton*> buttons = strip->findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(strip->minimize->accessibleName(), QStringLiteral("Свернуть"));
    QCOMPARE(strip->close->accessibleName(), QStringLiteral("Закрыть"));
    QTest::mouseClick(strip->minimize, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Form2->windowHandle()->windowStates().testFlag(Qt::WindowMinimized),
                             kPatienceMs);
  } else {
    QVERIFY(strip == nullptr);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  }
  Form2->showNormal();
  // The game window keeps its three buttons wherever it is.
  QVERIFY(Form1->windowFlags().testFlag(Qt::FramelessWindowHint) == false);
  QVERIFY(Form1->findChild<bulls::TitleStrip*>() == nullptr);
}

void TestWindowStates::aNormalWindowGivenAnotherSizeTakesItsOwnBack_data() {
  QTest::addColumn<Subject>("subject");
  QTest::addRow("splash") << Subject::kSplash;
  QTest::addRow("game window") << Subject::kGame;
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

int main(int argc, char** argv) {
  auto app = bulls::MakeApplication(argc, argv);
  TestWindowStates test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_window_states.moc"
