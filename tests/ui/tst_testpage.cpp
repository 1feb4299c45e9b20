// The page "тест", driven through its widgets: layout, slider, "Очистить", the report of a run,
// the progress display while the run holds the GUI thread, and what a run leaves behind.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QVector>
#include <cmath>
#include <memory>
#include <vector>

#include "support/designtexts.h"
#include "support/pages.h"
#include "text/texts.h"

using uitest::Click;
using uitest::Find;

namespace {

using namespace testsupport;

// A clock that gives the listed times one read after another and then stays on the last.
class SteppingClock {
 public:
  // The times must hold at least one entry, because each read indexes the list. The installed
  // function keeps a pointer to this object, so the clock works only while the object lives and
  // stays in place.
  explicit SteppingClock(QVector<double> times) : times_(std::move(times)) {
    bulls::SetClock([this] {
      // The index is the number of reads so far, capped at the last entry. With {start, end, now}
      // reads 0, 1 and 2 give these in turn and read 3 gives now again; with one entry the clock
      // stands still.
      const double t = times_[std::min<qsizetype>(reads_, times_.size() - 1)];
      ++reads_;
      return t;
    });
  }
  // Takes the function out of the global clock before the members it reads are gone.
  ~SteppingClock() { bulls::SetClock({}); }
  // A copy would leave the installed function pointing at the first object, and the copy's
  // destructor would take the clock away from it.
  SteppingClock(const SteppingClock&) = delete;
  SteppingClock& operator=(const SteppingClock&) = delete;
  // Counts reads past the end of the list too, so a test can notice a read that the repeated last
  // time would hide.
  int reads() const { return static_cast<int>(reads_); }

 private:
  QVector<double> times_;
  qsizetype reads_ = 0;
};

// A fixed, repeatable sequence of draws, so that a random style plays the same games twice.
bulls::RandomGenerator::DrawSource FixedDraws() {
  // The state is shared by all copies of one returned source, so copying the source does not
  // restart it. Each call of FixedDraws() makes a new state at 12345, and so the same sequence
  // from its beginning.
  auto state = std::make_shared<std::uint32_t>(12345u);
  return [state](std::int32_t m) {
    *state = *state * 1103515245u + 12345u;
    // The low bits of such a generator repeat after very few steps, so the lowest eight are
    // dropped. The result lies in 0..m-1 and m must be positive. The first state is 3554416254,
    // shifted 13884438, so a first draw with m = 10 gives 8.
    return static_cast<std::int32_t>((*state >> 8) % static_cast<std::uint32_t>(m));
  };
}

// What the progress controls showed at one paint during a run, and where the run was then:
// after a secret's games Variants holds just that secret.
struct PaintSeen {
  QString widget;
  QString text;
  int value = 0;
  std::int32_t variantCount = 0;
  bulls::Number lastSecret = 0;
  qsizetype logLines = 0;
  bool operator==(const PaintSeen&) const = default;
};

// Watches the page's two progress controls through event filters, but stores a record only while
// `recording` is set, so a test can leave out the paints caused by its own preparation. The page
// must outlive the recorder.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(const uitest::TestBenchPage* page) : page_(page) {
    page_->progressText->installEventFilter(this);
    page_->progress->installEventFilter(this);
  }
  bool recording = false;
  QVector<PaintSeen> seen;

  // The records of one widget, each run of identical records taken once.
  QVector<PaintSeen> Of(const QString& widget) const {
    QVector<PaintSeen> out;
    for (const PaintSeen& p : seen) {
      // Only neighbours among this widget's own records are merged, since one state may be painted
      // more than once: texts 1, 1, 2 give 1, 2. A state that comes back after a different one is
      // kept as a new record.
      if (p.widget == widget && (out.isEmpty() || !(out.last() == p))) out << p;
    }
    return out;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the paint event before the widget does, so the values stored are those about
    // to be drawn.
    if (recording && event->type() == QEvent::Paint) {
      // Element 0 of Variants is the count and the entries start at 1, so Variants[1] is the
      // secret once only one is left.
      seen << PaintSeen{watched->objectName(),          page_->progressText->text(),
                        page_->progress->value(),       page_->form.engine.Variants[0],
                        page_->form.engine.Variants[1], page_->log->document()->blockCount()};
    }
    // Returning true would swallow the event and leave the widget unpainted.
    return false;
  }

 private:
  const uitest::TestBenchPage* page_;
};

