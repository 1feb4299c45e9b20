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

#include "support/uitest.h"
#include "text/texts.h"
#include "ui/unit1/Unit1.h"
#include "widgets/radiogroup.h"

using uitest::Find;

namespace {

const QString kGreeting = QStringLiteral("Тестирует \"отгадываемость\" различными стилями игры");
const QString kRule = QString(95, u'-');

// A clock that gives the listed times one read after another and then stays on the last.
class SteppingClock {
 public:
  explicit SteppingClock(QVector<double> times) : times_(std::move(times)) {
    bulls::SetClock([this] {
      const double t = times_[std::min<qsizetype>(reads_, times_.size() - 1)];
      ++reads_;
      return t;
    });
  }
  ~SteppingClock() { bulls::SetClock({}); }
  SteppingClock(const SteppingClock&) = delete;
  SteppingClock& operator=(const SteppingClock&) = delete;
  int reads() const { return static_cast<int>(reads_); }

 private:
  QVector<double> times_;
  qsizetype reads_ = 0;
};

// A fixed, repeatable sequence of draws, so that a random style plays the same games twice.
bulls::RandomGenerator::DrawSource FixedDraws() {
  auto state = std::make_shared<std::uint32_t>(12345u);
  return [state](std::int32_t m) {
    *state = *state * 1103515245u + 12345u;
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

class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(TForm1* form) : form_(form) {
    form_->StaticText1->installEventFilter(this);
    form_->ProgressBar_test->installEventFilter(this);
  }
  bool recording = false;
  QVector<PaintSeen> seen;

  // The records of one widget, each run of identical records taken once.
  QVector<PaintSeen> Of(const QString& widget) const {
    QVector<PaintSeen> out;
    for (const PaintSeen& p : seen) {
      if (p.widget == widget && (out.isEmpty() || !(out.last() == p))) out << p;
    }
    return out;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (recording && event->type() == QEvent::Paint) {
      seen << PaintSeen{watched->objectName(),
                        form_->StaticText1->text(),
                        form_->ProgressBar_test->value(),
                        form_->engine.Variants[0],
                        form_->engine.Variants[1],
                        form_->Memo_Test->document()->blockCount()};
    }
    return false;
  }

 private:
  TForm1* form_;
};

QStringList ByOrderReport(const QString& start, const QString& end, const QString& elapsed,
                          QChar separator) {
  QStringList lines{kRule, start + QStringLiteral("- начало теста, стиль: по порядку"),
                    end + QStringLiteral("- тест закончен, тест длился: ") + elapsed,
                    QStringLiteral("среднее кол-во вопросов на число: 5") + separator +
                        QStringLiteral("00515873015873")};
  const int figures[10] = {1, 15, 211, 1240, 2108, 1203, 252, 10, 0, 0};
  for (int n = 1; n <= 10; ++n) {
    lines << QStringLiteral("за %1 вопросов угадано: %2 чисел").arg(n).arg(figures[n - 1]);
  }
  lines << kRule;
  return lines;
}

// The figures of the histogram lines of a report, read in the current locale.
QVector<double> HistogramFigures(const QStringList& report) {
  QVector<double> figures;
  const QString prefix = QStringLiteral("за ");
  for (const QString& line : report) {
    if (!line.startsWith(prefix)) continue;
    const qsizetype colon = line.indexOf(u':');
    const QString figure = line.mid(colon + 2).chopped(QStringLiteral(" чисел").size());
    bool ok = false;
    figures << QLocale().toDouble(figure, &ok);
    if (!ok) figures.last() = -1.0;
  }
  return figures;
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
  void tabWalksThePageInItsOrder_data();
  void tabWalksThePageInItsOrder();
  void sliderShowsItsPositionInLabel18_data();
  void sliderShowsItsPositionInLabel18();
  void exitClosesTheWindow();

  void byOrderReportIsTheSameForAnyRepeatCount_data();
  void byOrderReportIsTheSameForAnyRepeatCount();
  void randomStyleFiguresCoverEverySecret();
  void randomStyleWithFixedDrawsMatchesTheEngine();
  void progressIsPaintedWhileTheRunGoesOn();
  void clearLeavesTheGreetingAndTheProgress();
  void runSelectsItsStyleOnTheComputerPage_data();
  void runSelectsItsStyleOnTheComputerPage();
  void computerGameGoesOnWithWhatTheRunLeft();

 private:
  TForm1* form() { return form_.get(); }
  QStringList Log() { return uitest::LogLines(Find<QPlainTextEdit>(form(), "Memo_Test")); }
  void Run(int style, int repeats);

  std::unique_ptr<TForm1> form_;
};

void TestPage::init() {
  QLocale::setDefault(QLocale::c());
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  form_->show();
  form_->game->setCurrentWidget(Find<QWidget>(form(), "TabSheet5"));
  QVERIFY(QTest::qWaitForWindowExposed(form()));
}

void TestPage::cleanup() {
  Form1 = nullptr;
  form_.reset();
  bulls::SetClock({});
  QLocale::setDefault(QLocale::c());
}

void TestPage::Run(int style, int repeats) {
  auto* group = Find<bulls::RadioGroup>(form(), "RadioGroup_Test");
  QTest::mouseClick(group->Items().at(style), Qt::LeftButton);
  Find<QSlider>(form(), "TrackBar_test")->setValue(repeats);
  QTest::mouseClick(Find<QPushButton>(form(), "Button_Test"), Qt::LeftButton);
}

void TestPage::controlsStandWhereTheyBelong_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");
  const QString page = QStringLiteral("TabSheet5");
  const QString box = QStringLiteral("GroupBox1");
  QTest::newRow("Label16") << "Label16" << page << QRect(16, 16, 256, 13);
  QTest::newRow("Memo_Test") << "Memo_Test" << page << QRect(16, 40, 329, 289);
  QTest::newRow("RadioGroup_Test") << "RadioGroup_Test" << page << QRect(360, 35, 129, 97);
  QTest::newRow("Button_Test") << "Button_Test" << page << QRect(385, 148, 75, 25);
  QTest::newRow("Button1") << "Button1" << page << QRect(384, 185, 75, 25);
  QTest::newRow("Button_test_exit") << "Button_test_exit" << page << QRect(385, 220, 75, 25);
  QTest::newRow("GroupBox1") << "GroupBox1" << page << QRect(360, 256, 129, 73);
  QTest::newRow("TrackBar_test") << "TrackBar_test" << box << QRect(8, 28, 94, 32);
  QTest::newRow("Label18") << "Label18" << box << QRect(104, 33, 6, 13);
  QTest::newRow("ProgressBar_test") << "ProgressBar_test" << page << QRect(16, 344, 465, 17);
  QTest::newRow("StaticText1") << "StaticText1" << page << QRect(208, 364, 96, 17);
}

void TestPage::controlsStandWhereTheyBelong() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  auto* w = form()->findChild<QWidget*>(name);
  QVERIFY2(w != nullptr, qPrintable(name));
  QCOMPARE(w->parentWidget()->objectName(), parent);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // Labels size themselves to their text in the window's font; their left and top edges stay.
    QCOMPARE(label->pos(), place.topLeft());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
  } else {
    QCOMPARE(w->geometry(), place);
  }
  QVERIFY(w->isVisible());
}

