// The two link labels, the splash window's and the creators page's: navy and underlined with a
// hand cursor; the pointer over the label takes the underline away and leaving brings it back;
// a click hands the maker's address to the desktop and leaves the windows as they were. Where
// navy would not read (the creators page in a dark scheme) the link takes a colour that does.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>

#include "layout/contrast.h"
#include "support/pages.h"
#include "support/schemes.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/linklabel.h"

namespace {

const QColor kNavy(0, 0, 128);

}  // namespace

class TestShellLinks : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void cleanupTestCase();

  void looksLikeALink_data();
  void looksLikeALink();
  void hoverRemovesUnderlineAndLeavingRestoresIt_data();
  void hoverRemovesUnderlineAndLeavingRestoresIt();
  void clickOpensTheMakersSiteAndChangesNothingElse_data();
  void clickOpensTheMakersSiteAndChangesNothingElse();
  void pressOnLabelReleasedElsewhereOpensNothing();
  void inkReadsOnItsGround_data();
  void inkReadsOnItsGround();
  void linkReadsInEveryScheme_data();
  void linkReadsInEveryScheme();
  void linkFollowsASchemeChangedWhileShown();
  void keyboardFocusFramesTheLinkAroundItsText_data();
  void keyboardFocusFramesTheLinkAroundItsText();

 private:
  void AddRows();
  bulls::LinkLabel* Label(const QString& which);
  std::unique_ptr<uitest::UrlCatcher> catcher_;
  std::unique_ptr<TForm2> splash_;
  std::unique_ptr<TForm1> game_;
};

void TestShellLinks::initTestCase() {
  catcher_ = std::make_unique<uitest::UrlCatcher>();
}

void TestShellLinks::cleanupTestCase() {
  catcher_.reset();
}

void TestShellLinks::init() {
  catcher_->opened.clear();
  splash_ = std::make_unique<TForm2>();
  game_ = std::make_unique<TForm1>();
  Form2 = splash_.get();
  Form1 = game_.get();
}

void TestShellLinks::cleanup() {
  Form1 = nullptr;
  Form2 = nullptr;
  game_.reset();
  splash_.reset();
}

void TestShellLinks::AddRows() {
  QTest::addColumn<QString>("which");
  QTest::newRow("splash window") << "splash.link";
  QTest::newRow("creators page") << "frame.link";
}

// Shows the label's window (the creators page in front) and returns the label: "splash.link" or
// "frame.link", by the fixture's part and name for it.
bulls::LinkLabel* TestShellLinks::Label(const QString& which) {
  if (which == QLatin1String("splash.link")) {
    const uitest::SplashControls splash(*splash_);
    if (!splash.Complete()) return nullptr;
    splash.slideTimer->stop();
    splash_->show();
    if (!QTest::qWaitForWindowExposed(splash_.get())) return nullptr;
    return splash.link;
  }
  const uitest::FrameControls frame(*game_);
  if (!frame.Complete()) return nullptr;
  frame.tabs->setCurrentWidget(frame.creatorsTab);
  game_->show();
  if (!QTest::qWaitForWindowExposed(game_.get())) return nullptr;
  return frame.link;
}

void TestShellLinks::looksLikeALink_data() {
  AddRows();
}

void TestShellLinks::looksLikeALink() {
  QFETCH(QString, which);
  bulls::LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  QCOMPARE(label->text(), bulls::MakerSiteText());
  QVERIFY(label->font().underline());
  QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(label->font().pointSize(), 8);
  QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  // What is drawn, not only what is set: the game window's button face would turn it black.
  const QImage drawn = label->grab().toImage();
  bool navyInk = false;
  for (int y = 0; y < drawn.height() && !navyInk; ++y) {
    for (int x = 0; x < drawn.width() && !navyInk; ++x) {
      const QRgb c = drawn.pixel(x, y);
      navyInk = qBlue(c) >= 100 && qRed(c) <= 40 && qGreen(c) <= 40;
    }
  }
  QVERIFY(navyInk);
  QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
  // The whole address fits the label's 82 pixels.
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 82);
  QCOMPARE(bulls::MakerSite().host(), bulls::MakerSiteText());
  QVERIFY(bulls::MakerSite().host().endsWith(QLatin1String(".example")));
}

