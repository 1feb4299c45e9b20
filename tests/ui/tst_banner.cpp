// The splash window: how it starts, the slideshow and the progress bar step by step (the timer
// handlers are called directly), the hand-over to the game window, and once in real time the
// moment "далее" appears.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/pages.h"
#include "support/taborders.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/linklabel.h"

namespace {

// The picture on screen: the topmost visible one of the three, which lie one over another.
int PictureOnScreen(const uitest::SplashControls& c) {
  if (!c.picture3->isHidden()) return 3;
  if (!c.picture2->isHidden()) return 2;
  if (!c.picture1->isHidden()) return 1;
  return 0;
}

// Records when a widget is first shown.
class ShowClock : public QObject {
 public:
  ShowClock(QWidget* watched, const QElapsedTimer& since) : since_(since) {
    watched->installEventFilter(this);
  }
  qint64 shown_at = -1;
  int picture_then = 0;
  const uitest::SplashControls* controls = nullptr;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && shown_at < 0) {
      shown_at = since_.elapsed();
      if (controls != nullptr) picture_then = PictureOnScreen(*controls);
    }
    return false;
  }

 private:
  const QElapsedTimer& since_;
};

// Steps the bar's timer tick by tick: each adds one and the timer runs on, until the hundredth
// fills the bar and stops it.
void StepBarToFull(TForm2& f, const uitest::SplashControls& c) {
  for (int tick = 1; tick < 100; ++tick) {
    f.Timer2Timer();
    QCOMPARE(c.progress->value(), tick);
    QVERIFY(c.progressTimer->isActive());
  }
  f.Timer2Timer();
  QCOMPARE(c.progress->value(), 100);
  QVERIFY(!c.progressTimer->isActive());
}

}  // namespace

class TestBanner : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowIsFixedWithMinimizeAndClose();
  void startState();
  void picturesAreUnscaledAndStackedInOrder();
  void slideshowCycle();
  void focusStaysWhereThePlayerMovedIt_data();
  void focusStaysWhereThePlayerMovedIt();
  void unknownStateDoesNothing_data();
  void unknownStateDoesNothing();
  void progressFillsInHundredTicksThenStops();
  void handOverBeforeProgressIsFull();
  void handOverAfterProgressIsFull();
  void nextButtonAppearsAtFiveSecondsAndNotBefore();

 private:
  void ShowSplash();
  std::unique_ptr<TForm2> splash_;
  std::unique_ptr<uitest::SplashControls> controls_;
  std::unique_ptr<TForm1> game_;
};

void TestBanner::init() {
  SplashState = 0;
  splash_ = std::make_unique<TForm2>();
  controls_ = std::make_unique<uitest::SplashControls>(*splash_);
  QVERIFY(controls_->Complete());
}

void TestBanner::cleanup() {
  Form1 = nullptr;
  Form2 = nullptr;
  game_.reset();
  splash_.reset();
}

void TestBanner::ShowSplash() {
  splash_->show();
  splash_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(splash_.get()));
}

void TestBanner::windowIsFixedWithMinimizeAndClose() {
  TForm2& f = *splash_;
  QCOMPARE(f.windowTitle(), QStringLiteral("Tovilark"));
  QCOMPARE(f.size(), QSize(399, 317));
  QCOMPARE(f.minimumSize(), QSize(399, 317));
  QCOMPARE(f.maximumSize(), QSize(399, 317));
  const Qt::WindowFlags flags = f.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!f.windowIcon().isNull());
  QCOMPARE(f.font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(f.font().pointSize(), 8);
}