void TestPage::controlsStartInTheirInitialState() {
  QCOMPARE(Find<QLabel>(form(), "Label16")->text(),
           QStringLiteral("это служебная закладка, читай про неё в справке"));

  auto* memo = Find<QPlainTextEdit>(form(), "Memo_Test");
  QCOMPARE(Log(), QStringList{kGreeting});
  QVERIFY(memo->isReadOnly());
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  auto* group = Find<bulls::RadioGroup>(form(), "RadioGroup_Test");
  QCOMPARE(group->title(), QStringLiteral("стиль игры"));
  QCOMPARE(group->Items().size(), 3);
  QCOMPARE(group->ItemText(0), QStringLiteral("по порядку"));
  QCOMPARE(group->ItemText(1), QStringLiteral("наугад"));
  QCOMPARE(group->ItemText(2), QStringLiteral("интеллектуально"));
  QCOMPARE(group->ItemIndex(), 0);

  const std::pair<const char*, QString> buttons[] = {{"Button_Test", QStringLiteral("Тест")},
                                                     {"Button1", QStringLiteral("Очистить")},
                                                     {"Button_test_exit", QStringLiteral("Выход")}};
  for (const auto& [name, caption] : buttons) {
    auto* b = Find<QPushButton>(form(), name);
    QCOMPARE(b->text(), caption);
    QVERIFY(b->isEnabled());
  }

  QCOMPARE(Find<QGroupBox>(form(), "GroupBox1")->title(), QStringLiteral("повтор опытов"));
  auto* slider = Find<QSlider>(form(), "TrackBar_test");
  QCOMPARE(slider->orientation(), Qt::Horizontal);
  QCOMPARE(slider->minimum(), 1);
  QCOMPARE(slider->maximum(), 10);
  QCOMPARE(slider->value(), 1);
  QCOMPARE(Find<QLabel>(form(), "Label18")->text(), QStringLiteral("1"));

  auto* bar = Find<QProgressBar>(form(), "ProgressBar_test");
  QCOMPARE(bar->minimum(), 0);
  QCOMPARE(bar->maximum(), 100);
  QCOMPARE(bar->value(), 0);
  QCOMPARE(Find<QLabel>(form(), "StaticText1")->text(), QStringLiteral("Тестирование: 0%"));
}

