// A careless user plays the whole game window for thousands of actions drawn from a seeded
// generator: presses on the buttons of the page on screen (clicks, disabled buttons too, or Space,
// Return or the keypad's Enter on the focused one), any text typed into any field, Return and
// Enter in any field, the check box, both style selectors, the slider, page switches, now and then
// a test run with one repeat, and leaving the window by "Выход" or its close box (a new window
// follows). After every action the window is held to what must always hold: the error boxes, the
// focus, the logs, the state of each page and the engine's list.
//
// The seed is fixed, so that the suite plays the same run every time, and printed at the start
// and on failure. BULLS_RANDOM_SEED=<seed> replays a run, BULLS_RANDOM_SEED=fresh draws a new
// seed (the label fresh-seed), BULLS_RANDOM_ACTIONS=<count> sets its length and
// BULLS_RANDOM_TRACE=1 prints every action.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "support/designtexts.h"
#include "support/oracle.h"
#include "support/pages.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "ui/unit1/Unit1.h"
#include "widgets/radiogroup.h"

namespace {

using Number = std::int32_t;

// The rules of the game as this test knows them, apart from the engine, so that the window is
// measured against a second opinion: the number rule and the scoring are the plain oracle's that
// the engine tests keep (tests/support), the rest is said here.
namespace rules {

QString Format(Number n) {
  return n >= 1000 ? QString::number(n) : QStringLiteral("0") + QString::number(n);
}

// A field reads as decimal digits with an optional leading minus, within 32 bits; anything else
// (letters, blanks, a plus sign, too many digits) gives the default.
std::int32_t Read(const QString& text, std::int32_t def) {
  static const QRegularExpression decimal(QRegularExpression::anchoredPattern("-?[0-9]+"));
  if (!decimal.match(text).hasMatch()) return def;
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok);
  if (!ok || value < INT32_MIN || value > INT32_MAX) return def;
  return static_cast<std::int32_t>(value);
}

std::vector<Number> AllNumbers() {
  std::vector<Number> all;
  for (Number n = 0; n <= 9999; ++n) {
    if (oracle::NumberIsValid(n)) all.push_back(n);
  }
  return all;
}

std::vector<Number> Agreeing(const std::vector<Number>& list, Number guess, oracle::Answer answer) {
  std::vector<Number> kept;
  for (Number n : list) {
    if (oracle::CountBullsCows(n, guess) == answer) kept.push_back(n);
  }
  return kept;
}

bool Contains(const std::vector<Number>& list, Number n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

// How many candidates share each of the proposal's digits at its position, summed.
int DigitScore(const std::vector<Number>& list, Number n) {
  std::array<std::array<int, 4>, 10> counts{};
  for (Number c : list) {
    const auto d = oracle::SplitDigits(c);
    for (int p = 0; p < 4; ++p) ++counts[d[p]][p];
  }
  const auto d = oracle::SplitDigits(n);
  int score = 0;
  for (int p = 0; p < 4; ++p) score += counts[d[p]][p];
  return score;
}

// Empty when `proposal` is what style `style` may pick from `list`, else why not.
QString StyleBreach(const std::vector<Number>& list, int style, Number proposal) {
  if (!Contains(list, proposal)) return QStringLiteral("the proposal is no candidate");
  if (style == 0 && proposal != list.front()) {
    return QStringLiteral("\"по порядку\" did not take the smallest candidate");
  }
  if (style == 2) {
    int best = 0;
    for (Number c : list) best = std::max(best, DigitScore(list, c));
    if (DigitScore(list, proposal) != best) {
      return QStringLiteral("\"интеллектуально\" took a candidate of less than the best score");
    }
  }
  return {};
}

}  // namespace rules

// The texts the window shows are the game's own, from designtexts.h.
using namespace testsupport;

// Stand-ins for what varies in a text; Form() makes a pattern of a text that holds them.
const QString kAnyHole = QStringLiteral("\uE001");
const QString kCountHole = QStringLiteral("\uE002");
const QString kDigitHole = QStringLiteral("\uE003");
const QString kNumberHole = QStringLiteral("\uE004");
const QString kTimeHole = QStringLiteral("\uE005");

// The text as a whole-line pattern: its letters as they are, each stand-in as what it stands
// for (a time of day as "HH:mm:ss").
QRegularExpression Form(const QString& text) {
  const std::pair<QString, QString> holes[] = {{kAnyHole, QStringLiteral(".*")},
                                               {kCountHole, QStringLiteral("\\d+")},
                                               {kDigitHole, QStringLiteral("\\d")},
                                               {kNumberHole, QStringLiteral("\\d{4}")},
                                               {kTimeHole, QStringLiteral("\\d{2}:\\d{2}:\\d{2}")}};
  QString pattern;
  QString literal;
  for (const QChar c : text) {
    const auto hole = std::find_if(std::begin(holes), std::end(holes),
                                   [c](const auto& h) { return h.first == c; });
    if (hole == std::end(holes)) {
      literal += c;
      continue;
    }
    pattern += QRegularExpression::escape(literal) + hole->second;
    literal.clear();
  }
  pattern += QRegularExpression::escape(literal);
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QString ProposalText(Number n) {
  return Proposal(rules::Format(n));
}

// Pages by their tab, left to right.
enum Page : int { kKompPage, kChelPage, kTestPage, kHelpPage, kCreatorsPage, kPageCount };
constexpr int kAnyPage = -1;

enum Log : int { kKompLog, kChelLog, kTestLog, kLogCount };

enum class Komp { BeforeFirstGame, Running, Won, Error };
enum class Chel { BeforeFirstGame, Running, Won, GivenUp };

// The states of the computer-guesses page: "Далее", the check box, what the proposal shows.
struct KompRow {
  Komp state;
  bool next;
  bool checkBoxEnabled;
  bool mustBeChecked;
  QRegularExpression proposal;
};
const KompRow kKompStates[] = {
    {Komp::BeforeFirstGame, false, false, true, Form(kKompWelcome)},
    {Komp::Running, true, true, false, Form(Proposal(kNumberHole))},
    {Komp::Won, false, true, false, Form(KompFound(kNumberHole))},
    {Komp::Error, false, true, false, Form(kKompNoneLeft)},
};

// The states of the human-guesses page: "Далее", "Надоело", whether the secret is revealed.
struct ChelRow {
  Chel state;
  bool next;
  bool giveUp;
  bool secretShown;
};
constexpr ChelRow kChelStates[] = {
    {Chel::BeforeFirstGame, false, false, false},
    {Chel::Running, true, true, false},
    {Chel::Won, false, false, false},
    {Chel::GivenUp, false, true, true},
};

// The lines a log may get: a time text followed by one of the stamped texts, or a plain line.
struct LogForms {
  QList<QRegularExpression> stamped;
  QList<QRegularExpression> plain;

  LogForms(const QStringList& stampedTexts, const QStringList& plainLines) {
    for (const QString& text : stampedTexts) stamped << Form(text);
    for (const QString& line : plainLines) plain << Form(line);
  }
  bool Allow(const QString& line, const QString& timeText) const {
    if (line.startsWith(timeText)) {
      const QString rest = line.mid(timeText.size());
      for (const QRegularExpression& re : stamped) {
        if (re.match(rest).hasMatch()) return true;
      }
    }
    for (const QRegularExpression& re : plain) {
      if (re.match(line).hasMatch()) return true;
    }
    return false;
  }
};

// The test log's report lines are the text library's: CheckReport makes them for each run.
const LogForms kForms[kLogCount] = {
    {{kKompStarted, kKompRefused, KompAnswered(kAnyHole, kAnyHole)},
     {kKompLogWelcome, KompCandidates(kCountHole), KompAsks(kNumberHole), KompLeft(kCountHole),
      KompFoundLine(kNumberHole), KompMoves(kCountHole), KompSpent(kTimeHole), kKompMiscounted,
      kKompNoneLeftLine}},
    {{kChelStarted, ChelGuessed(kNumberHole), ChelGaveUp(kTimeHole)},
     {kChelWelcome.at(0), kChelWelcome.at(1), ChelCounts(kDigitHole, kDigitHole),
      ChelWon(kNumberHole), ChelWonIn(kCountHole, kTimeHole)}},
    {{}, {kTestGreeting}},
};

// What each page must show, kept from the actions and from what the page showed.
struct KompModel {
  Komp state = Komp::BeforeFirstGame;
  bool verification = true;
  bool computeEnabled = false;
  bool enterEnabled = false;
  bool secretLocked = false;
  int style = 1;
  QString proposal = kKompWelcome;
  QString bulls = kBullsAtStart;
  QString cows = kCowsAtStart;
  QString secret = kSecretAtStart;
  QString computedBulls = kBullsAtStart;
  QString computedCows = kCowsAtStart;
  // Variants as it must be: empty until the first game or test run.
  std::vector<Number> candidates;
  Number current = 0;
  int moves = 0;
  int startSecond = 0;
  // Every answer accepted since "Новая игра" was checked against the secret, and no test run
  // replaced the list.
  bool everyAnswerChecked = false;
  // The number the user keeps in mind and counts against when not careless.
  Number inMind = 123;
  QStringList log{kKompLogWelcome};
};

struct ChelModel {
  Chel state = Chel::BeforeFirstGame;
  Number secret = 0;
  int moves = 0;
  int startSecond = 0;
  QString guess = kGuessAtStart;
  QString bulls = kBullsAtStart;
  QString cows = kCowsAtStart;
  QStringList log = kChelWelcome;
};

struct TestModel {
  int style = 0;
  bool ran = false;
  QStringList log{kTestGreeting};
};

struct Model {
  int page = kKompPage;
  KompModel komp;
  ChelModel chel;
  TestModel test;
};

// What one action must bring besides the model's new state.
struct Expected {
  QStringList boxes;
  std::array<bool, kLogCount> cleared{};
  // The lines of a test run, as the text library makes them for what the engine played.
  QStringList reported;
  bool newWindow = false;
  // Where the action leaves the focus, when it decides that; a field's text all selected or not.
  QPointer<QWidget> focus;
  bool focusSelectsAll = false;
};

QtMessageHandler previousHandler = nullptr;

// Every box on the offscreen platform warns about size hints; the warning says nothing here.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

// The suite's seed; any other is as good, but a failure must be there again on the next run.
constexpr std::uint64_t kSuiteSeed = 20261226;

std::uint64_t EnvNumber(const char* name, std::uint64_t def) {
  bool ok = false;
  const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : def;
}

}  // namespace

class RandomPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void carelessUserKeepsEveryRuleOfTheWindow();

