// The windows' frames without a desktop: where a window opens, the form kept whole at every size
// and in every state (centred where it fits, scrolled where it does not, with the focus in
// sight), the splash's own title strip and its buttons, the error box stretched by the window
// system, and what a Wayland compositor is told of the windows' sizes and when, seen in its
// place. The desktop checks (tests/desktop) do the same end to end on real compositors.
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>

#include "layout/formstates.h"
#include "layout/wayland.h"
#include "support/forms.h"
#include "support/pages.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/errorbox.h"
#include "widgets/titlestrip.h"

namespace {

constexpr QSize kForm(300, 200);
constexpr int kStrip = 30;

// A form of 300 x 200 with a field in its top left corner, a button in the middle and one in the
// bottom right corner, kept by the form keeper, with a strip of the window's own above it or not.
struct FormFixture {
  explicit FormFixture(bool with_strip) {
    first = new QLineEdit(&window);
    first->setObjectName(QStringLiteral("first"));
    first->setGeometry(8, 8, 120, 24);
    middle = new QPushButton(QStringLiteral("середина"), &window);
    middle->setObjectName(QStringLiteral("middle"));
    middle->setGeometry(110, 88, 80, 24);
    last = new QPushButton(QStringLiteral("угол"), &window);
    last->setObjectName(QStringLiteral("last"));
    last->setGeometry(212, 168, 80, 24);
    for (QWidget* control : Controls()) design.insert(control, control->geometry());
    if (with_strip) {
      strip = new QWidget(&window);
      strip->setObjectName(QStringLiteral("strip"));
      strip->setGeometry(0, 0, kForm.width(), kStrip);
    }
    bulls::KeepFormInEveryState(&window, kForm, strip);
  }

  QList<QWidget*> Controls() const { return {first, middle, last}; }

  QScrollBar* Bar(const char* name) const {
    auto* bar = window.findChild<QScrollBar*>(QString::fromLatin1(name));
    return bar != nullptr && !bar->isHidden() ? bar : nullptr;
  }

  // What the window shows of the form: below the strip, left of and above the scroll bars.
  QRect View() const {
    const int top = strip != nullptr && !strip->isHidden() ? strip->height() : 0;
    QRect view(0, top, window.width(), window.height() - top);
    if (QScrollBar* down = Bar("FormScrollDown")) view.setRight(down->x() - 1);
    if (QScrollBar* across = Bar("FormScrollAcross")) view.setBottom(across->y() - 1);
    return view;
  }

  // Where the form's top left corner is now, read from the field placed at 8, 8 in it.
  QPoint FormCorner() const { return first->pos() - design.value(first).topLeft(); }

  // Empty when every control keeps its size and its place in the form; else the first that does
  // not.
  QString Moved() const {
    for (QWidget* control : Controls()) {
      if (control->geometry() != design.value(control).translated(FormCorner())) {
        return control->objectName();
      }
    }
    return {};
  }

  QWidget window;
  QLineEdit* first = nullptr;
  QPushButton* middle = nullptr;
  QPushButton* last = nullptr;
  QWidget* strip = nullptr;
  QMap<QWidget*, QRect> design;
};

void ShowAndWait(QWidget* window) {
  window->show();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowExposed(window));
}

// The size a window system gives the window, whatever the window's limits say: a tile, a size a
// compositor forces, a screen too small.
void Impose(QWidget* window, QSize size) {
  window->windowHandle()->resize(size);
  QTRY_COMPARE(window->size(), size);
}

// The middle of a scroll bar's arrow, one way or the other.
QPoint Arrow(QScrollBar* bar, QStyle::SubControl arrow) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
}

// `size` with the frame the window system draws around `window`: what a compositor is told.
QSize Framed(const QWindow* window, QSize size) {
  const QMargins frame = window->frameMargins();
  return size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// What the windows tell the compositor of their size, seen in its place while this lives.
class ToldRecorder {
 public:
  ToldRecorder() {
    bulls::wayland::SetToldSeen([this](const bulls::wayland::Told& told) { told_ << told; });
  }
  ~ToldRecorder() { bulls::wayland::SetToldSeen({}); }
  ToldRecorder(const ToldRecorder&) = delete;
  ToldRecorder& operator=(const ToldRecorder&) = delete;

  // What was told for `window` since the last Forget.
  QList<bulls::wayland::Told> For(const QWindow* window) const {
    QList<bulls::wayland::Told> told;
    for (const bulls::wayland::Told& t : told_) {
      if (t.window == window) told << t;
    }
    return told;
  }

  // Whether `size`, with the window's frame, was told for `window` and committed at once.
  bool Committed(const QWindow* window, QSize size) const {
    const QSize framed = Framed(window, size);
    for (const bulls::wayland::Told& t : For(window)) {
      if (t.committed && t.limits.min == framed && t.limits.max == framed) return true;
    }
    return false;
  }

  void Forget() { told_.clear(); }

 private:
  QList<bulls::wayland::Told> told_;
};

// Returns once the events posted and queued by now have been handled, and the calls they put
// off until after the window system's queue (two turns of the loop) too.
void Settle() {
  bool settled = false;
  std::function<void(int)> turn = [&](int left) {
    if (left == 0) {
      settled = true;
    } else {
      QTimer::singleShot(0, qApp, [&turn, left] { turn(left - 1); });
    }
  };
  turn(4);
  QTRY_VERIFY(settled);
}

// The window system maximizes `window`, or makes it full screen or normal again, in the order a
// compositor may have it: the size it gives first, then the state, or the other way round.
void WindowSystemGives(QWindow* window, Qt::WindowState state, QSize size, bool size_first) {
  const QRect place(window->position(), size);
  if (size_first) QWindowSystemInterface::handleGeometryChange(window, place);
  QWindowSystemInterface::handleWindowStateChanged(window, state);
  if (!size_first) QWindowSystemInterface::handleGeometryChange(window, place);
}

// Runs `check` on the error box ShowErrorBox opens over a window of its own, and closes the box.
void WithErrorBox(const std::function<void(QMessageBox*)>& check) {
  QWidget parent;
  parent.resize(300, 200);
  ShowAndWait(&parent);
  bool checked = false;
  QTimer::singleShot(0, &parent, [&] {
    struct Closer {
      ~Closer() {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
      }
    } closer;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    check(box);
    checked = !QTest::currentTestFailed();
  });
  bulls::ShowErrorBox(&parent, bulls::ErrorCaption(), QStringLiteral("ошибка в тесте"),
                      bulls::CloseButtonName());
  QVERIFY(checked);
}

// Who draws a Wayland window's title bar: Qt (weston, mutter), the compositor (sway), or the
// compositor that resizes the window by its bar when it takes the bar away or gives it back
// (KWin).
enum class Bar { kQt, kCompositor, kCompositorResizing };

// Who gives a window another size: the window system (a compositor's configure) or the program.
enum class Giver { kWindowSystem, kProgram };

// A window whose close, and only its close, the test sees.
class ClosingWindow : public QWidget {
 public:
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    QWidget::closeEvent(event);
  }
};

// How the player reaches for the window the box blocks, as the window system tells it.
enum class Reach { kFocus, kX11Focus, kX11Click, kX11Key };