void TestPage::noTextIsCutAtStart() {
  for (const char* name : {"Label16", "Label18", "StaticText1"}) {
    auto* label = Find<QLabel>(form(), name);
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
  }
  for (QRadioButton* item : Find<bulls::RadioGroup>(form(), "RadioGroup_Test")->Items()) {
    QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
    QVERIFY2(item->geometry().bottom() < item->parentWidget()->height(), qPrintable(item->text()));
  }
  for (const char* name : {"RadioGroup_Test", "GroupBox1"}) {
    auto* box = Find<QGroupBox>(form(), name);
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) <= box->width(), name);
  }
  for (const char* name : {"Button_Test", "Button1", "Button_test_exit"}) {
    auto* button = Find<QPushButton>(form(), name);
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8, name);
  }
}

void TestPage::tabWalksThePageInItsOrder_data() {
  QTest::addColumn<int>("chosen");
  QTest::newRow("first style chosen") << 0;
  QTest::newRow("last style chosen") << 2;
}

void TestPage::tabWalksThePageInItsOrder() {
  QFETCH(int, chosen);
  Find<bulls::RadioGroup>(form(), "RadioGroup_Test")->SetItemIndex(chosen);
  form()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form()));
  auto* first = Find<QPushButton>(form(), "Button_Test");
  first->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), first);
  QStringList walked{first->objectName()};
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  // The radio group is one stop, entered at its chosen item.
  const QStringList expected{
      "Button_Test",      "Memo_Test",     QStringLiteral("RadioGroup_Test_item%1").arg(chosen),
      "Button_test_exit", "TrackBar_test", "Button1"};
  QCOMPARE(walked, expected);
}

void TestPage::sliderShowsItsPositionInLabel18_data() {
  QTest::addColumn<QVector<int>>("keys");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("caption");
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
  auto* slider = Find<QSlider>(form(), "TrackBar_test");
  auto* label = Find<QLabel>(form(), "Label18");
  for (int key : keys) QTest::keyClick(slider, static_cast<Qt::Key>(key));
  QCOMPARE(slider->value(), position);
  QCOMPARE(label->text(), caption);
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
}

void TestPage::exitClosesTheWindow() {
  QTest::mouseClick(Find<QPushButton>(form(), "Button_test_exit"), Qt::LeftButton);
  QVERIFY(!form()->isVisible());
}

void TestPage::byOrderReportIsTheSameForAnyRepeatCount_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<int>("repeats");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QStringList>("times");  // start 14:05:09, end 14:05:20, 12 seconds long
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const QStringList hh{"14:05:09", "14:05:20", "00:00:12"};
  const QStringList h{"14:05:09", "14:05:20", "0:00:12"};
  const QString pm = QStringLiteral(" \u0645");  // ar_EG: م
  const QChar arabic(0x066B);                    // the Arabic decimal separator
  QTest::newRow("C locale, 1 repeat") << QLocale::c() << 1 << QChar(u'.') << hh;
  QTest::newRow("C locale, 2 repeats") << QLocale::c() << 2 << QChar(u'.') << hh;
  QTest::newRow("ru_RU, 1 repeat") << russian << 1 << QChar(u',') << hh;
  QTest::newRow("ru_RU, 2 repeats") << russian << 2 << QChar(u',') << hh;
  // Latin digits wherever the locale has its own.
  QTest::newRow("fa_IR, 2 repeats") << QLocale(QStringLiteral("fa_IR")) << 2 << arabic << h;
  QTest::newRow("ar_EG, 1 repeat") << QLocale(QStringLiteral("ar_EG")) << 1 << arabic
                                   << QStringList{"2:05:09" + pm, "2:05:20" + pm, "0:00:12"};
}