 private:
  struct Action {
    const char* name;
    int weight;
    int page;  // the page it is done on, or kAnyPage
    void (RandomPlayTest::*run)(Expected&);
  };
  static const Action kActions[];

  // Actions.
  void SwitchPage(Expected& e);
  void LeaveWindow(Expected& e);
  void TypeIntoField(Expected& e);
  void TypeCounts(Expected& e);
  void TypeSecretInMind(Expected& e);
  void KompNext(Expected& e);
  void KompReturnInField(Expected& e);
  void KompNewGame(Expected& e);
  void KompCompute(Expected& e);
  void KompEnter(Expected& e);
  void KompSwitchVerification(Expected& e);
  void KompChooseStyle(Expected& e);
  void ChelNext(Expected& e);
  void ChelReturnInField(Expected& e);
  void ChelNewGame(Expected& e);
  void ChelGiveUp(Expected& e);
  void TestChooseStyle(Expected& e);
  void TestMoveSlider(Expected& e);
  void TestClear(Expected& e);
  void TestRun(Expected& e);

  // Invariants, checked after every action; each stops at its first breach.
  void CheckAll(const std::array<QStringList, kLogCount>& before, const Expected& e);
  void CheckBoxes(const Expected& e);
  void CheckFocus(const Expected& e);
  void CheckLogs(const std::array<QStringList, kLogCount>& before, const Expected& e);
  void CheckFrame();
  void CheckKompPage();
  void CheckChelPage();
  void CheckTestPage();
  void CheckEngine();

  void NewWindow();
  void TakeProposal(const std::vector<Number>& from);
  // What "Далее" and "Рассчитать" bring once pressed, however they were pressed.
  void KompStep(Expected& e);
  void KompComputed(Expected& e);
  void ChelStep(Expected& e);
  // Now and then the user is lucky, or cheats.
  void MaybeTypeTheSecret();
  void CheckReport(const bulls::Engine& before, Expected& e);
  void Type(QLineEdit* field, const QString& text, QString* modelText, bool readOnly);
  // A click mostly; on an enabled button now and then Space, Return or Enter once it has the
  // focus. Remembers where the focus is when the button acts.
  void Press(QAbstractButton* button);
  // Return or Enter in the field, which takes the focus first.
  void PressEnterIn(QLineEdit* field);