// What the engine measures, played apart from the window: a fresh engine, or a copy of the
// window's as it stands before a run, generator and all.
bulls::StyleMeasurement Measured(bulls::Engine engine, bulls::Style style, int repeats) {
  // A count of 0 marks an engine whose list has not been built, as with a fresh one; a copy of the
  // window's engine keeps its list. The engine is taken by value, so the caller's is not played.
  if (engine.AllVariants[0] == 0) engine.BuildAllVariants();
  return engine.MeasureStyle(style, repeats);
}

// Every secret was played `repeats` times, and the average is the one those games give.
void CheckFigures(const bulls::StyleMeasurement& m, int repeats) {
  QVERIFY(!m.refused);
  std::int64_t games = 0;
  std::int64_t questions = 0;
  // The array is indexed by the length of a game in questions, so the weighted sum gives all
  // questions asked. Three games of 4 questions and one of 8 make 20 questions in 4 games, an
  // average of 5. The sum is 64-bit, as is each product.
  for (int q = 1; q <= bulls::kVariantCount; ++q) {
    games += m.games_by_questions[q];
    questions += std::int64_t{q} * m.games_by_questions[q];
  }
  QCOMPARE(games, std::int64_t{bulls::kVariantCount} * repeats);
  QCOMPARE(m.average, static_cast<double>(questions) / static_cast<double>(games));
}

}  // namespace

class TestPage : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void controlsStandWhereTheyBelong_data();
  void controlsStandWhereTheyBelong();
  void controlsStartInTheirInitialState();
  void noTextIsCutAtStart();
  void sliderShowsItsPositionInLabel18_data();
  void sliderShowsItsPositionInLabel18();
  void exitClosesTheWindow();

  void byOrderRunLogsTheReportOfTheEnginesMeasurement_data();
  void byOrderRunLogsTheReportOfTheEnginesMeasurement();
  void randomStyleFiguresCoverEverySecret();
  void randomStyleWithFixedDrawsMatchesTheEngine();
  void progressIsPaintedWhileTheRunGoesOn();
  void clearLeavesTheGreetingAndTheProgress();
  void runSelectsItsStyleOnTheComputerPage_data();
  void runSelectsItsStyleOnTheComputerPage();
  void computerGameGoesOnWithWhatTheRunLeft();

 private:
  TForm1* form() { return &t->form; }
  QStringList Log() { return t->Log(); }
  void Run(int style, int repeats) { t->Run(style, repeats); }

  // Rebuilt by init() for every test and every data row, so no test sees the log, the slider or
  // the engine state of another.
  std::unique_ptr<uitest::TestBenchPage> t;
};

void TestPage::init() {
  QLocale::setDefault(QLocale::c());
  t = std::make_unique<uitest::TestBenchPage>();
  QVERIFY(t->Complete());
  QVERIFY(t->Show());
}

// Also runs after a test that stopped at a failed check, so tests may change the default locale
// without restoring it. The page goes first, while the clock and locale of the test still hold.
void TestPage::cleanup() {
  t.reset();
  bulls::SetClock({});
  QLocale::setDefault(QLocale::c());
}

void TestPage::controlsStandWhereTheyBelong_data() {
  // Places are relative to the parent widget, which is why each row names the parent: the slider's
  // (8, 28) counts from the corner of the repeats box, not of the page.
  QTest::addColumn<QString>("name");    // the fixture's name for the control
  QTest::addColumn<QString>("parent");  // the same, or "page"
  QTest::addColumn<QRect>("place");
  const QString page = QStringLiteral("page");
  const QString box = QStringLiteral("repeatsBox");
  QTest::newRow("note") << "note" << page << QRect(16, 16, 256, 13);
  QTest::newRow("log") << "log" << page << QRect(16, 40, 329, 289);
  QTest::newRow("style") << "style" << page << QRect(360, 35, 129, 97);
  QTest::newRow("Тест") << "run" << page << QRect(385, 148, 75, 25);
  QTest::newRow("Очистить") << "clear" << page << QRect(384, 185, 75, 25);
  QTest::newRow("Выход") << "exit" << page << QRect(385, 220, 75, 25);
  QTest::newRow("repeats box") << "repeatsBox" << page << QRect(360, 256, 129, 73);
  QTest::newRow("repeats slider") << "repeats" << box << QRect(8, 28, 94, 32);
  QTest::newRow("repeats shown") << "repeatsShown" << box << QRect(104, 33, 6, 13);
  QTest::newRow("progress bar") << "progress" << page << QRect(16, 344, 465, 17);
  QTest::newRow("progress text") << "progressText" << page << QRect(208, 364, 96, 17);
}

