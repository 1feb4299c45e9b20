// The two link labels, the splash window's and the creators page's: navy and underlined with a
// hand cursor; the pointer over the label takes the underline away and leaving brings it back;
// a click hands the maker's address to the desktop and leaves the windows as they were.
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>

#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/linklabel.h"

// Stands in for the browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened << url; }
};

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

 private:
  void AddRows();
  LinkLabel* Label(const QString& which);
  UrlCatcher catcher_;
  std::unique_ptr<TForm2> splash_;
  std::unique_ptr<TForm1> game_;
};

void TestShellLinks::initTestCase() {
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher_, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "Open");
}

void TestShellLinks::cleanupTestCase() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestShellLinks::init() {
  catcher_.opened.clear();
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
  QTest::newRow("splash window") << "Label2";
  QTest::newRow("creators page") << "Label14";
}

// Shows the label's window (the creators page in front) and returns the label.
LinkLabel* TestShellLinks::Label(const QString& which) {
  if (which == QLatin1String("Label2")) {
    splash_->Timer1->stop();
    splash_->show();
    if (!QTest::qWaitForWindowExposed(splash_.get())) return nullptr;
    return splash_->Label2;
  }
  game_->game->setCurrentWidget(game_->TabSheet4);
  game_->show();
  if (!QTest::qWaitForWindowExposed(game_.get())) return nullptr;
  return game_->Label14;
}

void TestShellLinks::looksLikeALink_data() {
  AddRows();
}

void TestShellLinks::looksLikeALink() {
  QFETCH(QString, which);
  LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  QCOMPARE(label->text(), LinkLabel::MakerSiteText());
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
  QCOMPARE(LinkLabel::MakerSite().host(), LinkLabel::MakerSiteText());
  QVERIFY(LinkLabel::MakerSite().host().endsWith(QLatin1String(".example")));
}

// The pointer is moved through the window, as the window system would move it, so that the
// toolkit itself decides when the label is left.
void TestShellLinks::hoverRemovesUnderlineAndLeavingRestoresIt_data() {
  AddRows();
}

void TestShellLinks::hoverRemovesUnderlineAndLeavingRestoresIt() {
  QFETCH(QString, which);
  LinkLabel* label = Label(which);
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
  QVERIFY(catcher_.opened.isEmpty());
}

void TestShellLinks::clickOpensTheMakersSiteAndChangesNothingElse_data() {
  AddRows();
}

void TestShellLinks::clickOpensTheMakersSiteAndChangesNothingElse() {
  QFETCH(QString, which);
  LinkLabel* label = Label(which);
  QVERIFY(label != nullptr);
  const bool splash_shown = splash_->isVisible();
  const bool game_shown = game_->isVisible();
  const QRect splash_place = splash_->geometry();
  const QRect game_place = game_->geometry();
  const int page = game_->game->currentIndex();

  QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
  QCOMPARE(catcher_.opened, QList<QUrl>{LinkLabel::MakerSite()});

  QCOMPARE(splash_->isVisible(), splash_shown);
  QCOMPARE(game_->isVisible(), game_shown);
  QCOMPARE(splash_->geometry(), splash_place);
  QCOMPARE(game_->geometry(), game_place);
  QCOMPARE(game_->game->currentIndex(), page);
  QCOMPARE(label->text(), LinkLabel::MakerSiteText());
}

void TestShellLinks::pressOnLabelReleasedElsewhereOpensNothing() {
  LinkLabel* label = Label(QStringLiteral("Label14"));
  QVERIFY(label != nullptr);
  QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 30, label->height() / 2));
  QVERIFY(catcher_.opened.isEmpty());
}

QTEST_MAIN(TestShellLinks)
#include "tst_shell_links.moc"