  int Uniform(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  // An index drawn with the given weights.
  template <typename Weights>
  int Pick(const Weights& weights);
  QString RandomText(bool count);
  Number AnyNumber() { return all_[static_cast<std::size_t>(Uniform(kAll))]; }

  QPlainTextEdit* Memo(int log) const;
  QString Now() const { return bulls::TimeText(clock_->now); }
  QString Elapsed(int startSecond) const {
    const int span = ((second_ - startSecond) % kDay + kDay) % kDay;
    return bulls::TimeText(bulls::TimeOfDay(0, 0, span));
  }
  void Tick();

  static constexpr int kDay = 24 * 60 * 60;
  static constexpr int kAll = 5040;

  std::vector<Number> all_ = rules::AllNumbers();
  std::mt19937_64 rng_;
  std::unique_ptr<uitest::FixedClock> clock_;
  std::unique_ptr<uitest::BoxCatcher> boxes_;
  std::unique_ptr<TForm1> form_;
  // The window's controls, found again in each new window.
  std::unique_ptr<uitest::WindowControls> controls_;
  Model model_;
  int second_ = 0;  // the clock, in seconds of the day
  QString detail_;
  QString how_;
  // The control that had the focus when the last pressed button acted.
  QPointer<QWidget> pressedFrom_;
  QStringList trail_;
  QMap<QString, int> seen_;
};

// Leaving the window is rare: every other action plays on what the earlier ones built up.
const RandomPlayTest::Action RandomPlayTest::kActions[] = {
    {"switch page", 24, kAnyPage, &RandomPlayTest::SwitchPage},
    {"leave the window", 1, kAnyPage, &RandomPlayTest::LeaveWindow},
    {"type into a field", 24, kKompPage, &RandomPlayTest::TypeIntoField},
    {"count bulls and cows", 60, kKompPage, &RandomPlayTest::TypeCounts},
    {"type the secret in mind", 30, kKompPage, &RandomPlayTest::TypeSecretInMind},
    {"Далее", 60, kKompPage, &RandomPlayTest::KompNext},
    {"Return in a field", 30, kKompPage, &RandomPlayTest::KompReturnInField},
    {"Новая игра", 5, kKompPage, &RandomPlayTest::KompNewGame},
    {"Рассчитать сколько быков и коров", 12, kKompPage, &RandomPlayTest::KompCompute},
    {"Ввести", 12, kKompPage, &RandomPlayTest::KompEnter},
    {"включить проверку", 6, kKompPage, &RandomPlayTest::KompSwitchVerification},
    {"стиль игры", 8, kKompPage, &RandomPlayTest::KompChooseStyle},
    {"type into a field", 48, kChelPage, &RandomPlayTest::TypeIntoField},
    {"Далее", 48, kChelPage, &RandomPlayTest::ChelNext},
    {"Return in a field", 24, kChelPage, &RandomPlayTest::ChelReturnInField},
    {"Новая игра", 6, kChelPage, &RandomPlayTest::ChelNewGame},
    {"Надоело", 5, kChelPage, &RandomPlayTest::ChelGiveUp},
    {"стиль игры", 12, kTestPage, &RandomPlayTest::TestChooseStyle},
    {"move the slider", 16, kTestPage, &RandomPlayTest::TestMoveSlider},
    {"Очистить", 6, kTestPage, &RandomPlayTest::TestClear},
    {"Тест with one repeat", 4, kTestPage, &RandomPlayTest::TestRun},
};

void RandomPlayTest::initTestCase() {
  previousHandler = qInstallMessageHandler(QuietHandler);
  // Time texts as "HH:mm:ss" and "." in the report, whatever the machine's settings.
  QLocale::setDefault(QLocale::c());
  clock_ = std::make_unique<uitest::FixedClock>();
  boxes_ = std::make_unique<uitest::BoxCatcher>();
}

void RandomPlayTest::cleanupTestCase() {
  Form1 = nullptr;
  form_.reset();
  boxes_.reset();
  clock_.reset();
  qInstallMessageHandler(previousHandler);
}

void RandomPlayTest::carelessUserKeepsEveryRuleOfTheWindow() {
  const std::uint64_t seed = qEnvironmentVariable("BULLS_RANDOM_SEED") == u"fresh"
                                 ? std::uint64_t{std::random_device{}()}
                                 : EnvNumber("BULLS_RANDOM_SEED", kSuiteSeed);
  const std::uint64_t actions = EnvNumber("BULLS_RANDOM_ACTIONS", 4000);
  const bool trace = qEnvironmentVariableIsSet("BULLS_RANDOM_TRACE");
  qInfo("seed %llu: replay with BULLS_RANDOM_SEED=%llu", static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(seed));
  rng_.seed(seed);
  // Any time of day to start with, so that some runs play across midnight.
  second_ = Uniform(kDay);

  // The window as it opens is held to the same rules.
  NewWindow();
  Expected opened;
  opened.newWindow = true;
  if (!QTest::currentTestFailed()) CheckAll({}, opened);

  for (std::uint64_t i = 0; i < actions && !QTest::currentTestFailed(); ++i) {
    Tick();
    std::array<int, std::size(kActions)> weights{};
    for (std::size_t a = 0; a < std::size(kActions); ++a) {
      if (kActions[a].page == kAnyPage || kActions[a].page == model_.page) {
        weights[a] = kActions[a].weight;
      }
    }
    const Action& action = kActions[Pick(weights)];
    std::array<QStringList, kLogCount> before;
    for (int log = 0; log < kLogCount; ++log) before[log] = uitest::LogLines(Memo(log));

    detail_.clear();
    how_.clear();
    const QString pageName = controls_->frame.tabs->tabText(model_.page);
    Expected e;
    (this->*action.run)(e);
    const QString step = QStringLiteral("#%1 %2: %3 %4%5")
                             .arg(i)
                             .arg(pageName, QString::fromUtf8(action.name), detail_, how_);
    trail_ << step;
    if (trail_.size() > 20) trail_.removeFirst();
    if (trace) qInfo("%s", qPrintable(step));
    ++seen_[QString::fromUtf8(action.name)];

    if (!QTest::currentTestFailed()) CheckAll(before, e);
  }

  if (QTest::currentTestFailed()) {
    qInfo("seed %llu failed; the last actions were:", static_cast<unsigned long long>(seed));
    for (const QString& step : trail_) qInfo("  %s", qPrintable(step));
    return;
  }
  QStringList summary;
  for (auto it = seen_.cbegin(); it != seen_.cend(); ++it) {
    summary << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
  }
  qInfo("seed %llu played: %s", static_cast<unsigned long long>(seed),
        qPrintable(summary.join(QStringLiteral(", "))));
}

// ---- Helpers

template <typename Weights>
int RandomPlayTest::Pick(const Weights& weights) {
  int total = 0;
  for (int w : weights) total += w;
  int r = Uniform(total);
  int i = 0;
  for (int w : weights) {
    if (r < w) return i;
    r -= w;
    ++i;
  }
  return i - 1;
}

// What a careless user puts into a field; counts are likelier in a count field, numbers in a
// number field.
QString RandomPlayTest::RandomText(bool count) {
  auto digits = [this](int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'0' + Uniform(10));
    return s;
  };
  auto from = [this](const QString& alphabet) {
    QString s;
    for (int i = 1 + Uniform(6); i > 0; --i) s += alphabet[Uniform(int(alphabet.size()))];
    return s;
  };
  struct Kind {
    int inCountField;
    int inNumberField;
    std::function<QString()> make;
  };
  const Kind kinds[] = {
      {3, 3, [] { return QString(); }},
      {30, 3, [&] { return QString::number(Uniform(5)); }},
      {4, 1, [&] { return QStringLiteral("0") + QString::number(Uniform(5)); }},
      {4, 2, [&] { return QString::number(Uniform(10)); }},
      {2, 30,
       [&] {
         const Number n = AnyNumber();
         return Uniform(2) == 0 ? rules::Format(n) : QString::number(n);
       }},
      {3, 6, [&] { return digits(1 + Uniform(6)); }},
      {2, 3, [&] { return digits(10 + Uniform(31)); }},
      {3, 4,
       [&] {
         return Uniform(3) == 0 ? QStringLiteral("-123")
                                : QStringLiteral("-") + digits(1 + Uniform(5));
       }},
      {2, 2, [&] { return from(QStringLiteral("abcdeBKqwz")); }},
      {2, 2, [&] { return from(QStringLiteral("БКбкчисло жёЯ")); }},
      {3, 3, [&] { return from(QStringLiteral("0123456789+-., *")); }},
      {1, 2,
       [&] {
         const QString initial[] = {QStringLiteral("Б"), QStringLiteral("К"),
                                    QStringLiteral("число"), QStringLiteral("Число")};
         return initial[Uniform(4)];
       }},
  };
  std::vector<int> weights;
  for (const Kind& k : kinds) weights.push_back(count ? k.inCountField : k.inNumberField);
  return kinds[Pick(weights)].make();
}