void TestPage::controlsStandWhereTheyBelong() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  QWidget* w = t->Role(name);
  QVERIFY2(w != nullptr, qPrintable(name));
  QCOMPARE(w->parentWidget(),
           parent == QLatin1String("page") ? t->frame.benchTab : t->Role(parent));
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // Labels size themselves to their text in the window's font; their left and top edges stay.
    QCOMPARE(label->pos(), place.topLeft());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
  } else {
    QCOMPARE(w->geometry(), place);
  }
  // A widget is visible only if all its ancestors are, so this also requires the test page to be
  // the tab on show.
  QVERIFY(w->isVisible());
}

void TestPage::controlsStartInTheirInitialState() {
  QCOMPARE(t->note->text(), QStringLiteral("это служебная закладка, читай про неё в справке"));

  QCOMPARE(Log(), QStringList{kTestGreeting});
  QVERIFY(t->log->isReadOnly());
  QCOMPARE(t->log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(t->log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(t->log->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  QCOMPARE(t->style->title(), kStyleGroupTitle);
  QCOMPARE(t->style->Items().size(), 3);
  // The order matters to the tests below, which choose a style by index: a run of item 0 is
  // compared with Style::InOrder and one of item 1 with Style::AtRandom.
  for (int i = 0; i < 3; ++i) QCOMPARE(t->style->ItemText(i), kStyleNames.at(i));
  QCOMPARE(t->style->ItemIndex(), 0);

  const std::pair<QPushButton*, QString> buttons[] = {{t->run, QStringLiteral("Тест")},
                                                      {t->clear, QStringLiteral("Очистить")},
                                                      {t->exit, kExitCaption}};
  for (const auto& [button, caption] : buttons) {
    QCOMPARE(button->text(), caption);
    QVERIFY(button->isEnabled());
  }

  QCOMPARE(t->repeatsBox->title(), kRepeatsTitle);
  QCOMPARE(t->repeats->orientation(), Qt::Horizontal);
  QCOMPARE(t->repeats->minimum(), 1);
  QCOMPARE(t->repeats->maximum(), 10);
  QCOMPARE(t->repeats->value(), 1);
  QCOMPARE(t->repeatsShown->text(), QStringLiteral("1"));

  QCOMPARE(t->progress->minimum(), 0);
  QCOMPARE(t->progress->maximum(), 100);
  QCOMPARE(t->progress->value(), 0);
  QCOMPARE(t->progressText->text(), Progress(0));
}

void TestPage::noTextIsCutAtStart() {
  for (QLabel* label : {t->note, t->repeatsShown, t->progressText}) {
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->objectName()));
  }
  for (QRadioButton* item : t->style->Items()) {
    QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
    // bottom() is the last row inside the item, top + height - 1, hence the strict comparison: in
    // a group 97 high an item may end at row 96 but not at 97.
    QVERIFY2(item->geometry().bottom() < item->parentWidget()->height(), qPrintable(item->text()));
  }
  // The cast gives both list elements one type, without which the type of the braced list could
  // not be deduced.
  for (QGroupBox* box : {static_cast<QGroupBox*>(t->style), t->repeatsBox}) {
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) <= box->width(),
             qPrintable(box->objectName()));
  }
  for (QPushButton* button : {t->run, t->clear, t->exit}) {
    // The caption must leave more than 8 pixels of the button's width free; on a button 75 wide it
    // has to be narrower than 67.
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8,
             qPrintable(button->objectName()));
  }
}

void TestPage::sliderShowsItsPositionInLabel18_data() {
  QTest::addColumn<QVector<int>>("keys");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("caption");
  // Every row starts on a fresh page with the slider at 1, so a single Left already tries the
  // lower end, while the upper end is reached with End first.
  QTest::newRow("End goes to the right end") << QVector<int>{Qt::Key_End} << 10 << "10";
  QTest::newRow("no step beyond the right end")
      << QVector<int>{Qt::Key_End, Qt::Key_Right} << 10 << "10";
  QTest::newRow("Home comes back to 1") << QVector<int>{Qt::Key_End, Qt::Key_Home} << 1 << "1";
  QTest::newRow("no step below 1") << QVector<int>{Qt::Key_Left} << 1 << "1";
  QTest::newRow("one step right") << QVector<int>{Qt::Key_Right} << 2 << "2";
}