// The X11 event for `reach` on `window`, as the window system sends it, through Qt's native
// event filters; a focus of the given detail.
void SendX11(Reach reach, QWindow* window, uint8_t detail = XCB_NOTIFY_DETAIL_NONLINEAR) {
  const auto id = static_cast<xcb_window_t>(window->winId());
  qintptr result = 0;
  if (reach == Reach::kX11Focus) {
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = detail;
    event.event = id;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
    return;
  }
  // A click and a key press share one layout.
  xcb_button_press_event_t event{};
  event.response_type = reach == Reach::kX11Click ? XCB_BUTTON_PRESS : XCB_KEY_PRESS;
  event.detail = reach == Reach::kX11Click ? 1 : 38;
  event.event = id;
  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

}  // namespace

class TestWindowFrames : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void windowsOpenInTheMiddleOfTheScreen_data();
  void windowsOpenInTheMiddleOfTheScreen();
  void formIsCentredWhereItFitsAndScrolledWhereNot_data();
  void formIsCentredWhereItFitsAndScrolledWhereNot();
  void everyControlIsReachableInASmallWindow_data();
  void everyControlIsReachableInASmallWindow();
  void aControlWiderOrHigherThanTheViewShowsItsCorner_data();
  void aControlWiderOrHigherThanTheViewShowsItsCorner();
  void wheelScrollsAFormLargerThanItsWindow_data();
  void wheelScrollsAFormLargerThanItsWindow();
  void theStripGoesInFullScreenAndComesBack();
  void stripButtonsAreMinimizeThenCloseOnTheRight();
  void stripCloseClosesAndMinimizeMinimizes();
  void stripMovesTheWindowOnTheLeftButtonOnly_data();
  void stripMovesTheWindowOnTheLeftButtonOnly();
  void windowsDrawTheirOwnBarsOnlyOnWaylandWhereTheCompositorDrawsNone_data();
  void windowsDrawTheirOwnBarsOnlyOnWaylandWhereTheCompositorDrawsNone();
  void splashDrawsItsOwnBarAboveTheFormOnlyWhereAsked_data();
  void splashDrawsItsOwnBarAboveTheFormOnlyWhereAsked();
  void errorBoxKeepsTheSizeItIsGivenWhileStretched_data();
  void errorBoxKeepsTheSizeItIsGivenWhileStretched();
  void errorBoxOffersNeitherMinimizeNorMaximize_data();
  void errorBoxOffersNeitherMinimizeNorMaximize();
  void errorBoxComesBackWhenItsWindowIsReached_data();
  void errorBoxComesBackWhenItsWindowIsReached();
  void errorBoxStaysWhenTheReachIsOver_data();
  void errorBoxStaysWhenTheReachIsOver();
  void sizeLimitsAndTheSizeTakenBack_data();
  void sizeLimitsAndTheSizeTakenBack();
  void formHasItsOwnSizeAgainBackInTheNormalState_data();
  void formHasItsOwnSizeAgainBackInTheNormalState();
  void toldSizeIsScaledByQtAndHoldsQtsOwnBar_data();
  void toldSizeIsScaledByQtAndHoldsQtsOwnBar();
  void offersAreReadFromTheCompositorsGlobals_data();
  void offersAreReadFromTheCompositorsGlobals();
  void compositorIsToldTheFormsSizeInTheNormalStateOnly();
  void errorBoxTellsAndCommitsItsOwnSizeAtOnce();
  void errorBoxTellsNothingWhileAMaximizeIsOnItsWay();
  void errorBoxHasItsOwnSizeAgainBackInTheNormalState_data();
  void errorBoxHasItsOwnSizeAgainBackInTheNormalState();
};

void TestWindowFrames::cleanup() {
  bulls::SetResizesWithTheBar(std::nullopt);
  bulls::SetDrawOwnTitleBars(std::nullopt);
  bulls::SetOnWayland(std::nullopt);
  Form1 = nullptr;
  Form2 = nullptr;
}

void TestWindowFrames::windowsOpenInTheMiddleOfTheScreen_data() {
  QTest::addColumn<bool>("splash");
  QTest::newRow("splash") << true;
  QTest::newRow("game window") << false;
}

// Both windows open whole on the screen, the middle of the whole window, frame included, at its
// middle (to a pixel, where the two sizes differ by an odd number).
void TestWindowFrames::windowsOpenInTheMiddleOfTheScreen() {
  QFETCH(bool, splash);
  std::unique_ptr<QWidget> window;
  if (splash) {
    window = std::make_unique<TForm2>();
  } else {
    window = std::make_unique<TForm1>();
  }
  ShowAndWait(window.get());
  const QRect area = window->screen()->availableGeometry();
  // The offscreen platform frames a window as a window manager does, by a border of its own.
  QVERIFY(window->frameGeometry().size() != window->size());
  const auto apart = [&] { return window->frameGeometry().center() - area.center(); };
  // Once the window system has framed the window.
  QTRY_VERIFY2(qAbs(apart().x()) <= 1 && qAbs(apart().y()) <= 1,
               qPrintable(QStringLiteral("%1 px across, %2 px down from the middle")
                              .arg(apart().x())
                              .arg(apart().y())));
  QVERIFY(area.contains(window->frameGeometry()));
}

void TestWindowFrames::formIsCentredWhereItFitsAndScrolledWhereNot_data() {
  QTest::addColumn<Qt::WindowState>("state");
  QTest::addColumn<QSize>("imposed");
  QTest::addColumn<bool>("across");
  QTest::addColumn<bool>("down");
  QTest::newRow("normal") << Qt::WindowNoState << QSize() << false << false;
  QTest::newRow("maximized") << Qt::WindowMaximized << QSize() << false << false;
  QTest::newRow("full screen") << Qt::WindowFullScreen << QSize() << false << false;
  QTest::newRow("larger than the form") << Qt::WindowNoState << QSize(500, 330) << false << false;
  QTest::newRow("narrower") << Qt::WindowNoState << QSize(200, 400) << true << false;
  QTest::newRow("lower") << Qt::WindowNoState << QSize(460, 150) << false << true;
  QTest::newRow("narrower and lower") << Qt::WindowNoState << QSize(200, 150) << true << true;
  // The bar across takes the room that made the form fit in height.
  QTest::newRow("narrower, just high enough")
      << Qt::WindowNoState << QSize(200, 205) << true << true;
  // The bar down takes the room that made the form fit in width.
  QTest::newRow("lower, just wide enough") << Qt::WindowNoState << QSize(305, 150) << true << true;
}