QPlainTextEdit* RandomPlayTest::Memo(int log) const {
  switch (log) {
    case kKompLog:
      return controls_->komp.log;
    case kChelLog:
      return controls_->chel.log;
    default:
      return controls_->bench.log;
  }
}

// The user takes a few seconds between actions, and now and then a break of up to three hours;
// the day wraps at midnight.
void RandomPlayTest::Tick() {
  const int pause = Uniform(200) == 0 ? Uniform(3 * 60 * 60) : Uniform(8);
  second_ = (second_ + pause) % kDay;
  clock_->Set(second_ / 3600, second_ / 60 % 60, second_ % 60);
}

void RandomPlayTest::NewWindow() {
  Form1 = nullptr;
  form_.reset();
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  controls_ = std::make_unique<uitest::WindowControls>(*form_);
  QVERIFY(controls_->Complete());
  // The window's draws follow the run's seed, so that a run replays exactly.
  form_->engine.Random.Seed(rng_());
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  model_ = Model{};
}

// Replaces the field's text as a user does: select all, delete, type a character at a time.
void RandomPlayTest::Type(QLineEdit* field, const QString& text, QString* modelText,
                          bool readOnly) {
  detail_ = field->objectName() + QStringLiteral(" \"") + text + u'"';
  uitest::TypeOver(field, text);
  if (!readOnly) *modelText = text;
}

// The proposal just made must be one that the selected style may make from `from`.
void RandomPlayTest::TakeProposal(const std::vector<Number>& from) {
  KompModel& m = model_.komp;
  const Number proposal = form_->engine.CurrentVariant;
  const QString breach = rules::StyleBreach(from, m.style, proposal);
  QVERIFY2(breach.isEmpty(), qPrintable(breach + QStringLiteral(": ") + rules::Format(proposal)));
  m.current = proposal;
}

void RandomPlayTest::Press(QAbstractButton* button) {
  const int way = button->isEnabled() ? Pick(std::array<int, 4>{6, 1, 1, 1}) : 0;
  if (way == 0) {
    // A button that takes focus from the mouse has it when it acts.
    pressedFrom_ =
        (button->isEnabled() && (button->focusPolicy() & Qt::ClickFocus)) ? button : nullptr;
    if (pressedFrom_ == nullptr) pressedFrom_ = QApplication::focusWidget();
    uitest::Click(button);
    return;
  }
  const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
  const char* const names[] = {" by Space", " by Return", " by keypad Enter"};
  how_ = QString::fromLatin1(names[way - 1]);
  button->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), button);
  pressedFrom_ = button;
  uitest::PressKey(button, keys[way - 1],
                   way == 3 ? Qt::KeypadModifier : Qt::KeyboardModifiers(Qt::NoModifier));
}

void RandomPlayTest::PressEnterIn(QLineEdit* field) {
  const bool keypad = Uniform(2) == 0;
  how_ = QStringLiteral(" in ") + field->objectName() +
         (keypad ? QStringLiteral(" by keypad Enter") : QStringLiteral(" by Return"));
  field->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), field);
  pressedFrom_ = field;
  if (keypad) {
    uitest::PressKey(field, Qt::Key_Enter, Qt::KeypadModifier);
  } else {
    uitest::PressKey(field, Qt::Key_Return);
  }
}

// ---- Actions on any page

void RandomPlayTest::SwitchPage(Expected&) {
  const int page = Pick(std::array<int, kPageCount>{4, 3, 2, 1, 1});
  uitest::ChooseTab(controls_->frame.tabs, controls_->frame.tabs->widget(page));
  model_.page = page;
  detail_ = controls_->frame.tabs->tabText(page);
}