void TestPage::sliderShowsItsPositionInLabel18() {
  QFETCH(QVector<int>, keys);
  QFETCH(int, position);
  QFETCH(QString, caption);
  for (int key : keys) uitest::PressKey(t->repeats, static_cast<Qt::Key>(key));
  QCOMPARE(t->repeats->value(), position);
  QCOMPARE(t->repeatsShown->text(), caption);
  // "10" is wider than the "1" the label starts with, so the label has to grow along with its
  // text.
  QVERIFY(t->repeatsShown->fontMetrics().horizontalAdvance(t->repeatsShown->text()) <=
          t->repeatsShown->width());
}

void TestPage::exitClosesTheWindow() {
  Click(t->exit);
  QVERIFY(!form()->isVisible());
}

void TestPage::byOrderRunLogsTheReportOfTheEnginesMeasurement_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<int>("repeats");
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  QTest::newRow("C locale, 1 repeat") << QLocale::c() << 1;
  QTest::newRow("C locale, 2 repeats") << QLocale::c() << 2;
  QTest::newRow("ru_RU, 1 repeat") << russian << 1;
  QTest::newRow("ru_RU, 2 repeats") << russian << 2;
  // The locale's own digits and separators are the text library's to give.
  QTest::newRow("fa_IR, 2 repeats") << QLocale(QStringLiteral("fa_IR")) << 2;
  QTest::newRow("ar_EG, 1 repeat") << QLocale(QStringLiteral("ar_EG")) << 1;
}

// The lines the text library makes for what the engine measures, after the greeting; the run
// reads the clock for its start, its end line's stamp and its duration, in that order.
void TestPage::byOrderRunLogsTheReportOfTheEnginesMeasurement() {
  QFETCH(QLocale, locale);
  QFETCH(int, repeats);
  // Set after the page is built and before the run. The expected lines are made later under the
  // same default, so both sides format numbers and times alike.
  QLocale::setDefault(locale);
  const double start = bulls::TimeOfDay(14, 5, 9);
  const double end = bulls::TimeOfDay(14, 5, 20);
  const double now = bulls::TimeOfDay(14, 5, 21);
  // The three times differ, at 9, 20 and 21 seconds past 14:05, so that the expected lines can
  // tell one reading from another.
  SteppingClock clock({start, end, now});
  Run(0, repeats);
  // A fourth read would return `now` again and might leave the text unchanged; only the count
  // shows it.
  QCOMPARE(clock.reads(), 3);

  const bulls::StyleMeasurement m = Measured(bulls::Engine(), bulls::Style::InOrder, repeats);
  CheckFigures(m, repeats);
  const QStringList expected = QStringList{kTestGreeting} +
                               bulls::ReportOpening(bulls::Style::InOrder, start) +
                               bulls::ReportClosing(m, start, end, now);
  QCOMPARE(Log(), expected);
  QCOMPARE(t->progressText->text(), Progress(100));
  QCOMPARE(t->repeatsShown->text(), QString::number(repeats));
}

// The window's own generator, as the player has it: the run plays what a copy of the window's
// engine plays, and its figures cover every secret twice.
void TestPage::randomStyleFiguresCoverEverySecret() {
  const double start = bulls::TimeOfDay(9, 0, 0);
  SteppingClock clock({start});
  // Copied before the run, because the run moves the generator on and a later copy would play
  // other games.
  const bulls::Engine before = form()->engine;
  Run(1, 2);

  const bulls::StyleMeasurement m = Measured(before, bulls::Style::AtRandom, 2);
  CheckFigures(m, 2);
  // No fixed draws are installed here, so the average is held to a range instead of one number.
  QVERIFY2(m.average > 4.7 && m.average < 5.1, qPrintable(QString::number(m.average)));
  const QStringList expected = QStringList{kTestGreeting} +
                               bulls::ReportOpening(bulls::Style::AtRandom, start) +
                               bulls::ReportClosing(m, start, start, start);
  QCOMPARE(Log(), expected);
}