// Whatever size the window has, the form keeps its size and its controls their places in it:
// in the middle of a larger window, from the top left corner with a scroll bar where the window
// is smaller, and nothing added at the form's own size.
void TestWindowFrames::formIsCentredWhereItFitsAndScrolledWhereNot() {
  QFETCH(Qt::WindowState, state);
  QFETCH(QSize, imposed);
  QFETCH(bool, across);
  QFETCH(bool, down);
  FormFixture f(false);
  ShowAndWait(&f.window);
  QCOMPARE(f.window.size(), kForm);
  QCOMPARE(f.FormCorner(), QPoint(0, 0));
  if (state != Qt::WindowNoState) {
    f.window.setWindowState(state);
    QTRY_VERIFY(f.window.width() > kForm.width() && f.window.height() > kForm.height());
  }
  if (imposed.isValid()) Impose(&f.window, imposed);

  QCOMPARE(f.Moved(), QString());
  QCOMPARE(f.Bar("FormScrollAcross") != nullptr, across);
  QCOMPARE(f.Bar("FormScrollDown") != nullptr, down);
  const QRect view = f.View();
  const QPoint corner = f.FormCorner();
  QCOMPARE(corner.x(), across ? 0 : (view.width() - kForm.width()) / 2);
  QCOMPARE(corner.y(), down ? 0 : (view.height() - kForm.height()) / 2);
  // A bar runs the whole side of the view and scrolls exactly what does not fit.
  if (QScrollBar* bar = f.Bar("FormScrollAcross")) {
    QCOMPARE(bar->geometry(), QRect(0, view.bottom() + 1, view.width(), bar->height()));
    QCOMPARE(bar->maximum(), kForm.width() - view.width());
    QCOMPARE(bar->pageStep(), view.width());
  }
  if (QScrollBar* bar = f.Bar("FormScrollDown")) {
    QCOMPARE(bar->geometry(), QRect(view.right() + 1, 0, bar->width(), view.height()));
    QCOMPARE(bar->maximum(), kForm.height() - view.height());
    QCOMPARE(bar->pageStep(), view.height());
  }
  if (state == Qt::WindowNoState && !imposed.isValid()) {
    QVERIFY(f.window.findChildren<QScrollBar*>().isEmpty());
  }
}

void TestWindowFrames::everyControlIsReachableInASmallWindow_data() {
  QTest::addColumn<QSize>("imposed");
  QTest::newRow("narrower") << QSize(150, 400);
  QTest::newRow("lower") << QSize(460, 100);
  QTest::newRow("narrower and lower") << QSize(150, 100);
}