void TestBanner::startState() {
  const uitest::SplashControls& c = *controls_;
  QCOMPARE(SplashState, 1);
  QVERIFY(c.slideTimer->isActive());
  QCOMPARE(c.slideTimer->interval(), 1000);
  QVERIFY(c.progressTimer->isActive());
  QCOMPARE(c.progressTimer->interval(), 46);
  QCOMPARE(c.progress->minimum(), 0);
  QCOMPARE(c.progress->maximum(), 100);
  QCOMPARE(c.progress->value(), 0);
  QCOMPARE(c.next->text(), QStringLiteral("далее"));
  QCOMPARE(c.siteLabel->text(), QStringLiteral("Наш сайт:"));
  QCOMPARE(c.link->text(), bulls::MakerSiteText());

  ShowSplash();
  for (QWidget* shown : {static_cast<QWidget*>(c.picture1), static_cast<QWidget*>(c.banner),
                         static_cast<QWidget*>(c.siteLabel), static_cast<QWidget*>(c.link),
                         static_cast<QWidget*>(c.progress)}) {
    QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
  }
  for (QWidget* hidden : {static_cast<QWidget*>(c.picture2), static_cast<QWidget*>(c.picture3),
                          static_cast<QWidget*>(c.next)}) {
    QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
  }
  QCOMPARE(PictureOnScreen(c), 1);
  // Both labels over the banner are drawn on white.
  for (QLabel* label : {c.siteLabel, static_cast<QLabel*>(c.link)}) {
    const QImage drawn = label->grab().toImage();
    QCOMPARE(QColor(drawn.pixel(drawn.width() - 1, 0)), QColor(Qt::white));
  }
}

void TestBanner::picturesAreUnscaledAndStackedInOrder() {
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  struct Picture {
    QLabel* label;
    QRect place;
  };
  for (const Picture& p :
       {Picture{c.picture1, {0, 100, 399, 200}}, Picture{c.picture2, {0, 100, 399, 200}},
        Picture{c.picture3, {0, 100, 399, 200}}, Picture{c.banner, {0, 0, 399, 100}}}) {
    QCOMPARE(p.label->geometry(), p.place);
    QCOMPARE(p.label->pixmap().size(), p.place.size());
    QVERIFY(!p.label->hasScaledContents());
  }
  // Later children are drawn over earlier ones.
  const QObjectList order = f.children();
  const QList<QObject*> bottom_to_top = {c.picture1, c.picture2,  c.picture3,
                                         c.banner,   c.siteLabel, c.link};
  for (int i = 1; i < bottom_to_top.size(); ++i) {
    QVERIFY2(order.indexOf(bottom_to_top[i - 1]) < order.indexOf(bottom_to_top[i]),
             qPrintable(bottom_to_top[i]->objectName()));
  }
  for (QObject* above : {static_cast<QObject*>(c.progress), static_cast<QObject*>(c.next)}) {
    QVERIFY(order.indexOf(above) > order.indexOf(c.link));
  }
}

// Two full turns of the slideshow: 1 s, then every 2 s; "далее" comes at the first return to
// picture 1 and takes the focus then, and only then.
void TestBanner::slideshowCycle() {
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  ShowSplash();
  c.progressTimer->stop();
  struct Step {
    int picture;
    int state;
    bool button;
    bool focus;
  };
  const Step steps[] = {{2, 2, false, false}, {3, 3, false, false}, {1, 1, true, true},
                        {2, 2, true, false},  {3, 3, true, false},  {1, 1, true, false}};
  int tick = 0;
  for (const Step& s : steps) {
    ++tick;
    if (s.picture == 1) {
      // The focus is elsewhere before each return, so that its coming back would be seen.
      c.next->clearFocus();
      QVERIFY(!c.next->hasFocus());
    }
    f.Timer1Timer();
    const QByteArray at = "tick " + QByteArray::number(tick);
    QVERIFY2(PictureOnScreen(c) == s.picture, at.constData());
    QVERIFY2(!c.picture1->isHidden(), at.constData());
    QVERIFY2(SplashState == s.state, at.constData());
    QVERIFY2(c.next->isVisible() == s.button, at.constData());
    QVERIFY2(c.slideTimer->isActive(), at.constData());
    QVERIFY2(c.slideTimer->interval() == 2000, at.constData());
    if (s.picture == 1) QVERIFY2(c.next->hasFocus() == s.focus, at.constData());
  }
}

void TestBanner::focusStaysWhereThePlayerMovedIt_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers();
  QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// "далее" takes the focus as it appears; the player moves on to the link, and two more full