// The pointer is moved through the window, as the window system would move it, so that the
// toolkit itself decides when the label is left.
void TestShellLinks::hoverRemovesUnderlineAndLeavingRestoresIt_data() {
  AddRows();
}

void TestShellLinks::hoverRemovesUnderlineAndLeavingRestoresIt() {
  QFETCH(QString, which);
  bulls::LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  QWindow* window = label->window()->windowHandle();
  const QPoint away = label->mapTo(label->window(), QPoint(label->width() / 2, -20));
  const QPoint over = label->mapTo(label->window(), label->rect().center());
  QTest::mouseMove(window, away);
  QVERIFY(label->Underlined());

  for (int round = 0; round < 2; ++round) {
    QTest::mouseMove(window, over);
    QTRY_VERIFY(!label->Underlined());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QTest::mouseMove(window, over + QPoint(2, 0));
    QVERIFY(!label->Underlined());
    QTest::mouseMove(window, away);
    QTRY_VERIFY(label->Underlined());
  }
  QVERIFY(catcher_->opened.isEmpty());
}

void TestShellLinks::clickOpensTheMakersSiteAndChangesNothingElse_data() {
  AddRows();
}

void TestShellLinks::clickOpensTheMakersSiteAndChangesNothingElse() {
  QFETCH(QString, which);
  bulls::LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  const bool splash_shown = splash_->isVisible();
  const bool game_shown = game_->isVisible();
  const QRect splash_place = splash_->geometry();
  const QRect game_place = game_->geometry();
  QTabWidget* const tabs = uitest::FrameControls(*game_).tabs;
  const int page = tabs->currentIndex();

  uitest::Click(label);
  QCOMPARE(catcher_->opened, QList<QUrl>{bulls::MakerSite()});

  QCOMPARE(splash_->isVisible(), splash_shown);
  QCOMPARE(game_->isVisible(), game_shown);
  QCOMPARE(splash_->geometry(), splash_place);
  QCOMPARE(game_->geometry(), game_place);
  QCOMPARE(tabs->currentIndex(), page);
  QCOMPARE(label->text(), bulls::MakerSiteText());
}

void TestShellLinks::pressOnLabelReleasedElsewhereOpensNothing() {
  bulls::LinkLabel* label = Label(QStringLiteral("frame.link"));
  QVERIFY(label != nullptr);
  QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 30, label->height() / 2));
  QVERIFY(catcher_->opened.isEmpty());
}

void TestShellLinks::inkReadsOnItsGround_data() {
  QTest::addColumn<QColor>("ground");
  QTest::addColumn<QColor>("link");
  QTest::addColumn<QColor>("expected");  // invalid: a readable blue of navy's hue
  QTest::newRow("white: navy") << QColor(Qt::white) << QColor(Qt::blue) << kNavy;
  QTest::newRow("Fusion's light pane: navy")
      << QColor(0xfb, 0xfb, 0xfb) << QColor(Qt::blue) << kNavy;
  QTest::newRow("light grey where the scheme's link would not read: navy")
      << QColor(0xd0, 0xd0, 0xd0) << QColor(0x80, 0xc0, 0xff) << kNavy;
  QTest::newRow("dark pane, a link that reads: the link")
      << QColor(0x3e, 0x3e, 0x3e) << QColor(0x8a, 0xb4, 0xf8) << QColor(0x8a, 0xb4, 0xf8);
  QTest::newRow("dark pane, a link that does not read")
      << QColor(0x3e, 0x3e, 0x3e) << QColor(0x30, 0x8c, 0xc6) << QColor();
  QTest::newRow("black, navy as the link") << QColor(Qt::black) << kNavy << QColor();
  QTest::newRow("mid grey, where neither reads")
      << QColor(0x77, 0x77, 0x77) << QColor(Qt::blue) << QColor();
}