void RandomPlayTest::LeaveWindow(Expected& e) {
  QPushButton* const exits[kPageCount] = {controls_->komp.exit, controls_->chel.exit,
                                          controls_->bench.exit, controls_->frame.helpExit,
                                          controls_->frame.creatorsExit};
  if (Uniform(4) == 0) {
    detail_ = QStringLiteral("by the close box");
    form_->close();
  } else {
    detail_ = QStringLiteral("by \"Выход\"");
    Press(exits[model_.page]);
  }
  QVERIFY2(!form_->isVisible(), "the window stayed open");
  NewWindow();
  e.newWindow = true;
}

void RandomPlayTest::TypeIntoField(Expected&) {
  struct Field {
    QLineEdit* edit;
    QString* text;
    bool readOnly;
    bool count;
  };
  QList<Field> fields;
  if (model_.page == kKompPage) {
    KompModel& m = model_.komp;
    fields = {{controls_->komp.bulls, &m.bulls, false, true},
              {controls_->komp.cows, &m.cows, false, true},
              {controls_->komp.proposal, nullptr, true, false}};
    // The panel's fields cannot be reached while verification is off.
    if (m.verification) {
      fields.append({{controls_->komp.secret, &m.secret, m.secretLocked, false},
                     {controls_->komp.computedBulls, nullptr, true, true},
                     {controls_->komp.computedCows, nullptr, true, true}});
    }
  } else {
    ChelModel& m = model_.chel;
    fields = {{controls_->chel.guess, &m.guess, false, false},
              {controls_->chel.bulls, nullptr, true, true},
              {controls_->chel.cows, nullptr, true, true},
              {controls_->chel.revealed, nullptr, true, false}};
  }
  // Mostly the fields that take text; the read-only ones get a try now and then.
  std::vector<int> weights;
  for (const Field& f : fields) weights.push_back(f.readOnly ? 1 : 4);
  const Field& f = fields[Pick(weights)];
  Type(f.edit, RandomText(f.count), f.text, f.readOnly);
}

// ---- The computer-guesses page

// Mostly the true counts of the proposal against the number in mind; now and then any answer two
// numbers can give, which may be a miscount.
void RandomPlayTest::TypeCounts(Expected&) {
  KompModel& m = model_.komp;
  static const oracle::Answer possible[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1},
                                            {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}};
  const bool honest = Uniform(4) != 0;
  const oracle::Answer s =
      honest ? oracle::CountBullsCows(m.current, m.inMind) : possible[Uniform(14)];
  // A count may come with a leading zero; it still reads as the count.
  auto text = [this](int n) {
    return (Uniform(6) == 0 ? QStringLiteral("0") : QString()) + QString::number(n);
  };
  Type(controls_->komp.bulls, text(s.bulls), &m.bulls, false);
  Type(controls_->komp.cows, text(s.cows), &m.cows, false);
  detail_ = QStringLiteral("\"%1\", \"%2\" for %3 against %4%5")
                .arg(m.bulls, m.cows, rules::Format(m.current), rules::Format(m.inMind),
                     honest ? QString() : QStringLiteral(", careless"));
}

void RandomPlayTest::TypeSecretInMind(Expected&) {
  KompModel& m = model_.komp;
  if (!m.verification) return;  // the field is disabled
  const QString text = Uniform(2) == 0 ? rules::Format(m.inMind) : QString::number(m.inMind);
  Type(controls_->komp.secret, text, &m.secret, m.secretLocked);
}

void RandomPlayTest::KompNext(Expected& e) {
  Press(controls_->komp.next);
  KompStep(e);
}

// Return in an answer field gives the answer, in the secret field computes the counts; in the
// other fields it does nothing.
void RandomPlayTest::KompReturnInField(Expected& e) {
  KompModel& m = model_.komp;
  QList<QLineEdit*> fields{controls_->komp.bulls, controls_->komp.cows, controls_->komp.proposal};
  // The panel's fields cannot take the focus while verification is off.
  if (m.verification) {
    fields << controls_->komp.secret << controls_->komp.computedBulls
           << controls_->komp.computedCows;
  }
  QLineEdit* field = fields[Uniform(int(fields.size()))];
  PressEnterIn(field);
  if (field == controls_->komp.bulls || field == controls_->komp.cows) {
    KompStep(e);
  } else if (field == controls_->komp.secret) {
    KompComputed(e);
  } else {
    e.focus = field;
  }
}

void RandomPlayTest::KompStep(Expected& e) {
  KompModel& m = model_.komp;
  if (m.state != Komp::Running) return;
  // A refusal leaves the focus where it was.
  e.focus = pressedFrom_;

  const int b = rules::Read(m.bulls, 9);
  const int k = rules::Read(m.cows, 9);
  const Number secret = rules::Read(m.secret, 0);
  detail_ = QStringLiteral("\"%1\", \"%2\" on %3, secret \"%4\"%5")
                .arg(m.bulls, m.cows, rules::Format(m.current), m.secret,
                     m.verification ? QStringLiteral(" checked") : QString());
  const bool countsBad = b < 0 || b > 4 || k < 0 || k > 4 || b + k > 4;
  const bool secretBad = m.verification && !oracle::NumberIsValid(secret);
  if (countsBad) e.boxes << kCountsBox;
  if (secretBad) e.boxes << kSecretBox;
  if (countsBad || secretBad) {
    m.log << Now() + kKompRefused;
    return;
  }
  m.log << Now() + KompAnswered(m.bulls, m.cows);
  if (oracle::NumberIsValid(secret)) m.secretLocked = true;
  if (m.verification && !(oracle::CountBullsCows(m.current, secret) == oracle::Answer{b, k})) {
    e.boxes << kMiscountBox;
    m.log << kKompMiscounted;
    return;
  }

  m.everyAnswerChecked = m.everyAnswerChecked && m.verification;
  m.candidates = rules::Agreeing(m.candidates, m.current, {b, k});
  ++m.moves;
  if (m.candidates.size() == 1) {
    const QString found = rules::Format(m.candidates.front());
    m.state = Komp::Won;
    m.proposal = KompFound(found);
    m.log << KompFoundLine(found) << KompMoves(m.moves) << KompSpent(Elapsed(m.startSecond));
    ++seen_[m.everyAnswerChecked
                ? QStringLiteral("(computer found the number, every answer checked)")
                : QStringLiteral("(computer found the number)")];
    e.focus = controls_->komp.newgame;
  } else if (m.candidates.empty()) {
    m.state = Komp::Error;
    m.proposal = kKompNoneLeft;
    m.log << kKompNoneLeftLine;
    ++seen_[QStringLiteral("(computer left with no candidate)")];
    e.focus = controls_->komp.newgame;
  } else {
    m.log << KompLeft(static_cast<qsizetype>(m.candidates.size()));
    TakeProposal(m.candidates);
    m.enterEnabled = false;
    m.proposal = ProposalText(m.current);
    m.log << KompAsks(rules::Format(m.current));
    e.focus = controls_->komp.bulls;
    e.focusSelectsAll = true;
  }
}