// In a window smaller than its form the keyboard brings each control it reaches into sight, and
// the mouse reaches each one through the scroll bars and clicks it.
void TestWindowFrames::everyControlIsReachableInASmallWindow() {
  QFETCH(QSize, imposed);
  FormFixture f(false);
  ShowAndWait(&f.window);
  Impose(&f.window, imposed);
  f.first->setFocus();
  QTRY_VERIFY(f.first->hasFocus());
  for (QWidget* control : QList<QWidget*>{f.middle, f.last, f.first}) {
    QVERIFY(uitest::TabTo(control->objectName()));
    QVERIFY2(f.View().contains(control->geometry()), qPrintable(control->objectName()));
    QCOMPARE(f.Moved(), QString());
  }
  // Back at the start, by the bars alone: each click on a bar's arrow moves the form a step.
  for (QScrollBar* bar : {f.Bar("FormScrollAcross"), f.Bar("FormScrollDown")}) {
    if (bar != nullptr) bar->setValue(0);
  }
  for (QPushButton* button : {f.middle, f.last}) {
    for (int clicks = 0; !f.View().contains(button->geometry()) && clicks < 40; ++clicks) {
      const QRect place = button->geometry();
      const QRect view = f.View();
      const bool sideways = place.left() < view.left() || place.right() > view.right();
      QScrollBar* bar = f.Bar(sideways ? "FormScrollAcross" : "FormScrollDown");
      QVERIFY2(bar != nullptr, qPrintable(button->objectName()));
      const bool further = sideways ? place.right() > view.right() : place.bottom() > view.bottom();
      QTest::mouseClick(
          bar, Qt::LeftButton, {},
          Arrow(bar, further ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
    }
    QVERIFY2(f.View().contains(button->geometry()), qPrintable(button->objectName()));
    QCOMPARE(f.Moved(), QString());
    bool pressed = false;
    const auto connection =
        connect(button, &QPushButton::clicked, this, [&pressed] { pressed = true; });
    // A click on the window where the button is now, as the window system delivers it.
    QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    disconnect(connection);
    QVERIFY2(pressed, qPrintable(button->objectName()));
  }
}

void TestWindowFrames::aControlWiderOrHigherThanTheViewShowsItsCorner_data() {
  QTest::addColumn<QSize>("imposed");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("before");  // the control that has the focus first
  // The field is 120 x 24 at 8, 8; the corner button 80 x 24 at 212, 168.
  QTest::newRow("field wider than the view") << QSize(100, 400) << "first"
                                             << "middle";
  QTest::newRow("button wider than the view, far right") << QSize(60, 400) << "last"
                                                         << "first";
  QTest::newRow("button higher than the view, far down") << QSize(460, 20) << "last"
                                                         << "first";
  QTest::newRow("button wider and higher than the view") << QSize(60, 34) << "last"
                                                         << "first";
}

// A control larger than the view is scrolled to show its left and top edges, where its text
// begins, not past them to its far side.
void TestWindowFrames::aControlWiderOrHigherThanTheViewShowsItsCorner() {
  QFETCH(QSize, imposed);
  QFETCH(QString, control);
  QFETCH(QString, before);
  FormFixture f(false);
  ShowAndWait(&f.window);
  Impose(&f.window, imposed);
  auto* first = f.window.findChild<QWidget*>(before);
  auto* focused = f.window.findChild<QWidget*>(control);
  QVERIFY(first != nullptr && focused != nullptr);
  first->setFocus();
  QTRY_VERIFY(first->hasFocus());
  focused->setFocus();
  QTRY_VERIFY(focused->hasFocus());
  const QRect view = f.View();
  const QRect place = focused->geometry();
  QCOMPARE(f.Moved(), QString());
  if (place.width() > view.width()) {
    QCOMPARE(place.left(), view.left());
  } else {
    QVERIFY2(place.left() >= view.left() && place.right() <= view.right(), qPrintable(control));
  }
  if (place.height() > view.height()) {
    QCOMPARE(place.top(), view.top());
  } else {
    QVERIFY2(place.top() >= view.top() && place.bottom() <= view.bottom(), qPrintable(control));
  }
}

void TestWindowFrames::wheelScrollsAFormLargerThanItsWindow_data() {
  QTest::addColumn<QSize>("imposed");
  QTest::addColumn<QPoint>("turn");    // the wheel's angle, as the window system gives it
  QTest::addColumn<bool>("sideways");  // whether the form moves sideways
  const QPoint wheel(0, -120);
  const QPoint tilt(-120, 0);
  QTest::newRow("lower, the wheel") << QSize(460, 100) << wheel << false;
  // A form that only does not fit in width is scrolled across by the wheel.
  QTest::newRow("narrower, the wheel") << QSize(150, 400) << wheel << true;
  QTest::newRow("narrower, the wheel tilted") << QSize(150, 400) << tilt << true;
  QTest::newRow("narrower and lower, the wheel") << QSize(150, 100) << wheel << false;
  QTest::newRow("narrower and lower, the wheel tilted") << QSize(150, 100) << tilt << true;
}

// The wheel turned over the form, where no control takes it, scrolls the form as it scrolls a
// page: down where the form is too high, across where it is only too wide or the wheel is
// tilted; the form's controls keep their places in it.
void TestWindowFrames::wheelScrollsAFormLargerThanItsWindow() {
  QFETCH(QSize, imposed);
  QFETCH(QPoint, turn);
  QFETCH(bool, sideways);
  FormFixture f(false);
  ShowAndWait(&f.window);
  Impose(&f.window, imposed);
  QScrollBar* moving = f.Bar(sideways ? "FormScrollAcross" : "FormScrollDown");
  QScrollBar* still = f.Bar(sideways ? "FormScrollDown" : "FormScrollAcross");
  QVERIFY(moving != nullptr);
  QCOMPARE(moving->value(), 0);
  // Between the field and the middle button: the form itself.
  const QPoint over(40, 60);
  QCOMPARE(f.window.childAt(over), nullptr);
  QWindowSystemInterface::handleWheelEvent(f.window.windowHandle(), QPointF(over),
                                           QPointF(f.window.mapToGlobal(over)), QPoint(), turn);
  QTRY_VERIFY(moving->value() > 0);
  if (still != nullptr) QCOMPARE(still->value(), 0);
  const QRect view = f.View();
  const QPoint corner = f.FormCorner();
  if (sideways) {
    QCOMPARE(corner.x(), -moving->value());
  } else {
    QCOMPARE(corner.y(), -moving->value());
  }
  if (still == nullptr) {
    QCOMPARE(sideways ? corner.y() : corner.x(),
             sideways ? (view.height() - kForm.height()) / 2 : (view.width() - kForm.width()) / 2);
  }
  QCOMPARE(f.Moved(), QString());
}

// In full screen the window has no title bar, its own strip included: the form has the whole
// window. Back in the normal state the strip is back above the form.
void TestWindowFrames::theStripGoesInFullScreenAndComesBack() {
  FormFixture f(true);
  ShowAndWait(&f.window);
  QCOMPARE(f.window.size(), kForm + QSize(0, kStrip));
  QCOMPARE(f.strip->geometry(), QRect(0, 0, kForm.width(), kStrip));
  QCOMPARE(f.FormCorner(), QPoint(0, kStrip));
  QCOMPARE(f.Moved(), QString());

  f.window.setWindowState(Qt::WindowMaximized);
  QTRY_VERIFY(f.window.width() > kForm.width());
  QVERIFY(f.strip->isVisible());
  QCOMPARE(f.strip->geometry(), QRect(0, 0, f.window.width(), kStrip));
  QCOMPARE(f.FormCorner(), QPoint((f.window.width() - kForm.width()) / 2,
                                  kStrip + (f.window.height() - kStrip - kForm.height()) / 2));

  f.window.setWindowState(Qt::WindowFullScreen);
  QTRY_COMPARE(f.window.size(), f.window.screen()->geometry().size());
  QVERIFY(!f.strip->isVisible());
  QCOMPARE(f.FormCorner(), QPoint((f.window.width() - kForm.width()) / 2,
                                  (f.window.height() - kForm.height()) / 2));
  QCOMPARE(f.Moved(), QString());

  f.window.setWindowState(Qt::WindowNoState);
  QTRY_COMPARE(f.window.size(), kForm + QSize(0, kStrip));
  QVERIFY(f.strip->isVisible());
  QCOMPARE(f.strip->geometry(), QRect(0, 0, kForm.width(), kStrip));
  QCOMPARE(f.FormCorner(), QPoint(0, kStrip));
  QCOMPARE(f.Moved(), QString());
}

// A desktop's title bar: minimize, then close, at the right end; named for a screen reader and
// in their tool tips; out of the keyboard's way.
void TestWindowFrames::stripButtonsAreMinimizeThenCloseOnTheRight() {
  QWidget window;
  window.resize(uitest::FormSize<Ui::TForm2>());
  // An icon of one colour, all of it opaque, to find where the strip paints it.
  QPixmap icon(64, 64);
  icon.fill(QColor(0, 200, 0));
  window.setWindowIcon(QIcon(icon));
  auto* strip =
      new bulls::TitleStrip(&window, bulls::MinimizeButtonName(), bulls::CloseButtonName());
  ShowAndWait(&window);
  const QList<QToolButton*> buttons = strip->findChildren<QToolButton*>();
  QCOMPARE(buttons.size(), 2);
  QToolButton* minimize = uitest::Find<QToolButton>(strip, "TitleStrip_minimize");
  QToolButton* close = uitest::Find<QToolButton>(strip, "TitleStrip_close");
  QVERIFY(minimize != nullptr && close != nullptr);
  QCOMPARE(minimize->accessibleName(), QStringLiteral("Свернуть"));
  QCOMPARE(minimize->toolTip(), QStringLiteral("Свернуть"));
  QCOMPARE(close->accessibleName(), QStringLiteral("Закрыть"));
  QCOMPARE(close->toolTip(), QStringLiteral("Закрыть"));
  QVERIFY(minimize->geometry().right() < close->geometry().left());
  QVERIFY(close->geometry().right() < strip->width());
  QVERIFY(strip->width() - close->geometry().right() <= 8);
  QVERIFY(close->geometry().left() - minimize->geometry().right() <= 8);
  for (QToolButton* button : buttons) {
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(strip->rect().contains(button->geometry()));
  }
  QCOMPARE(strip->height(), bulls::TitleStrip::kHeight);
  // One gap everywhere along the bar: left of the icon, between the buttons and right of close.
  const QImage drawn = strip->grab().toImage();
  int icon_gap = 0;
  while (icon_gap < drawn.width() &&
         drawn.pixelColor(icon_gap, drawn.height() / 2) != QColor(0, 200, 0)) {
    ++icon_gap;
  }
  QVERIFY2(icon_gap > 0 && icon_gap < 16, qPrintable(QString::number(icon_gap)));
  QCOMPARE(close->geometry().left() - minimize->geometry().right() - 1, icon_gap);
  QCOMPARE(strip->width() - close->geometry().right() - 1, icon_gap);
}

// «Закрыть» closes the window, as a title bar's close does (the splash's close ends the
// program); a hidden window would leave the program running with no window. «Свернуть»
// minimizes it.
void TestWindowFrames::stripCloseClosesAndMinimizeMinimizes() {
  ClosingWindow window;
  window.resize(uitest::FormSize<Ui::TForm2>());
  auto* strip =
      new bulls::TitleStrip(&window, bulls::MinimizeButtonName(), bulls::CloseButtonName());
  ShowAndWait(&window);
  uitest::Click(strip->minimize);
  QTRY_VERIFY(window.isMinimized());
  QCOMPARE(window.closes, 0);
  window.showNormal();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  uitest::Click(strip->close);
  QCOMPARE(window.closes, 1);
  QVERIFY(!window.isVisible());
}

void TestWindowFrames::stripMovesTheWindowOnTheLeftButtonOnly_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<bool>("moves");
  QTest::newRow("left") << Qt::LeftButton << true;
  QTest::newRow("right") << Qt::RightButton << false;
  QTest::newRow("middle") << Qt::MiddleButton << false;
}

// The bar moves the window when dragged with the left button, as a desktop's title bar does; the
// other buttons leave it where it is.
void TestWindowFrames::stripMovesTheWindowOnTheLeftButtonOnly() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(bool, moves);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.resize(uitest::FormSize<Ui::TForm2>());
  window.move(100, 100);
  auto* strip =
      new bulls::TitleStrip(&window, bulls::MinimizeButtonName(), bulls::CloseButtonName());
  ShowAndWait(&window);
  const QPoint before = window.pos();
  const QPoint grip(150, bulls::TitleStrip::kHeight / 2);
  QTest::mousePress(strip, button, {}, grip);
  QTest::mouseMove(strip, grip + QPoint(40, 25));
  QTest::mouseRelease(strip, button, {}, grip + QPoint(40, 25));
  if (moves) {
    QTRY_COMPARE(window.pos(), before + QPoint(40, 25));
  } else {
    QCOMPARE(window.pos(), before);
  }
}