void TestShellLinks::inkReadsOnItsGround() {
  QFETCH(QColor, ground);
  QFETCH(QColor, link);
  QFETCH(QColor, expected);
  const QColor ink = bulls::LinkLabel::InkOn(ground, link);
  QVERIFY2(bulls::ContrastRatio(ink, ground) >= bulls::kReadableContrast,
           qPrintable(ink.name() + QLatin1String(" on ") + ground.name()));
  if (expected.isValid()) {
    QCOMPARE(ink, expected);
  } else {
    QVERIFY(ink != kNavy && ink != link);
    // Still a blue where there is room for one: navy's hue, or no hue at all at the far end.
    QVERIFY2(ink.hslHue() == kNavy.hslHue() || ink.hslSaturation() == 0, qPrintable(ink.name()));
    // A blue reads with a little to spare, 5:1, so that a scheme a shade off still reads; only
    // white or black at the far end may have less.
    if (ink.hslSaturation() != 0) {
      QVERIFY2(bulls::ContrastRatio(ink, ground) >= bulls::kReadableContrast + 0.5,
               qPrintable(ink.name() + QLatin1String(" on ") + ground.name()));
    }
  }
}

void TestShellLinks::linkReadsInEveryScheme_data() {
  QTest::addColumn<QString>("which");
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<bool>("navy");
  for (const uitest::Scheme& scheme : uitest::kSchemes) {
    const bool light = QByteArray(scheme.name).startsWith("light");
    for (const char* which : {"splash.link", "frame.link"}) {
      const QByteArray row = QByteArray(which) + ", " + scheme.name;
      // The splash window's link stands on its own white in every scheme.
      QTest::newRow(row.constData()) << QString::fromLatin1(which) << uitest::PaletteOf(scheme)
                                     << (light || QByteArray(which) == "splash.link");
    }
  }
  QPalette readable_link = uitest::PaletteOf(uitest::kSchemes[2]);
  readable_link.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  QTest::newRow("Label14, dark with a link colour that reads")
      << QStringLiteral("frame.link") << readable_link << false;
}

// Navy exactly wherever it reads; elsewhere the colour the label's own rule picks for what it
// stands on, which reads, and the scheme's link colour when that reads; underline, hover and
// cursor as in every scheme.
void TestShellLinks::linkReadsInEveryScheme() {
  QFETCH(QString, which);
  QFETCH(QPalette, palette);
  QFETCH(bool, navy);
  const uitest::SchemeInForce colours(palette);
  cleanup();
  init();
  bulls::LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  const QColor ink = label->palette().color(QPalette::WindowText);
  const QColor ground = label->Ground();
  QVERIFY2(bulls::ContrastRatio(ink, ground) >= bulls::kReadableContrast,
           qPrintable(ink.name() + QLatin1String(" on ") + ground.name()));
  if (navy) {
    QCOMPARE(ink, kNavy);
  } else {
    QCOMPARE(ink, bulls::LinkLabel::InkOn(ground, palette.color(QPalette::Link)));
    QVERIFY(ink != kNavy);
    if (bulls::ContrastRatio(palette.color(QPalette::Link), ground) >= bulls::kReadableContrast) {
      QCOMPARE(ink, palette.color(QPalette::Link));
    }
  }
  QVERIFY(label->Underlined());
  QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
  QWindow* window = label->window()->windowHandle();
  QTest::mouseMove(window, label->mapTo(label->window(), label->rect().center()));
  QTRY_VERIFY(!label->Underlined());
  QCOMPARE(label->palette().color(QPalette::WindowText), ink);
  QTest::mouseMove(window, label->mapTo(label->window(), QPoint(label->width() / 2, -20)));
  QTRY_VERIFY(label->Underlined());
  QCOMPARE(label->palette().color(QPalette::WindowText), ink);
}