// turns of the slideshow (each passing picture 1) leave the focus there.
void TestBanner::focusStaysWhereThePlayerMovedIt() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  ShowSplash();
  c.progressTimer->stop();
  for (int tick = 0; tick < 3; ++tick) f.Timer1Timer();
  QVERIFY(c.next->isVisible());
  QVERIFY(c.next->hasFocus());

  uitest::PressKey(&f, Qt::Key(key), modifiers);
  // The splash has two stops, so either way the key leads to the link.
  const QString next = c.next->objectName();
  const QString link = key == Qt::Key_Tab ? taborders::After(taborders::kSplash, next)
                                          : taborders::Before(taborders::kSplash, next);
  QCOMPARE(QApplication::focusWidget()->objectName(), link);
  QVERIFY(c.link->hasFocus());
  for (int tick = 1; tick <= 6; ++tick) {
    f.Timer1Timer();
    const QByteArray at = "tick " + QByteArray::number(tick);
    QVERIFY2(c.link->hasFocus(), at.constData());
    QVERIFY2(c.next->isVisible(), at.constData());
  }
  QCOMPARE(PictureOnScreen(c), 1);
  QCOMPARE(SplashState, 1);
}

void TestBanner::unknownStateDoesNothing_data() {
  QTest::addColumn<int>("state");
  QTest::newRow("before creation") << 0;
  QTest::newRow("past the last step") << 4;
  QTest::newRow("negative") << -1;
}

void TestBanner::unknownStateDoesNothing() {
  QFETCH(int, state);
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  ShowSplash();
  SplashState = state;
  f.Timer1Timer();
  QCOMPARE(SplashState, state);
  QCOMPARE(PictureOnScreen(c), 1);
  QVERIFY(c.picture2->isHidden());
  QVERIFY(c.next->isHidden());
  QCOMPARE(c.slideTimer->interval(), 1000);
}

void TestBanner::progressFillsInHundredTicksThenStops() {
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  c.progressTimer->stop();
  c.progressTimer->start();
  StepBarToFull(f, c);
}

// "далее" before the bar is full stops the slideshow only: the bar fills on, on the hidden window.
void TestBanner::handOverBeforeProgressIsFull() {
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  game_ = std::make_unique<TForm1>();
  Form2 = splash_.get();
  Form1 = game_.get();
  // The bar's timer keeps running but its real ticks never come: the test steps them.
  c.progressTimer->setInterval(24 * 3600 * 1000);
  ShowSplash();
  for (int i = 0; i < 3; ++i) f.Timer1Timer();
  QVERIFY(c.next->isVisible());
  QCOMPARE(c.progress->value(), 0);
  QVERIFY(!game_->isVisible());

  uitest::Click(c.next);
  QVERIFY(!c.slideTimer->isActive());
  QCOMPARE(SplashState, 1);
  QVERIFY(!f.isVisible());
  QVERIFY(game_->isVisible());
  QTRY_VERIFY(game_->isActiveWindow());

  // Each tick adds one, on the hidden window too; the hundredth stops the timer.
  StepBarToFull(f, c);
  if (QTest::currentTestFailed()) return;
  QVERIFY(!f.isVisible());
  QVERIFY(!c.slideTimer->isActive());
}

void TestBanner::handOverAfterProgressIsFull() {
  TForm2& f = *splash_;
  const uitest::SplashControls& c = *controls_;
  game_ = std::make_unique<TForm1>();
  Form2 = splash_.get();
  Form1 = game_.get();
  ShowSplash();
  while (c.progressTimer->isActive()) f.Timer2Timer();
  for (int i = 0; i < 3; ++i) f.Timer1Timer();
  f.Button1Click();
  QCOMPARE(c.progress->value(), 100);
  QVERIFY(!c.slideTimer->isActive());
  QVERIFY(!c.progressTimer->isActive());
  QVERIFY(!f.isVisible());
  QVERIFY(game_->isVisible());
}

// The one check against the clock: the slideshow's steps of 1, 2 and 2 seconds bring "далее" at
// the fifth second, over picture 1.
void TestBanner::nextButtonAppearsAtFiveSecondsAndNotBefore() {
  splash_.reset();
  QElapsedTimer since;
  since.start();
  splash_ = std::make_unique<TForm2>();
  controls_ = std::make_unique<uitest::SplashControls>(*splash_);
  ShowClock clock(controls_->next, since);
  clock.controls = controls_.get();
  splash_->show();
  QTRY_VERIFY_WITH_TIMEOUT(clock.shown_at >= 0, 15000);
  QVERIFY2(clock.shown_at >= 4990, qPrintable(QString::number(clock.shown_at)));
  QVERIFY2(clock.shown_at <= 6500, qPrintable(QString::number(clock.shown_at)));
  QCOMPARE(clock.picture_then, 1);
}

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