void TestWindowFrames::windowsDrawTheirOwnBarsOnlyOnWaylandWhereTheCompositorDrawsNone_data() {
  QTest::addColumn<bool>("wayland");
  QTest::addColumn<bool>("own");
  QTest::newRow("X11: the window manager draws them") << false << false;
  // The offscreen platform has no compositor, whose offers are then none, as weston's are.
  QTest::newRow("Wayland, a compositor that offers no bars") << true << true;
}

// Left to the window system, the splash has its own bar only on a Wayland compositor that
// offers to draw none (the offers themselves are read from its globals, tested apart).
void TestWindowFrames::windowsDrawTheirOwnBarsOnlyOnWaylandWhereTheCompositorDrawsNone() {
  QFETCH(bool, wayland);
  QFETCH(bool, own);
  bulls::SetOnWayland(wayland);
  QCOMPARE(bulls::DrawOwnTitleBars(), own);
  TForm2 splash;
  QCOMPARE(splash.findChild<bulls::TitleStrip*>() != nullptr, own);
}

void TestWindowFrames::splashDrawsItsOwnBarAboveTheFormOnlyWhereAsked_data() {
  QTest::addColumn<bool>("own");
  QTest::newRow("the window system draws the bar") << false;
  QTest::newRow("the window draws its own bar") << true;
}

// Where the window system leaves the title bar to the program, the splash is a frameless window
// (Qt would draw its own bar, with a maximize button, if the flags named any button) with its
// own strip, and the whole form lies below the strip as it lies in the window without one. In
// full screen the strip goes and the form is in the middle; back, it returns.
void TestWindowFrames::splashDrawsItsOwnBarAboveTheFormOnlyWhereAsked() {
  QFETCH(bool, own);
  bulls::SetDrawOwnTitleBars(false);
  const QSize size = uitest::FormSize<Ui::TForm2>();
  TForm2 plain;
  QMap<QString, QRect> form;
  for (QWidget* control : plain.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    form.insert(control->objectName(), control->geometry());
  }
  const uitest::SplashControls controls(plain);
  QVERIFY(controls.Complete());
  QVERIFY(form.contains(controls.next->objectName()) &&
          form.contains(controls.picture1->objectName()));

  bulls::SetDrawOwnTitleBars(own);
  TForm2 splash;
  ShowAndWait(&splash);
  auto* strip = splash.findChild<bulls::TitleStrip*>();
  const Qt::WindowFlags flags = splash.windowFlags();
  if (!own) {
    QVERIFY(strip == nullptr);
    QCOMPARE(flags, plain.windowFlags());
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.size(), size);
  } else {
    QVERIFY(strip != nullptr);
    QCOMPARE(flags, Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(splash.size(), size + QSize(0, bulls::TitleStrip::kHeight));
    QCOMPARE(strip->geometry(), QRect(0, 0, size.width(), bulls::TitleStrip::kHeight));
    QVERIFY(strip->isVisible());
  }
  const int below = own ? bulls::TitleStrip::kHeight : 0;
  for (auto it = form.cbegin(); it != form.cend(); ++it) {
    QWidget* control = splash.findChild<QWidget*>(it.key(), Qt::FindDirectChildrenOnly);
    QVERIFY2(control != nullptr, qPrintable(it.key()));
    QCOMPARE(control->geometry(), it.value().translated(0, below));
  }
  if (!own) return;

  splash.setWindowState(Qt::WindowFullScreen);
  QTRY_COMPARE(splash.size(), splash.screen()->geometry().size());
  QVERIFY(!strip->isVisible());
  const QPoint middle((splash.width() - size.width()) / 2, (splash.height() - size.height()) / 2);
  for (auto it = form.cbegin(); it != form.cend(); ++it) {
    QWidget* control = splash.findChild<QWidget*>(it.key(), Qt::FindDirectChildrenOnly);
    QCOMPARE(control->geometry(), it.value().translated(middle));
  }
  splash.setWindowState(Qt::WindowNoState);
  QTRY_COMPARE(splash.size(), size + QSize(0, bulls::TitleStrip::kHeight));
  QVERIFY(strip->isVisible());
  for (auto it = form.cbegin(); it != form.cend(); ++it) {
    QWidget* control = splash.findChild<QWidget*>(it.key(), Qt::FindDirectChildrenOnly);
    QCOMPARE(control->geometry(), it.value().translated(0, below));
  }
}

void TestWindowFrames::errorBoxKeepsTheSizeItIsGivenWhileStretched_data() {
  QTest::addColumn<Qt::WindowState>("state");
  QTest::newRow("maximized") << Qt::WindowMaximized;
  QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// Maximized or full screen by the window system, the error box lays its text and «OK» out at its
// own size in the middle of what it was given, keeps the size it was given when it lays itself
// out again (a message box fixes its size at every layout), and has its own size
// again back in the normal state.
void TestWindowFrames::errorBoxKeepsTheSizeItIsGivenWhileStretched() {
  QFETCH(Qt::WindowState, state);
  WithErrorBox([&](QMessageBox* box) {
    const QSize own = box->size();
    const QList<QWidget*> parts{box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")),
                                box->findChild<QWidget*>(QStringLiteral("qt_msgbox_buttonbox"))};
    QVERIFY(!parts.contains(nullptr));
    QList<QRect> places;
    for (QWidget* part : parts) places << part->geometry();
    box->setWindowState(state);
    QTRY_VERIFY(box->width() > own.width() && box->height() > own.height());
    const QSize given = box->size();
    // The text and «OK» as the box lays them out at its own size, in the middle of the room.
    const QPoint middle((given.width() - own.width()) / 2, (given.height() - own.height()) / 2);
    for (int i = 0; i < parts.size(); ++i) {
      QTRY_COMPARE(parts.at(i)->geometry(), places.at(i).translated(middle));
    }
    // A label that grows makes the box lay itself out again, as a change of font or screen
    // does.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    label->setText(QStringLiteral("ошибка в тесте, и текст длиннее прежнего"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(box->size(), given);
    box->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(box->size() != given);
    QVERIFY(box->width() < given.width() && box->height() < given.height());
  });
}

void TestWindowFrames::errorBoxOffersNeitherMinimizeNorMaximize_data() {
  QTest::addColumn<bool>("own");
  QTest::newRow("the desktop's bar") << false;
  QTest::newRow("a bar of its own (weston, mutter)") << true;
}

// Hidden, the box would leave its window blocked and out of the player's hands, and stretched it
// has nothing to show: its bar offers close alone. Where the program draws the bar, Qt's own has
// minimize and maximize whatever the flags say, so the box has a strip of its own there, its
// text and «OK» below it. The box is its window's: transient for it, so that the desktop opens
// it over that window and keeps it there.
void TestWindowFrames::errorBoxOffersNeitherMinimizeNorMaximize() {
  QFETCH(bool, own);
  bulls::SetOnWayland(own);
  bulls::SetDrawOwnTitleBars(own);
  WithErrorBox([&](QMessageBox* box) {
    QWidget& parent = *box->parentWidget();
    QCOMPARE(box->windowHandle()->transientParent(), parent.windowHandle());
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    auto* strip = box->findChild<bulls::TitleStrip*>();
    QCOMPARE(strip != nullptr, own);
    if (!own) {
      QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), false);
      QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
      return;
    }
    // Qt keeps a frameless window's bar when the flags name any of its buttons.
    QCOMPARE(flags, Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(strip->minimize, nullptr);
    const QList<QAbstractButton*> buttons = strip->findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first(), strip->close);
    QCOMPARE(strip->close->accessibleName(), QStringLiteral("Закрыть"));
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->geometry(), QRect(0, 0, box->width(), bulls::TitleStrip::kHeight));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    QVERIFY(label->y() >= bulls::TitleStrip::kHeight);
    // In full screen a window has no bar; back in the normal state the strip is back.
    box->setWindowState(Qt::WindowFullScreen);
    QTRY_VERIFY(!strip->isVisible());
    box->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(strip->isVisible());
    QTRY_COMPARE(strip->geometry(), QRect(0, 0, box->width(), bulls::TitleStrip::kHeight));
    QVERIFY(label->y() >= bulls::TitleStrip::kHeight);
    // Its close closes the box, as «OK» does.
    QTest::mouseClick(strip->close, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
  });
}