void TestPage::byOrderReportIsTheSameForAnyRepeatCount() {
  QFETCH(QLocale, locale);
  QFETCH(int, repeats);
  QFETCH(QChar, separator);
  QFETCH(QStringList, times);
  QLocale::setDefault(locale);
  // Start, the end line's stamp, then the reading for the duration.
  SteppingClock clock(
      {bulls::TimeOfDay(14, 5, 9), bulls::TimeOfDay(14, 5, 20), bulls::TimeOfDay(14, 5, 21)});
  Run(0, repeats);
  QCOMPARE(clock.reads(), 3);
  const QStringList expected =
      QStringList{kGreeting} + ByOrderReport(times[0], times[1], times[2], separator);
  QCOMPARE(Log(), expected);
  QCOMPARE(Find<QLabel>(form(), "StaticText1")->text(), QStringLiteral("Тестирование: 100%"));
  QCOMPARE(Find<QLabel>(form(), "Label18")->text(), QString::number(repeats));
}

void TestPage::randomStyleFiguresCoverEverySecret() {
  Run(1, 2);
  const QStringList log = Log();
  QCOMPARE(log.at(1), kRule);
  QCOMPARE(log.last(), kRule);
  // Ten lines for 1 to 10 questions, and one more only if some game took longer.
  const QVector<double> figures = HistogramFigures(log);
  QVERIFY2(figures.size() == 10 || figures.size() == 11, qPrintable(log.join(u'\n')));
  QCOMPARE(log.size(), 1 + 5 + figures.size());
  double sum = 0;
  for (double f : figures) {
    QVERIFY2(f >= 0 && f * 2 == std::floor(f * 2), qPrintable(QString::number(f)));
    sum += f;
  }
  QCOMPARE(sum, 5040.0);
  const QString averagePrefix = QStringLiteral("среднее кол-во вопросов на число: ");
  QVERIFY(log.at(4).startsWith(averagePrefix));
  bool ok = false;
  const double average = log.at(4).mid(averagePrefix.size()).toDouble(&ok);
  QVERIFY(ok);
  QVERIFY2(average > 4.7 && average < 5.1, qPrintable(log.at(4)));
}

void TestPage::randomStyleWithFixedDrawsMatchesTheEngine() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  const double start = bulls::TimeOfDay(9, 0, 0);
  const double end = bulls::TimeOfDay(9, 0, 3);
  SteppingClock clock({start, end, end});
  form()->engine.Random.SetDrawSource(FixedDraws());
  Run(1, 2);

  bulls::Engine bare;
  bare.BuildAllVariants();
  bare.Random.SetDrawSource(FixedDraws());
  const bulls::StyleMeasurement m = bare.MeasureStyle(bulls::Style::AtRandom, 2);
  const QStringList expected = QStringList{kGreeting} +
                               bulls::ReportOpening(bulls::Style::AtRandom, start) +
                               bulls::ReportClosing(m, start, end, end);
  QCOMPARE(Log(), expected);
}

void TestPage::progressIsPaintedWhileTheRunGoesOn() {
  auto* text = Find<QLabel>(form(), "StaticText1");
  auto* bar = Find<QProgressBar>(form(), "ProgressBar_test");
  auto* clear = Find<QPushButton>(form(), "Button1");
  const bulls::TVariantList& all = form()->engine.AllVariants;

  PaintRecorder recorder(form());
  bulls::RandomGenerator random;
  QString shownAtStart;
  int barAtStart = -1;
  bool started = false;
  form()->engine.Random.SetDrawSource([&](std::int32_t m) {
    if (!started) {
      started = true;
      shownAtStart = text->text();
      barAtStart = bar->value();
      // Input that arrives during a run waits for the run to end.
      QMetaObject::invokeMethod(clear, &QAbstractButton::click, Qt::QueuedConnection);
    }
    return random.Draw(m);
  });

  for (int run = 1; run <= 2; ++run) {
    started = false;
    recorder.seen.clear();
    const qsizetype linesBefore = Log().size();
    recorder.recording = true;
    Run(1, 1);
    recorder.recording = false;

    QCOMPARE(shownAtStart,
             run == 1 ? QStringLiteral("Тестирование: 0%") : QStringLiteral("Тестирование: 100%"));
    QCOMPARE(barAtStart, run == 1 ? 0 : 100);
    for (const QString& widget :
         {QStringLiteral("StaticText1"), QStringLiteral("ProgressBar_test")}) {
      const QVector<PaintSeen> seen = recorder.Of(widget);
      QCOMPARE(seen.size(), 100);
      for (int p = 1; p <= 100; ++p) {
        const PaintSeen& s = seen[p - 1];
        if (widget == QStringLiteral("StaticText1")) {
          QCOMPARE(s.text, QStringLiteral("Тестирование: %1%").arg(p));
        } else {
          QCOMPARE(s.value, p);
        }
        QCOMPARE(s.variantCount, 1);
        QCOMPARE(s.lastSecret, all[50 * p]);
        QCOMPARE(s.logLines, linesBefore + 2);
      }
    }
    QCOMPARE(text->text(), QStringLiteral("Тестирование: 100%"));
    QCOMPARE(bar->value(), 100);
    QVERIFY(text->fontMetrics().horizontalAdvance(text->text()) <= text->width());
    // The click queued during the run runs now.
    QTRY_COMPARE(Log(), QStringList{kGreeting});
  }
}