void RandomPlayTest::KompNewGame(Expected& e) {
  KompModel& m = model_.komp;
  Press(controls_->komp.newgame);
  e.focus = controls_->komp.bulls;
  m.bulls.clear();
  m.cows.clear();
  m.moves = 0;
  m.candidates = all_;
  TakeProposal(all_);
  m.secret.clear();
  m.secretLocked = false;
  m.proposal = ProposalText(m.current);
  m.state = Komp::Running;
  m.enterEnabled = false;
  if (m.verification) m.computeEnabled = true;
  e.cleared[kKompLog] = true;
  m.log = QStringList{Now() + kKompStarted, KompCandidates(static_cast<qsizetype>(all_.size())),
                      KompAsks(rules::Format(m.current))};
  m.startSecond = second_;
  m.everyAnswerChecked = true;
  m.inMind = AnyNumber();
  detail_ = QStringLiteral("in mind %1").arg(rules::Format(m.inMind));
}

void RandomPlayTest::KompCompute(Expected& e) {
  Press(controls_->komp.compute);
  KompComputed(e);
}

void RandomPlayTest::KompComputed(Expected& e) {
  KompModel& m = model_.komp;
  if (!m.computeEnabled) return;
  e.focus = pressedFrom_;
  detail_ = QStringLiteral("secret \"%1\"").arg(m.secret);
  const Number secret = rules::Read(m.secret, 0);
  if (!oracle::NumberIsValid(secret)) {
    e.boxes << kComputeBox;
    return;
  }
  const oracle::Answer s = oracle::CountBullsCows(m.current, secret);
  m.computedBulls = QString::number(s.bulls);
  m.computedCows = QString::number(s.cows);
  m.enterEnabled = true;
}

void RandomPlayTest::KompEnter(Expected&) {
  KompModel& m = model_.komp;
  Press(controls_->komp.enter);
  if (!m.enterEnabled) return;
  m.cows = m.computedCows;
  m.bulls = m.computedBulls;
}

void RandomPlayTest::KompSwitchVerification(Expected&) {
  KompModel& m = model_.komp;
  // By mouse, or by the space bar once the box has the focus.
  if (Uniform(3) == 0) {
    controls_->komp.check->setFocus();
    uitest::PressKey(controls_->komp.check, Qt::Key_Space);
  } else {
    uitest::ClickIndicator(controls_->komp.check);
  }
  if (m.state == Komp::BeforeFirstGame) return;
  m.verification = !m.verification;
  m.computeEnabled = m.verification;
  if (!m.verification) m.enterEnabled = false;
  detail_ = m.verification ? QStringLiteral("on") : QStringLiteral("off");
}

void RandomPlayTest::KompChooseStyle(Expected&) {
  const int style = Uniform(3);
  uitest::ClickIndicator(controls_->komp.style->Items().at(style));
  model_.komp.style = style;
  detail_ = kStyleNames.at(style);
}

// ---- The human-guesses page

void RandomPlayTest::MaybeTypeTheSecret() {
  ChelModel& m = model_.chel;
  if (m.state == Chel::Running && Uniform(12) == 0) {
    Type(controls_->chel.guess, rules::Format(m.secret), &m.guess, false);
  }
}

void RandomPlayTest::ChelNext(Expected& e) {
  MaybeTypeTheSecret();
  Press(controls_->chel.next);
  ChelStep(e);
}

// Return in the guess field makes the guess; the other fields are read-only and take none.
void RandomPlayTest::ChelReturnInField(Expected& e) {
  QLineEdit* const fields[] = {controls_->chel.guess, controls_->chel.bulls, controls_->chel.cows,
                               controls_->chel.revealed};
  QLineEdit* field = fields[Pick(std::array<int, 4>{6, 1, 1, 1})];
  if (field == controls_->chel.guess) MaybeTypeTheSecret();
  PressEnterIn(field);
  if (field == controls_->chel.guess) {
    ChelStep(e);
  } else {
    e.focus = field;
  }
}

void RandomPlayTest::ChelStep(Expected& e) {
  ChelModel& m = model_.chel;
  if (m.state != Chel::Running) return;
  e.focus = pressedFrom_;
  detail_ = QStringLiteral("\"%1\" against %2").arg(m.guess, rules::Format(m.secret));
  const Number guess = rules::Read(m.guess, 0);
  if (!oracle::NumberIsValid(guess)) {
    e.boxes << kGuessBox;
    return;
  }
  const oracle::Answer s = oracle::CountBullsCows(m.secret, guess);
  m.bulls = QString::number(s.bulls);
  m.cows = QString::number(s.cows);
  m.log << Now() + ChelGuessed(rules::Format(guess))
        << ChelCounts(QString::number(s.bulls), QString::number(s.cows));
  ++m.moves;
  if (s.bulls == 4) {
    m.state = Chel::Won;
    m.log << ChelWon(rules::Format(m.secret)) << ChelWonIn(m.moves, Elapsed(m.startSecond));
    ++seen_[QStringLiteral("(user found the number)")];
    e.focus = controls_->chel.newgame;
  } else {
    e.focus = controls_->chel.guess;
    e.focusSelectsAll = true;
  }
}

void RandomPlayTest::ChelNewGame(Expected& e) {
  ChelModel& m = model_.chel;
  Press(controls_->chel.newgame);
  e.focus = controls_->chel.guess;
  m.moves = 0;
  m.secret = form_->ChelSecret;
  QVERIFY2(rules::Contains(all_, m.secret), qPrintable(rules::Format(m.secret)));
  e.cleared[kChelLog] = true;
  m.log = QStringList{Now() + kChelStarted};
  m.state = Chel::Running;
  m.startSecond = second_;
  m.guess.clear();
  m.bulls.clear();
  m.cows.clear();
}

void RandomPlayTest::ChelGiveUp(Expected& e) {
  ChelModel& m = model_.chel;
  Press(controls_->chel.giveUp);
  if (m.state != Chel::Running && m.state != Chel::GivenUp) return;
  e.focus = controls_->chel.newgame;
  m.state = Chel::GivenUp;
  m.log << Now() + ChelGaveUp(Elapsed(m.startSecond));
}