void TestWindowFrames::errorBoxComesBackWhenItsWindowIsReached_data() {
  QTest::addColumn<bool>("minimized");
  QTest::addColumn<Reach>("reach");
  // A compositor's minimize tells the program nothing on Wayland, sway's scratchpad nowhere.
  QTest::newRow("minimized, told; the window takes the focus") << true << Reach::kFocus;
  QTest::newRow("hidden without a word; the window takes the focus") << false << Reach::kFocus;
  // On X11 Qt hands the focus a blocked window is given on to the box, and drops its clicks and
  // keys: the window system's own events tell.
  QTest::newRow("X11: the window given the focus") << false << Reach::kX11Focus;
  QTest::newRow("X11: a click in the window") << true << Reach::kX11Click;
  QTest::newRow("X11: a key in the window") << false << Reach::kX11Key;
}

// Whatever hid the box (a compositor's minimize, sway's scratchpad), the window it blocks, once
// activated (a click, a key, Alt+Tab), brings it back: shown normal, and active.
void TestWindowFrames::errorBoxComesBackWhenItsWindowIsReached() {
  QFETCH(bool, minimized);
  QFETCH(Reach, reach);
  WithErrorBox([&](QMessageBox* box) {
    QWidget& parent = *box->parentWidget();
    QWindow* handle = box->windowHandle();
    QTRY_COMPARE(QGuiApplication::focusWindow(), handle);
    int shown = 0;
    const QMetaObject::Connection counting =
        connect(handle, &QWindow::visibleChanged, [&](bool visible) { shown += visible; });
    if (minimized) {
      QWindowSystemInterface::handleWindowStateChanged(handle, Qt::WindowMinimized);
      QTRY_VERIFY(box->isMinimized());
    }
    if (reach != Reach::kFocus) {
      SendX11(reach, parent.windowHandle());
    } else {
      // The window system gives the blocked window the focus.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
      QWindowSystemInterface::handleFocusWindowChanged(parent.windowHandle());
#else
      QWindowSystemInterface::handleWindowActivated(parent.windowHandle());
#endif
    }
    QTRY_COMPARE(shown, 1);
    QTRY_COMPARE(QGuiApplication::focusWindow(), handle);
    disconnect(counting);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isMinimized());
    QCOMPARE(QApplication::activeModalWidget(), box);
    QCOMPARE(box->windowHandle()->transientParent(), parent.windowHandle());
  });
}

void TestWindowFrames::errorBoxStaysWhenTheReachIsOver_data() {
  QTest::addColumn<Reach>("reach");
  QTest::addColumn<int>("detail");
  QTest::addColumn<bool>("thenTheBox");
  // X11 events come in batches and the box answers them from the loop: by then the window
  // manager may have handed the click or the focus on to the box, or the focus the window had
  // before the box was mapped may be long over.
  QTest::newRow("X11: a focus the box's focus followed")
      << Reach::kX11Focus << int{XCB_NOTIFY_DETAIL_NONLINEAR} << true;
  QTest::newRow("X11: a click the box's focus followed")
      << Reach::kX11Click << int{XCB_NOTIFY_DETAIL_NONLINEAR} << true;
  // With the focus nowhere for a moment (the box hidden to be shown again, the focused window
  // gone), X tells the window under the pointer: not a window the player reached.
  QTest::newRow("X11: only the pointer over the window")
      << Reach::kX11Focus << int{XCB_NOTIFY_DETAIL_POINTER} << false;
}

// The box is hidden and shown again only for a reach that still holds when it is answered: each
// hide and show gives the blocked window the focus once more, which would be answered again.
void TestWindowFrames::errorBoxStaysWhenTheReachIsOver() {
  QFETCH(Reach, reach);
  QFETCH(int, detail);
  QFETCH(bool, thenTheBox);
  WithErrorBox([&](QMessageBox* box) {
    QWindow* handle = box->windowHandle();
    QTRY_COMPARE(QGuiApplication::focusWindow(), handle);
    int hidden = 0;
    const QMetaObject::Connection counting =
        connect(handle, &QWindow::visibleChanged, [&](bool visible) { hidden += visible ? 0 : 1; });
    SendX11(reach, box->parentWidget()->windowHandle(), static_cast<uint8_t>(detail));
    if (thenTheBox) SendX11(Reach::kX11Focus, handle);
    // Queued after whatever the box queued for those events, so run after it.
    bool answered = false;
    QTimer::singleShot(0, box, [&] { answered = true; });
    QTRY_VERIFY(answered);
    disconnect(counting);
    QCOMPARE(hidden, 0);
    QVERIFY(box->isVisible());
    QCOMPARE(QGuiApplication::focusWindow(), handle);
    QCOMPARE(QApplication::activeModalWidget(), box);
  });
}

void TestWindowFrames::sizeLimitsAndTheSizeTakenBack_data() {
  QTest::addColumn<bool>("wayland");
  QTest::addColumn<Bar>("bar");
  QTest::addColumn<Qt::WindowState>("state");
  QTest::addColumn<QSize>("given");
  QTest::addColumn<Giver>("giver");
  QTest::addColumn<QSize>("kept");
  const Giver compositor = Giver::kWindowSystem;
  // An invalid size kept: whatever the window system gave, larger than the form.
  QTest::newRow("X11") << false << Bar::kQt << Qt::WindowNoState << QSize() << compositor << kForm;
  QTest::newRow("Wayland, larger")
      << true << Bar::kQt << Qt::WindowNoState << QSize(500, 330) << compositor << kForm;
  QTest::newRow("Wayland, wider, lower") << true << Bar::kQt << Qt::WindowNoState << QSize(500, 150)
                                         << compositor << QSize(kForm.width(), 150);
  QTest::newRow("Wayland, a tile")
      << true << Bar::kQt << Qt::WindowNoState << QSize(200, 150) << compositor << QSize(200, 150);
  QTest::newRow("Wayland, maximized")
      << true << Bar::kQt << Qt::WindowMaximized << QSize() << compositor << QSize();
  QTest::newRow("Wayland, full screen")
      << true << Bar::kQt << Qt::WindowFullScreen << QSize() << compositor << QSize();
  // sway's tile, larger than the form: sway 1.10 shows a smaller window in its top left corner.
  QTest::newRow("the compositor's bar, a large tile")
      << true << Bar::kCompositor << Qt::WindowNoState << QSize(1276, 997) << compositor
      << QSize(1276, 997);
  QTest::newRow("the compositor's bar, a small tile")
      << true << Bar::kCompositor << Qt::WindowNoState << QSize(200, 150) << compositor
      << QSize(200, 150);
  QTest::newRow("the compositor's bar, larger by the program")
      << true << Bar::kCompositor << Qt::WindowNoState << QSize(500, 330) << Giver::kProgram
      << kForm;
  // KWin's "no titlebar and frame": on, the window as large as its frame was; off again, short
  // by the bar.
  QTest::newRow("the frame taken away") << true << Bar::kCompositorResizing << Qt::WindowNoState
                                        << kForm + QSize(0, 37) << compositor << kForm;
  QTest::newRow("the frame given back") << true << Bar::kCompositorResizing << Qt::WindowNoState
                                        << kForm - QSize(0, 37) << compositor << kForm;
  QTest::newRow("the frame given back, maximized")
      << true << Bar::kCompositorResizing << Qt::WindowMaximized << QSize() << compositor
      << QSize();
}