void TestPage::randomStyleWithFixedDrawsMatchesTheEngine() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  const double start = bulls::TimeOfDay(9, 0, 0);
  const double end = bulls::TimeOfDay(9, 0, 3);
  SteppingClock clock({start, end, end});
  form()->engine.Random.SetDrawSource(FixedDraws());
  Run(1, 2);

  bulls::Engine bare;
  // A second source, not the one given to the window: that one has been advanced by the run, and
  // this engine must start from the same first draw.
  bare.Random.SetDrawSource(FixedDraws());
  const bulls::StyleMeasurement m = Measured(bare, bulls::Style::AtRandom, 2);
  CheckFigures(m, 2);
  const QStringList expected = QStringList{kTestGreeting} +
                               bulls::ReportOpening(bulls::Style::AtRandom, start) +
                               bulls::ReportClosing(m, start, end, end);
  QCOMPARE(Log(), expected);
}

void TestPage::progressIsPaintedWhileTheRunGoesOn() {
  const bulls::TVariantList& all = form()->engine.AllVariants;
  // What the run logs before it plays.
  const qsizetype opening = bulls::ReportOpening(bulls::Style::AtRandom, 0).size();

  PaintRecorder recorder(t.get());
  bulls::RandomGenerator random;
  QString shownAtStart;
  int barAtStart = -1;
  bool started = false;
  // The draw source doubles as a hook into the run: its first call comes from inside the games,
  // when the controls can be read before any progress is painted. It refers to locals of this
  // function, so the engine must not draw once the function has returned.
  form()->engine.Random.SetDrawSource([&](std::int32_t m) {
    if (!started) {
      started = true;
      shownAtStart = t->progressText->text();
      barAtStart = t->progress->value();
      // Input that arrives during a run waits for the run to end.
      QMetaObject::invokeMethod(t->clear, &QAbstractButton::click, Qt::QueuedConnection);
    }
    return random.Draw(m);
  });

  // The second pass starts with the progress still at 100 from the first, which shows that a run
  // does not set it back before playing.
  for (int run = 1; run <= 2; ++run) {
    started = false;
    recorder.seen.clear();
    // This is 1 on both passes, since the click on clear queued during the first run has reduced
    // the log to its greeting by then.
    const qsizetype linesBefore = Log().size();
    // The style and the repeats are set before; only the run itself is watched.
    uitest::ClickIndicator(t->style->Items().at(1));
    // Home puts the slider at 1, so each secret is played once and the secret's place in the list
    // measures the progress.
    uitest::PressKey(t->repeats, Qt::Key_Home);
    recorder.recording = true;
    Click(t->run);
    recorder.recording = false;

    QCOMPARE(shownAtStart, Progress(run == 1 ? 0 : 100));
    QCOMPARE(barAtStart, run == 1 ? 0 : 100);
    for (const QString& widget : {t->progressText->objectName(), t->progress->objectName()}) {
      const QVector<PaintSeen> seen = recorder.Of(widget);
      // Each percentage must reach the screen once as a distinct state, for the text and for the
      // bar separately; a skipped or repeated step changes the size.
      QCOMPARE(seen.size(), 100);
      for (int p = 1; p <= 100; ++p) {
        const PaintSeen& s = seen[p - 1];
        if (widget == t->progressText->objectName()) {
          QCOMPARE(s.text, Progress(p));
        } else {
          QCOMPARE(s.value, p);
        }
        QCOMPARE(s.variantCount, 1);
        // Entries of the list start at 1. The step to 1 is painted after the 50th secret and the
        // step to 100 after the 5000th; secrets beyond that add no record.
        QCOMPARE(s.lastSecret, all[50 * p]);
        // While the games are played the log has grown by the opening lines alone; the closing
        // ones may come only after the last paint recorded here.
        QCOMPARE(s.logLines, linesBefore + opening);
      }
    }
    QCOMPARE(t->progressText->text(), Progress(100));
    QCOMPARE(t->progress->value(), 100);
    QVERIFY(t->progressText->fontMetrics().horizontalAdvance(t->progressText->text()) <=
            t->progressText->width());
    // The click queued during the run runs now.
    QTRY_COMPARE(Log(), QStringList{kTestGreeting});
  }
}