// ---- The test bench page

void RandomPlayTest::TestChooseStyle(Expected&) {
  const int style = Uniform(3);
  uitest::ClickIndicator(controls_->bench.style->Items().at(style));
  model_.test.style = style;
  detail_ = kStyleNames.at(style);
}

void RandomPlayTest::TestMoveSlider(Expected&) {
  const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                          Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  const int presses = 1 + Uniform(4);
  for (int i = 0; i < presses; ++i) uitest::PressKey(controls_->bench.repeats, keys[Uniform(8)]);
  detail_ = QStringLiteral("to %1").arg(controls_->bench.repeats->value());
}

void RandomPlayTest::TestClear(Expected& e) {
  Press(controls_->bench.clear);
  e.cleared[kTestLog] = true;
  model_.test.log = QStringList{kTestGreeting};
}

void RandomPlayTest::TestRun(Expected& e) {
  TestModel& t = model_.test;
  KompModel& k = model_.komp;
  uitest::PressKey(controls_->bench.repeats, Qt::Key_Home);
  QCOMPARE(controls_->bench.repeats->value(), 1);
  detail_ = kStyleNames.at(t.style);
  // What the run must play: the window's engine as it stands, generator and all.
  const bulls::Engine before = form_->engine;
  Press(controls_->bench.run);

  CheckReport(before, e);
  t.log << e.reported;
  t.ran = true;

  // The run played its own games on the computer's list and left the last one's state.
  QCOMPARE(form_->engine.CurrentVariant, Number{9876});
  QVERIFY(form_->engine.KompMoves >= 1);
  k.style = t.style;
  k.candidates = {9876};
  k.current = 9876;
  k.moves = form_->engine.KompMoves;
  k.everyAnswerChecked = false;
}

// The lines of one run with one repeat are those the text library makes for what a copy of the
// engine plays in the model's style; those figures cover every secret once, and the average
// agrees with them.
void RandomPlayTest::CheckReport(const bulls::Engine& before, Expected& e) {
  bulls::Engine twin = before;
  const auto style = static_cast<bulls::Style>(model_.test.style);
  const bulls::StyleMeasurement m = twin.MeasureStyle(style, 1);
  QVERIFY(!m.refused);
  std::int64_t secrets = 0;
  std::int64_t questions = 0;
  for (int q = 1; q <= kAll; ++q) {
    secrets += m.games_by_questions[q];
    questions += std::int64_t{q} * m.games_by_questions[q];
  }
  QCOMPARE(secrets, std::int64_t{kAll});
  QVERIFY2(std::abs(m.average * kAll - static_cast<double>(questions)) < 1e-6,
           qPrintable(QString::number(m.average)));
  // The clock stands still while the run plays.
  const double now = clock_->now;
  e.reported = bulls::ReportOpening(style, now) + bulls::ReportClosing(m, now, now, now);
}

// ---- Invariants

void RandomPlayTest::CheckAll(const std::array<QStringList, kLogCount>& before, const Expected& e) {
  using Check = std::function<void()>;
  const Check checks[] = {[&] { CheckBoxes(e); },        [&] { CheckFocus(e); },
                          [&] { CheckLogs(before, e); }, [&] { CheckFrame(); },
                          [&] { CheckKompPage(); },      [&] { CheckChelPage(); },
                          [&] { CheckTestPage(); },      [&] { CheckEngine(); }};
  for (const Check& check : checks) {
    if (QTest::currentTestFailed()) return;
    check();
  }
}

// Every box is the game's error box, and the boxes are those the action had to bring.
void RandomPlayTest::CheckBoxes(const Expected& e) {
  for (const uitest::SeenBox& box : boxes_->boxes) {
    QCOMPARE(box.caption, kErrorCaption);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
  }
  QCOMPARE(boxes_->Texts(), e.boxes);
  for (const QString& text : e.boxes) ++seen_[QStringLiteral("(box) ") + text.left(24)];
  boxes_->Reset();
}

// The window is active again once a box has closed, the focus is where the action leaves it, and
// no field but the focused one shows a selection.
void RandomPlayTest::CheckFocus(const Expected& e) {
  QTRY_VERIFY(form_->isActiveWindow());
  QWidget* focus = QApplication::focusWidget();
  if (!e.focus.isNull()) {
    QVERIFY2(focus == e.focus, qPrintable(QStringLiteral("focus on %1, not on %2")
                                              .arg(focus ? focus->objectName() : "(nothing)",
                                                   e.focus->objectName())));
    if (e.focusSelectsAll) {
      auto* field = qobject_cast<QLineEdit*>(focus);
      QVERIFY(field != nullptr);
      QCOMPARE(field->selectedText(), field->text());
    }
  }
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) {
    if (field != focus) {
      QVERIFY2(!field->hasSelectedText(),
               qPrintable(field->objectName() + QStringLiteral(" shows a selection")));
    }
  }
}

// A log only grows at its end or is cleared all at once; each line it gets has one of the
// game's forms; and it reads as the actions wrote it.
void RandomPlayTest::CheckLogs(const std::array<QStringList, kLogCount>& before,
                               const Expected& e) {
  const std::array<const QStringList*, kLogCount> expected{&model_.komp.log, &model_.chel.log,
                                                           &model_.test.log};
  const QString now = Now();
  for (int log = 0; log < kLogCount; ++log) {
    const QStringList after = uitest::LogLines(Memo(log));
    QStringList added = after;
    if (!e.newWindow && !e.cleared[log]) {
      QVERIFY2(after.mid(0, before[log].size()) == before[log],
               qPrintable(Memo(log)->objectName() + QStringLiteral(" changed above its end")));
      added = after.mid(before[log].size());
    }
    for (const QString& line : added) {
      if (log == kTestLog && e.reported.contains(line)) continue;
      QVERIFY2(kForms[log].Allow(line, now),
               qPrintable(Memo(log)->objectName() + QStringLiteral(" got: ") + line));
    }
    QCOMPARE(after, *expected[log]);
  }
}

void RandomPlayTest::CheckFrame() {
  QVERIFY(form_->isVisible());
  QCOMPARE(controls_->frame.tabs->currentIndex(), model_.page);
}