// The window system is told the window's size: on X11 by its limits (which a tiling compositor's
// Xwayland and KWin read as a fixed window), on Wayland by the compositor's own requests alone,
// since Qt's Wayland plugin would hold every size a compositor configures to the limits and
// weston ends a client that answers a maximize with another size. There a normal window given
// more than its form (dragged by its edges, Qt's rounding at a scale) shrinks back to it, once
// the events queued by then have come, unless the compositor that draws the bar gave it (a
// tile), where the form is centred in it; less (a tile, a small screen) it keeps; where the
// compositor resizes it by the bar (KWin) it asks for its form's size again; maximized or full
// screen it keeps what it was given; back in the normal state it has the form's size.
void TestWindowFrames::sizeLimitsAndTheSizeTakenBack() {
  QFETCH(bool, wayland);
  QFETCH(Bar, bar);
  QFETCH(Qt::WindowState, state);
  QFETCH(QSize, given);
  QFETCH(Giver, giver);
  QFETCH(QSize, kept);
  bulls::SetOnWayland(wayland);
  bulls::SetDrawOwnTitleBars(bar == Bar::kQt);
  bulls::SetResizesWithTheBar(bar == Bar::kCompositorResizing);
  FormFixture f(false);
  if (wayland) {
    QCOMPARE(f.window.minimumSize(), QSize(0, 0));
    QCOMPARE(f.window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  } else {
    QCOMPARE(f.window.minimumSize(), kForm);
    QCOMPARE(f.window.maximumSize(), kForm);
  }
  ShowAndWait(&f.window);
  QCOMPARE(f.window.size(), kForm);
  if (state != Qt::WindowNoState) f.window.setWindowState(state);
  if (given.isValid()) {
    if (giver == Giver::kProgram) {
      f.window.resize(given);
    } else {
      // As a compositor's configure reaches the window.
      QWindowSystemInterface::handleGeometryChange(
          f.window.windowHandle(), QRect(f.window.windowHandle()->position(), given));
    }
  }
  if (kept.isValid()) {
    QTRY_COMPARE(f.window.size(), kept);
  } else {
    QTRY_VERIFY(f.window.width() > kForm.width() && f.window.height() > kForm.height());
    kept = f.window.size();
  }
  // Still so after the queued events, and the form in its place, in the middle where it fits.
  QTest::qWait(50);
  QCOMPARE(f.window.size(), kept);
  QCOMPARE(f.Moved(), QString());
  const QRect view = f.View();
  QCOMPARE(f.FormCorner(), QPoint(qMax(0, (view.width() - kForm.width()) / 2),
                                  qMax(0, (view.height() - kForm.height()) / 2)));
  if (state != Qt::WindowNoState) {
    f.window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(f.window.size(), kForm);
  }
}

void TestWindowFrames::formHasItsOwnSizeAgainBackInTheNormalState_data() {
  QTest::addColumn<bool>("wayland");
  QTest::addColumn<Qt::WindowState>("state");
  QTest::addColumn<bool>("size_first");
  for (const bool wayland : {false, true}) {
    const char* system = wayland ? "Wayland" : "X11";
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
      const char* stretched = state == Qt::WindowMaximized ? "maximized" : "full screen";
      QTest::addRow("%s, %s, the size first", system, stretched) << wayland << state << true;
      QTest::addRow("%s, %s, the state first", system, stretched) << wayland << state << false;
    }
  }
}

// Back from maximized or full screen, the window system may give the window a size of its own
// (KWin: its frame's size less its title bar), before it tells the state or after: the window
// has its form's size again all the same.
void TestWindowFrames::formHasItsOwnSizeAgainBackInTheNormalState() {
  QFETCH(bool, wayland);
  QFETCH(Qt::WindowState, state);
  QFETCH(bool, size_first);
  bulls::SetOnWayland(wayland);
  FormFixture f(false);
  ShowAndWait(&f.window);
  QWindow* handle = f.window.windowHandle();
  const QSize screen = f.window.screen()->availableGeometry().size();
  WindowSystemGives(handle, state, screen, size_first);
  QTRY_COMPARE(f.window.size(), screen);
  QVERIFY(bulls::Stretched(&f.window));
  WindowSystemGives(handle, Qt::WindowNoState, kForm - QSize(0, 30), size_first);
  QTRY_COMPARE(f.window.size(), kForm);
  QVERIFY(!bulls::Stretched(&f.window));
  QCOMPARE(f.FormCorner(), QPoint(0, 0));
  QCOMPARE(f.Moved(), QString());
}

void TestWindowFrames::toldSizeIsScaledByQtAndHoldsQtsOwnBar_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<qreal>("window_ratio");
  QTest::addColumn<qreal>("platform_ratio");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QSize>("told");
  const QMargins none;
  // Qt's own bar on weston: a title above, a border on every side, each of its own width.
  const QMargins bar(3, 31, 4, 5);
  QTest::newRow("no scale, no bar") << QSize(399, 317) << 1.0 << 1.0 << none << QSize(399, 317);
  QTest::newRow("no scale, Qt's bar") << QSize(399, 317) << 1.0 << 1.0 << bar << QSize(406, 353);
  // The output's scale is the buffer's: the compositor counts in the same pixels.
  QTest::newRow("output scale 2") << QSize(399, 317) << 2.0 << 2.0 << bar << QSize(406, 353);
  QTest::newRow("QT_SCALE_FACTOR=1.5") << QSize(300, 200) << 1.5 << 1.0 << none << QSize(450, 300);
  QTest::newRow("QT_SCALE_FACTOR=1.5, output scale 2, Qt's bar")
      << QSize(300, 200) << 3.0 << 2.0 << bar << QSize(457, 336);
  // Rounded as Qt rounds a scaled size: 498.75 x 396.25.
  QTest::newRow("QT_SCALE_FACTOR=1.25, rounded")
      << QSize(399, 317) << 1.25 << 1.0 << none << QSize(499, 396);
  QTest::newRow("QT_SCALE_FACTOR=0.5") << QSize(399, 317) << 0.5 << 1.0 << bar << QSize(207, 195);
}

// The compositor is told the window's size in its own pixels, Qt's bar included, as both the
// smallest and the largest size: a fixed window, which a tiling compositor floats and none
// offers to resize.
void TestWindowFrames::toldSizeIsScaledByQtAndHoldsQtsOwnBar() {
  QFETCH(QSize, size);
  QFETCH(qreal, window_ratio);
  QFETCH(qreal, platform_ratio);
  QFETCH(QMargins, frame);
  QFETCH(QSize, told);
  QCOMPARE(bulls::wayland::ToldSize(size, window_ratio, platform_ratio, frame), told);
  const bulls::wayland::SizeLimits limits = bulls::wayland::FixedLimits(told);
  QCOMPARE(limits.min, told);
  QCOMPARE(limits.max, told);
}