void TestPage::clearLeavesTheGreetingAndTheProgress() {
  // The clock stands still, so that the second run's lines are the first's.
  uitest::FixedClock clock;
  Run(0, 1);
  const QStringList once = Log();
  QVERIFY(once.size() > 1);
  Run(0, 1);
  // mid(1) drops the greeting: a second run appends its own lines below the first report and
  // neither clears the log nor greets again.
  QCOMPARE(Log(), once + once.mid(1));
  Click(t->clear);
  QCOMPARE(Log(), QStringList{kTestGreeting});
  QCOMPARE(t->progressText->text(), Progress(100));
  QCOMPARE(t->progress->value(), 100);
}

void TestPage::runSelectsItsStyleOnTheComputerPage_data() {
  QTest::addColumn<int>("tested");
  QTest::addColumn<int>("before");
  // In each row the two styles differ, so a run that left the other page's choice alone would
  // fail, and each style is the tested one once.
  QTest::newRow("интеллектуально over наугад") << 2 << 1;
  QTest::newRow("по порядку over интеллектуально") << 0 << 2;
  QTest::newRow("наугад over по порядку") << 1 << 0;
}

void TestPage::runSelectsItsStyleOnTheComputerPage() {
  QFETCH(int, tested);
  QFETCH(int, before);
  const uitest::KompControls komp(*form());
  QVERIFY(komp.Complete());
  bulls::RadioGroup* stil = komp.style;
  stil->SetItemIndex(before);
  QCOMPARE(stil->ItemIndex(), before);

  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (QRadioButton* item : stil->Items()) {
    // The spies are attached after the starting choice is made, so they count only what the run
    // causes. They are held by pointer because a QObject cannot be copied or moved into the
    // vector.
    spies.push_back(std::make_unique<QSignalSpy>(item, &QAbstractButton::toggled));
    spies.push_back(std::make_unique<QSignalSpy>(item, &QAbstractButton::clicked));
  }
  QLineEdit* proposal = komp.proposal;
  QPlainTextEdit* kompLog = komp.log;
  const QString proposalBefore = proposal->text();
  const QStringList kompLogBefore = uitest::LogLines(kompLog);

  Run(tested, 1);

  QCOMPARE(stil->ItemIndex(), tested);
  for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
  QCOMPARE(proposal->text(), proposalBefore);
  QCOMPARE(uitest::LogLines(kompLog), kompLogBefore);
  // The state of the last game played, against 9876.
  const bulls::Engine& engine = form()->engine;
  QCOMPARE(engine.Variants[0], 1);
  QCOMPARE(engine.Variants[1], 9876);
  QCOMPARE(engine.CurrentVariant, 9876);
  QVERIFY(engine.KompMoves >= 1);
}

void TestPage::computerGameGoesOnWithWhatTheRunLeft() {
  const uitest::KompControls komp(*form());
  QVERIFY(komp.Complete());
  QWidget* kompPage = t->frame.kompTab;
  QPlainTextEdit* kompLog = komp.log;
  QLineEdit* proposal = komp.proposal;
  t->ChoosePage(kompPage);
  Click(komp.newgame);
  const QString proposalBefore = proposal->text();
  const QStringList logBefore = uitest::LogLines(kompLog);
  // Ties the text on show to the engine's current proposal before the run. The run then replaces
  // CurrentVariant while this text stays as it was.
  QCOMPARE(proposalBefore, Proposal(bulls::NumberText(form()->engine.CurrentVariant)));

  t->ChoosePage(t->frame.benchTab);
  Run(0, 1);
  // Read before the next move is made, because that move adds one: if the run's last game took 7
  // moves, the log must report 8.
  const std::int32_t movesLeft = form()->engine.KompMoves;
  QCOMPARE(proposal->text(), proposalBefore);
  QCOMPARE(uitest::LogLines(kompLog), logBefore);

  // With verification on, 4 bulls against the secret 9876 is accepted only if the proposal in
  // play is the run's last one, 9876; the move count goes on from the run's last game.
  t->ChoosePage(kompPage);
  QVERIFY(komp.check->isChecked());
  uitest::TypeKeys(komp.secret, "9876");
  uitest::TypeKeys(komp.bulls, "4");
  uitest::TypeKeys(komp.cows, "0");
  Click(komp.next);
  // An empty list means the answer passed verification without an error box.
  QCOMPARE(t->boxes.Texts(), QStringList{});
  QCOMPARE(proposal->text(), KompFound("9876"));
  QVERIFY(uitest::LogLines(kompLog).contains(KompMoves(movesLeft + 1)));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below, after the definition.
QTEST_MAIN(TestPage)
#include "tst_testpage.moc"