void RandomPlayTest::CheckKompPage() {
  const KompModel& m = model_.komp;
  const KompRow& row = *std::find_if(std::begin(kKompStates), std::end(kKompStates),
                                     [&](const KompRow& r) { return r.state == m.state; });
  QCOMPARE(controls_->komp.next->isEnabled(), row.next);
  QCOMPARE(controls_->komp.check->isEnabled(), row.checkBoxEnabled);
  if (row.mustBeChecked) QVERIFY(controls_->komp.check->isChecked());
  QVERIFY2(row.proposal.match(controls_->komp.proposal->text()).hasMatch(),
           qPrintable(controls_->komp.proposal->text()));
  QCOMPARE(controls_->komp.proposal->text(), m.proposal);

  QCOMPARE(controls_->komp.check->isChecked(), m.verification);
  QCOMPARE(controls_->komp.enter->isEnabled(), m.enterEnabled);
  QCOMPARE(controls_->komp.compute->isEnabled(), m.computeEnabled);
  for (QWidget* w : {static_cast<QWidget*>(controls_->komp.panel),
                     static_cast<QWidget*>(controls_->komp.secretLabel),
                     static_cast<QWidget*>(controls_->komp.secret),
                     static_cast<QWidget*>(controls_->komp.computedBullsLabel),
                     static_cast<QWidget*>(controls_->komp.computedBulls),
                     static_cast<QWidget*>(controls_->komp.computedCowsLabel),
                     static_cast<QWidget*>(controls_->komp.computedCows)}) {
    QVERIFY2(w->isEnabled() == m.verification, qPrintable(w->objectName()));
  }
  QVERIFY(controls_->komp.newgame->isEnabled());
  QVERIFY(controls_->komp.exit->isEnabled());
  QCOMPARE(controls_->komp.style->ItemIndex(), m.style);

  QCOMPARE(controls_->komp.bulls->text(), m.bulls);
  QCOMPARE(controls_->komp.cows->text(), m.cows);
  QCOMPARE(controls_->komp.secret->text(), m.secret);
  QCOMPARE(controls_->komp.computedBulls->text(), m.computedBulls);
  QCOMPARE(controls_->komp.computedCows->text(), m.computedCows);
  QCOMPARE(controls_->komp.secret->isReadOnly(), m.secretLocked);
  QVERIFY(!controls_->komp.bulls->isReadOnly() && !controls_->komp.cows->isReadOnly());
  QVERIFY(controls_->komp.proposal->isReadOnly() && controls_->komp.computedBulls->isReadOnly() &&
          controls_->komp.computedCows->isReadOnly());
}

void RandomPlayTest::CheckChelPage() {
  const ChelModel& m = model_.chel;
  const ChelRow& row = *std::find_if(std::begin(kChelStates), std::end(kChelStates),
                                     [&](const ChelRow& r) { return r.state == m.state; });
  QCOMPARE(controls_->chel.next->isEnabled(), row.next);
  QCOMPARE(controls_->chel.giveUp->isEnabled(), row.giveUp);
  QCOMPARE(controls_->chel.revealed->text(), row.secretShown ? rules::Format(m.secret) : QString());
  QVERIFY(controls_->chel.newgame->isEnabled());
  QVERIFY(controls_->chel.exit->isEnabled());

  QCOMPARE(controls_->chel.guess->text(), m.guess);
  QCOMPARE(controls_->chel.bulls->text(), m.bulls);
  QCOMPARE(controls_->chel.cows->text(), m.cows);
  QVERIFY(!controls_->chel.guess->isReadOnly());
  QVERIFY(controls_->chel.bulls->isReadOnly() && controls_->chel.cows->isReadOnly() &&
          controls_->chel.revealed->isReadOnly());
}

void RandomPlayTest::CheckTestPage() {
  const TestModel& t = model_.test;
  QVERIFY(controls_->bench.run->isEnabled());
  QVERIFY(controls_->bench.clear->isEnabled());
  QVERIFY(controls_->bench.exit->isEnabled());
  const QSlider* slider = controls_->bench.repeats;
  QCOMPARE(slider->minimum(), 1);
  QCOMPARE(slider->maximum(), 10);
  QCOMPARE(controls_->bench.repeatsShown->text(), QString::number(slider->value()));
  QCOMPARE(controls_->bench.style->ItemIndex(), t.style);
  // Before the first run the display is at rest; every run ends at 100%.
  const int percent = t.ran ? 100 : 0;
  QCOMPARE(controls_->bench.progressText->text(), Progress(percent));
  QCOMPARE(controls_->bench.progress->value(), percent);
}

// The list stays ascending and within its bounds and holds exactly the numbers that agree with
// every answer accepted since it was last filled; a secret every answer was checked against is
// among them.
void RandomPlayTest::CheckEngine() {
  const bulls::Engine& engine = form_->engine;
  const KompModel& m = model_.komp;
  QCOMPARE(engine.AllVariants[0], 0);
  QVERIFY2(std::equal(all_.begin(), all_.end(), engine.AllVariants.begin() + 1),
           "AllVariants changed");

  const int count = engine.Variants[0];
  QVERIFY2(count >= 0 && count <= kAll, qPrintable(QString::number(count)));
  for (int i = 1; i <= count; ++i) {
    const Number n = engine.Variants[static_cast<std::size_t>(i)];
    QVERIFY2(n >= 123 && n <= 9876 && oracle::NumberIsValid(n), qPrintable(QString::number(n)));
    if (i > 1) QVERIFY2(engine.Variants[static_cast<std::size_t>(i - 1)] < n, "not ascending");
  }
  const std::vector<Number> variants(engine.Variants.begin() + 1,
                                     engine.Variants.begin() + 1 + count);
  QVERIFY2(variants == m.candidates,
           qPrintable(QStringLiteral("Variants holds %1 numbers, %2 agree with the answers")
                          .arg(count)
                          .arg(m.candidates.size())));
  QCOMPARE(engine.CurrentVariant, m.current);
  QCOMPARE(engine.KompMoves, m.moves);
  if (m.state == Komp::Running) {
    QVERIFY2(rules::Contains(variants, engine.CurrentVariant), "the proposal is no candidate");
  }
  const Number secret = rules::Read(m.secret, 0);
  if (m.everyAnswerChecked && m.secretLocked && rules::Contains(all_, secret)) {
    QVERIFY2(rules::Contains(variants, secret),
             qPrintable(QStringLiteral("the secret %1 was dropped").arg(rules::Format(secret))));
  }

  QCOMPARE(form_->ChelSecret, model_.chel.secret);
  QCOMPARE(form_->ChelMoves, model_.chel.moves);
}

QTEST_MAIN(RandomPlayTest)
#include "tst_random_play.moc"