void TestWindowFrames::offersAreReadFromTheCompositorsGlobals_data() {
  QTest::addColumn<QList<QByteArray>>("globals");
  QTest::addColumn<bool>("title_bars");
  QTest::addColumn<bool>("gtk_shell");
  const QList<QByteArray> shell{"wl_compositor", "wl_subcompositor", "wl_shm",       "wl_seat",
                                "wl_output",     "xdg_wm_base",      "wp_viewporter"};
  QTest::newRow("weston") << shell + QList<QByteArray>{"weston_desktop_shell"} << false << false;
  QTest::newRow("sway") << shell + QList<QByteArray>{"zxdg_decoration_manager_v1",
                                                     "zwlr_layer_shell_v1"}
                        << true << false;
  QTest::newRow("KWin") << shell + QList<QByteArray>{"org_kde_kwin_server_decoration_manager",
                                                     "zxdg_decoration_manager_v1"}
                        << true << false;
  QTest::newRow("mutter") << shell + QList<QByteArray>{"gtk_shell1",
                                                       "gtk_primary_selection_device_manager"}
                          << false << true;
  // KWin's older protocol alone is not the one Qt's plugin asks for its bars.
  QTest::newRow("KWin's own decoration protocol only")
      << shell + QList<QByteArray>{"org_kde_kwin_server_decoration_manager"} << false << false;
  QTest::newRow("names that only begin alike")
      << shell + QList<QByteArray>{"zxdg_decoration_manager", "gtk_shell"} << false << false;
  QTest::newRow("no globals") << QList<QByteArray>{} << false << false;
}

// The compositor draws the windows' bars where it offers server-side decorations, and is
// mutter where it offers GNOME's shell protocol.
void TestWindowFrames::offersAreReadFromTheCompositorsGlobals() {
  QFETCH(QList<QByteArray>, globals);
  QFETCH(bool, title_bars);
  QFETCH(bool, gtk_shell);
  const bulls::wayland::Offers offers = bulls::wayland::OffersFrom(globals);
  QCOMPARE(offers.title_bars, title_bars);
  QCOMPARE(offers.gtk_shell, gtk_shell);
}

// On Wayland the compositor is told the form's size, as the window's smallest and largest, when
// the window is shown and whenever it is laid out again or back in the normal state; maximized
// or full screen it is told nothing, since the compositor's size holds then.
void TestWindowFrames::compositorIsToldTheFormsSizeInTheNormalStateOnly() {
  bulls::SetOnWayland(true);
  ToldRecorder seen;
  FormFixture f(false);
  ShowAndWait(&f.window);
  QWindow* handle = f.window.windowHandle();
  const QSize fixed = Framed(handle, kForm);
  QTRY_VERIFY(!seen.For(handle).isEmpty());
  for (const bulls::wayland::Told& told : seen.For(handle)) {
    QCOMPARE(told.limits.min, fixed);
    QCOMPARE(told.limits.max, fixed);
  }
  const QSize screen = f.window.screen()->availableGeometry().size();
  WindowSystemGives(handle, Qt::WindowMaximized, screen, true);
  QTRY_COMPARE(f.window.size(), screen);
  Settle();
  seen.Forget();
  // Laid out again and shown again while maximized.
  QCoreApplication::postEvent(&f.window, new QEvent(QEvent::LayoutRequest));
  QWindowSystemInterface::handleExposeEvent(handle, QRect(QPoint(0, 0), screen));
  Settle();
  QCOMPARE(seen.For(handle).size(), 0);
  WindowSystemGives(handle, Qt::WindowNoState, kForm, false);
  QTRY_VERIFY(!seen.For(handle).isEmpty());
  for (const bulls::wayland::Told& told : seen.For(handle)) {
    QCOMPARE(told.limits.min, fixed);
    QCOMPARE(told.limits.max, fixed);
  }
}

// On Wayland the error box lays itself out, fixing its size and clearing it again as Qt tells
// the compositor; its own size is told after, and committed at once, so that it holds before
// the box's first frame.
void TestWindowFrames::errorBoxTellsAndCommitsItsOwnSizeAtOnce() {
  bulls::SetOnWayland(true);
  const ToldRecorder seen;
  WithErrorBox([&seen](QMessageBox* box) {
    QTRY_VERIFY(seen.Committed(box->windowHandle(), box->size()));
    QCOMPARE(box->minimumSize(), QSize(0, 0));
    QCOMPARE(box->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  });
}

// A maximize asked from the box's own window (Qt's title bar asks so) is known at once, before
// the compositor answers: a box laid out again in between keeps out of the way, fixes no size
// of its own and tells the compositor nothing, which would answer the maximize with the box's
// own size (weston then ends the program).
void TestWindowFrames::errorBoxTellsNothingWhileAMaximizeIsOnItsWay() {
  bulls::SetOnWayland(true);
  ToldRecorder seen;
  WithErrorBox([&seen](QMessageBox* box) {
    const QSize own = box->size();
    Settle();
    seen.Forget();
    box->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QVERIFY(bulls::Stretched(box));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    label->setText(QStringLiteral("ошибка в тесте, и текст длиннее прежнего"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(seen.For(box->windowHandle()).size(), 0);
    QCOMPARE(box->minimumSize(), QSize(0, 0));
    QTRY_VERIFY(box->width() > own.width() && box->height() > own.height());
  });
}

void TestWindowFrames::errorBoxHasItsOwnSizeAgainBackInTheNormalState_data() {
  QTest::addColumn<Qt::WindowState>("state");
  QTest::addColumn<bool>("size_first");
  QTest::addColumn<QSize>("more");  // what the window system's normal size has more than the box
  QTest::newRow("maximized, the size first, larger")
      << Qt::WindowMaximized << true << QSize(40, 30);
  QTest::newRow("maximized, the size first, smaller")
      << Qt::WindowMaximized << true << QSize(0, -30);
  QTest::newRow("maximized, the state first, smaller")
      << Qt::WindowMaximized << false << QSize(0, -30);
  QTest::newRow("full screen, the size first, larger")
      << Qt::WindowFullScreen << true << QSize(40, 30);
}

// On Wayland, back from maximized or full screen with another size from the window system, the
// error box has its own size again, whichever of the two comes first.
void TestWindowFrames::errorBoxHasItsOwnSizeAgainBackInTheNormalState() {
  QFETCH(Qt::WindowState, state);
  QFETCH(bool, size_first);
  QFETCH(QSize, more);
  bulls::SetOnWayland(true);
  WithErrorBox([&](QMessageBox* box) {
    const QSize own = box->size();
    QWindow* handle = box->windowHandle();
    const QSize screen = box->screen()->availableGeometry().size();
    WindowSystemGives(handle, state, screen, size_first);
    QTRY_COMPARE(box->size(), screen);
    WindowSystemGives(handle, Qt::WindowNoState, own + more, size_first);
    QTRY_COMPARE(box->size(), own);
    Settle();
    QCOMPARE(box->size(), own);
  });
}

QTEST_MAIN(TestWindowFrames)
#include "tst_window_frames.moc"