// A desktop that turns dark while the game runs (and light again) takes the link along.
void TestShellLinks::linkFollowsASchemeChangedWhileShown() {
  bulls::LinkLabel* label = Label(QStringLiteral("frame.link"));
  QVERIFY(label != nullptr);
  QCOMPARE(label->palette().color(QPalette::WindowText), kNavy);
  {
    const uitest::SchemeInForce dark(uitest::PaletteOf(uitest::kSchemes[3]));
    // The new colours reach the widgets through the event loop.
    QTRY_VERIFY(label->palette().color(QPalette::WindowText) != kNavy);
    QVERIFY(bulls::ContrastRatio(label->palette().color(QPalette::WindowText), label->Ground()) >=
            bulls::kReadableContrast);
  }
  QTRY_COMPARE(label->palette().color(QPalette::WindowText), kNavy);
}

void TestShellLinks::keyboardFocusFramesTheLinkAroundItsText_data() {
  QTest::addColumn<QString>("which");
  QTest::addColumn<QPalette>("palette");
  for (const uitest::Scheme& scheme : uitest::kSchemes) {
    for (const char* which : {"splash.link", "frame.link"}) {
      const QByteArray row = QByteArray(which) + ", " + scheme.name;
      QTest::newRow(row.constData()) << QString::fromLatin1(which) << uitest::PaletteOf(scheme);
    }
  }
}

// Reached by Tab, the link is framed, as Fusion frames the controls the keyboard moves to: a
// line around the label, in its ink, that reads on the ground, and that leaves the text as it
// was. Focus given without the keyboard (as the splash window gives it at first), or none,
// shows no frame.
void TestShellLinks::keyboardFocusFramesTheLinkAroundItsText() {
  QFETCH(QString, which);
  QFETCH(QPalette, palette);
  const uitest::SchemeInForce colours(palette);
  cleanup();
  init();
  bulls::LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  QWidget* window = label->window();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  const QRect place(label->mapTo(window, QPoint(0, 0)), label->size());
  // The frame keeps to the margins the style gives one; a few pixels more show all of it.
  const int margin = label->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
  const QRect around = place.adjusted(-margin, -margin, margin, margin);
  const auto drawn = [&] { return window->grab(around).toImage(); };

  label->clearFocus();
  const QImage plain = drawn();
  label->setFocus(Qt::OtherFocusReason);
  QVERIFY(label->hasFocus());
  QCOMPARE(drawn(), plain);

  // As the window system delivers keys: to the focused control.
  for (int presses = 0; presses < 20 && !(presses > 0 && label->hasFocus()); ++presses) {
    uitest::PressKey(window->focusWidget(), Qt::Key_Tab);
  }
  QVERIFY(label->hasFocus());
  const QImage framed = drawn();
  QVERIFY(framed != plain);
  const QRect text(QPoint(margin, margin), place.size());
  QCOMPARE(framed.copy(text), plain.copy(text));
  // The frame's left and right sides, half-way down, stand clear of the text.
  const QColor ink = label->palette().color(QPalette::WindowText);
  const int middle = margin + place.height() / 2;
  bool left = false;
  bool right = false;
  for (int x = 0; x < margin; ++x) left = left || framed.pixel(x, middle) == ink.rgb();
  for (int x = text.right() + 1; x < framed.width(); ++x) {
    right = right || framed.pixel(x, middle) == ink.rgb();
  }
  QVERIFY2(left && right, qPrintable(ink.name()));
  QVERIFY(bulls::ContrastRatio(ink, label->Ground()) >= bulls::kReadableContrast);

  label->clearFocus();
  QCOMPARE(drawn(), plain);
}

QTEST_MAIN(TestShellLinks)
#include "tst_shell_links.moc"