void TestPage::clearLeavesTheGreetingAndTheProgress() {
  Run(0, 1);
  Run(0, 1);
  QCOMPARE(Log().size(), 1 + 2 * 15);
  QTest::mouseClick(Find<QPushButton>(form(), "Button1"), Qt::LeftButton);
  QCOMPARE(Log(), QStringList{kGreeting});
  QCOMPARE(Find<QLabel>(form(), "StaticText1")->text(), QStringLiteral("Тестирование: 100%"));
  QCOMPARE(Find<QProgressBar>(form(), "ProgressBar_test")->value(), 100);
}

void TestPage::runSelectsItsStyleOnTheComputerPage_data() {
  QTest::addColumn<int>("tested");
  QTest::addColumn<int>("before");
  QTest::newRow("интеллектуально over наугад") << 2 << 1;
  QTest::newRow("по порядку over интеллектуально") << 0 << 2;
  QTest::newRow("наугад over по порядку") << 1 << 0;
}

void TestPage::runSelectsItsStyleOnTheComputerPage() {
  QFETCH(int, tested);
  QFETCH(int, before);
  auto* stil = Find<bulls::RadioGroup>(form(), "RadioGroup_stil");
  QVERIFY(stil != nullptr);
  stil->SetItemIndex(before);
  QCOMPARE(stil->ItemIndex(), before);

  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (QRadioButton* item : stil->Items()) {
    spies.push_back(std::make_unique<QSignalSpy>(item, &QAbstractButton::toggled));
    spies.push_back(std::make_unique<QSignalSpy>(item, &QAbstractButton::clicked));
  }
  auto* proposal = Find<QLineEdit>(form(), "Edit_komp_variant");
  auto* kompLog = Find<QPlainTextEdit>(form(), "Memo_komp_hod");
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
  auto* kompLog = Find<QPlainTextEdit>(form(), "Memo_komp_hod");
  auto* proposal = Find<QLineEdit>(form(), "Edit_komp_variant");
  form()->game->setCurrentWidget(Find<QWidget>(form(), "TabSheet1"));
  QTest::mouseClick(Find<QPushButton>(form(), "Button_komp_newgame"), Qt::LeftButton);
  const QString proposalBefore = proposal->text();
  const QStringList logBefore = uitest::LogLines(kompLog);
  QVERIFY(proposalBefore.startsWith(QStringLiteral("A может вы загадали число ")));

  form()->game->setCurrentWidget(Find<QWidget>(form(), "TabSheet5"));
  Run(0, 1);
  const std::int32_t movesLeft = form()->engine.KompMoves;
  QCOMPARE(proposal->text(), proposalBefore);
  QCOMPARE(uitest::LogLines(kompLog), logBefore);

  // With verification on, 4 bulls against the secret 9876 is accepted only if the proposal in
  // play is the run's last one, 9876; the move count goes on from the run's last game.
  form()->game->setCurrentWidget(Find<QWidget>(form(), "TabSheet1"));
  QVERIFY(Find<QCheckBox>(form(), "CheckBox_proverka")->isChecked());
  uitest::BoxCatcher boxes;
  QTest::keyClicks(Find<QLineEdit>(form(), "Edit_komp_prov_chislo"), "9876");
  QTest::keyClicks(Find<QLineEdit>(form(), "Edit_komp_game_b"), "4");
  QTest::keyClicks(Find<QLineEdit>(form(), "Edit_komp_game_k"), "0");
  QTest::mouseClick(Find<QPushButton>(form(), "Button_komp_nextshag"), Qt::LeftButton);
  QCOMPARE(boxes.Texts(), QStringList{});
  QCOMPARE(proposal->text(), QStringLiteral("Число угадано! Это 9876"));
  const QStringList log = uitest::LogLines(kompLog);
  QVERIFY(log.contains(QStringLiteral("угадано за %1 ходов").arg(movesLeft + 1)));
}

QTEST_MAIN(TestPage)
#include "tst_testpage.moc"
