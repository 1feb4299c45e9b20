// The page "Угадывает человек", driven through its widgets with a fixed clock and fixed draws.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTime>
#include <array>
#include <memory>

#include "engine/engine.h"
#include "support/designtexts.h"
#include "support/pages.h"
#include "text/texts.h"

using uitest::Click;
using uitest::FixedClock;

namespace {

using namespace testsupport;

// A clock that moves on by one second each time it is read, to tell one reading from two.
class TickingClock {
 public:
  // The lambda copies next_ before it adds a second, so the first reading gives h:m:s itself and
  // the nth gives n-1 seconds more. It holds `this`, so the object must stay in place for as long
  // as its clock is installed.
  TickingClock(int h, int m, int s) : next_(bulls::TimeOfDay(h, m, s)) {
    bulls::SetClock([this] {
      const double t = next_;
      next_ += bulls::TimeOfDay(0, 0, 1);
      return t;
    });
  }
  // Puts an empty function in place of the lambda, so that no later reading reaches next_ after
  // the object is gone.
  ~TickingClock() { bulls::SetClock({}); }

 private:
  // What the next reading will return, in the unit of bulls::TimeOfDay; the step is built by the
  // same function, so the two always match.
  double next_;
};

}  // namespace

// Qt Test finds the tests among the private slots and pairs each one with the slot of the same
// name ending in _data. It runs init and cleanup around each data row, so a row never sees the
// page another row has played on.
class TestChelPage : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startState_data();
  void startState();
  void startLogAndGroups();
  void illustrationGame_data();
  void illustrationGame();
  void illustrationGiveUp();
  void refusedGuessChangesNothing_data();
  void refusedGuessChangesNothing();
  void acceptedGuessIsLoggedAsFormatted_data();
  void acceptedGuessIsLoggedAsFormatted();
  void winCountsAcceptedGuessesOnly_data();
  void winCountsAcceptedGuessesOnly();
  void elapsedTime_data();
  void elapsedTime();
  void startLineUsesStartTimeAndGiveUpReadsClockTwice();
  void giveUpTwice();
  void newGameFromEveryState_data();
  void newGameFromEveryState();
  void exitClosesTheWindow();
  void drawIsUniform();

 private:
  // The secret of the next new game; the bound of every draw is recorded.
  void DrawNext(bulls::Number secret) { p->DrawSecret(secret); }
  void Guess(const QString& text) { p->Guess(text); }
  QStringList Log() const { return p->Log(); }

  // Lives from init to cleanup. The helpers above and the tests use it without a null check.
  std::unique_ptr<uitest::ChelPage> p;
};

// The locale is set again here for each row because illustrationGame changes the process-wide
// default. It comes before the page is built, so the start texts are made under the same locale
// too.
void TestChelPage::init() {
  // Hours without a leading zero, as the game's own example is written.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
  p = std::make_unique<uitest::ChelPage>();
  // A failed check in init makes Qt Test skip the test body, which is why the tests can go
  // straight to the page's controls.
  QVERIFY(p->Complete());
  QVERIFY(p->Show());
}

void TestChelPage::cleanup() {
  // Without this, the assignment in init would build the new page while the old one was still
  // alive, since the right-hand side is made first.
  p.reset();
}

void TestChelPage::startState_data() {
  // clang-format off
  QTest::addColumn<QString>("control");  // by the fixture's name for it
  // The group box that must be the control's direct parent, again by the fixture's name.
  QTest::addColumn<QString>("group");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("enabled");
  // Compared for line edits alone; in the rows of buttons and labels the value is a filler.
  QTest::addColumn<bool>("readOnly");

  // Before the first game the field can already be edited, but "Далее" in the next row is
  // disabled, so nothing typed there can be submitted.
  QTest::newRow("guess field") << "guess" << "game" << kGuessAtStart << true << false;
  QTest::newRow("Далее") << "next" << "game" << "Далее" << false << false;
  QTest::newRow("bulls") << "bulls" << "game" << kBullsAtStart << true << true;
  QTest::newRow("cows") << "cows" << "game" << kCowsAtStart << true << true;
  QTest::newRow("Новая игра") << "newgame" << "game" << "Новая игра" << true << false;
  QTest::newRow("Выход") << "exit" << "game" << kExitCaption << true << false;
  QTest::newRow("Надоело") << "giveUp" << "giveUpBox" << "Надоело" << false << false;
  QTest::newRow("revealed secret") << "revealed" << "giveUpBox" << "" << true << true;
  QTest::newRow("its label") << "guessLabel" << "game" << kGuessLabel << true << false;
  QTest::newRow("У вас:") << "youHaveLabel" << "game" << "У вас:" << true << false;
  QTest::newRow("bulls label") << "bullsLabel" << "game" << kBullsLabel << true << false;
  QTest::newRow("cows label") << "cowsLabel" << "game" << kCowsLabel << true << false;
  QTest::newRow("revealed label") << "revealedLabel" << "giveUpBox" << kRevealedLabel << true << false;
  // clang-format on
}

void TestChelPage::startState() {
  QFETCH(QString, control);
  QFETCH(QString, group);
  QFETCH(bool, enabled);
  QFETCH(bool, readOnly);
  QFETCH(QString, text);

  // The handlers work through the members; the fixture found each control under its name and
  // holds it to the member of that name (init checks Complete()).
  QWidget* shown = p->Role(control);
  // Must come first: a name the fixture does not know would otherwise be dereferenced below.
  QVERIFY(shown != nullptr);
  QCOMPARE(shown->parentWidget(), p->Role(group));
  // The nesting is exactly two deep: control, group box, tab page.
  QCOMPARE(shown->parentWidget()->parentWidget(), p->frame.chelTab);
  QCOMPARE(shown->isEnabled(), enabled);

  // The three classes do not derive from one another, so at most one cast succeeds and the order
  // of the branches does not matter.
  if (auto* edit = qobject_cast<QLineEdit*>(shown)) {
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->isReadOnly(), readOnly);
  } else if (auto* button = qobject_cast<QPushButton*>(shown)) {
    QCOMPARE(button->text(), text);
  } else if (auto* label = qobject_cast<QLabel*>(shown)) {
    QCOMPARE(label->text(), text);
  } else {
    // Keeps a row for another kind of widget from passing with its text unchecked.
    QFAIL("unexpected kind of control");
  }
}

void TestChelPage::startLogAndGroups() {
  // The welcome text stands only until the first "Новая игра", which replaces the whole log with
  // its start line, as illustrationGame checks.
  QCOMPARE(Log(), kChelWelcome);
  QVERIFY(p->log->isReadOnly());
  QCOMPARE(p->log->parentWidget(), p->logBox);
  QCOMPARE(p->logBox->title(), kLogTitle);
  QCOMPARE(p->game->title(), QStringLiteral("Игра"));
  QCOMPARE(p->giveUpBox->title(), QStringLiteral("Если надоело или слабо"));
  for (QGroupBox* group : {p->game, p->giveUpBox, p->logBox}) {
    QCOMPARE(group->parentWidget(), p->frame.chelTab);
  }
}

void TestChelPage::illustrationGame_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("stamps");  // 14:05:00, 14:05:20, 14:06:01
  // The time from 14:05:00 to 14:06:01, 61 seconds, in the locale's own pattern but without its
  // AM/PM mark: two hour digits in German, unit words in Korean.
  QTest::addColumn<QString>("spent");
  const QString pm = QStringLiteral(" \u0645");  // ar_EG: م
  // clang-format off
  QTest::newRow("cs_CZ, hours without a leading zero")
      << "cs_CZ" << QStringList{"14:05:00", "14:05:20", "14:06:01"} << "0:01:01";
  QTest::newRow("de_DE, two-digit hours")
      << "de_DE" << QStringList{"14:05:00", "14:05:20", "14:06:01"} << "00:01:01";
  QTest::newRow("en_US, a span is no time of day")
      << "en_US" << QStringList{} << "0:01:01";
  QTest::newRow("fa_IR, Latin digits")
      << "fa_IR" << QStringList{"14:05:00", "14:05:20", "14:06:01"} << "0:01:01";
  QTest::newRow("ar_EG, Latin digits")
      << "ar_EG" << QStringList{"2:05:00" + pm, "2:05:20" + pm, "2:06:01" + pm} << "0:01:01";
  QTest::newRow("ko_KR, AM/PM in front")
      << "ko_KR"
      << QStringList{QString::fromUtf8("오후 2시 5분 0초"), QString::fromUtf8("오후 2시 5분 20초"),
                     QString::fromUtf8("오후 2시 6분 1초")}
      << QString::fromUtf8("0시 1분 1초");
  // clang-format on
}

// The short game the page is known by; every count and time reads in Latin digits.
void TestChelPage::illustrationGame() {
  QFETCH(QString, locale);
  QFETCH(QStringList, stamps);
  QFETCH(QString, spent);
  // The page was built under the Czech default set in init. The row passes only if times are
  // formatted with the default in force at the click, not with one kept from construction.
  QLocale::setDefault(QLocale(locale));
  // No stamps in a row: the locale's own (Qt releases write en_US's AM/PM differently; the
  // shared texts' test checks those stamps). The span stays literal.
  if (stamps.isEmpty())
    stamps = {bulls::TimeText(bulls::TimeOfDay(14, 5, 0)),
              bulls::TimeText(bulls::TimeOfDay(14, 5, 20)),
              bulls::TimeText(bulls::TimeOfDay(14, 6, 1))};
  FixedClock clock(14, 5, 0);
  // The draw happens inside the click on "Новая игра", so the secret has to be set before it.
  DrawNext(8301);
  Click(p->newgame);
  // One new game makes one draw, bounded by the number of secrets: four different digits with a
  // leading zero allowed, 10 * 9 * 8 * 7 = 5040.
  QCOMPARE(p->drawBounds, QList<std::int32_t>({5040}));
  QCOMPARE(p->bulls->text(), QString());
  QCOMPARE(p->cows->text(), QString());
  QCOMPARE(p->guess->text(), QString());
  // The comparison is with the whole log, so it also shows that the welcome text is gone.
  QCOMPARE(Log(), QStringList({stamps[0] + kChelStarted}));
  QVERIFY(p->next->isEnabled());
  QVERIFY(p->giveUp->isEnabled());

  clock.Set(14, 5, 20);
  // Against 8301 the 0 stands in its place, one bull; 1 and 8 occur elsewhere, two cows; 2 does
  // not occur at all.
  Guess("1208");
  QCOMPARE(p->bulls->text(), QStringLiteral("1"));
  QCOMPARE(p->cows->text(), QStringLiteral("2"));
  const QStringList afterFirst{stamps[0] + kChelStarted, stamps[1] + ChelGuessed("1208"),
                               ChelCounts("1", "2")};
  QCOMPARE(Log(), afterFirst);

  clock.Set(14, 5, 40);
  // Too small to be a secret even with zeros put in front (0011 repeats digits), so it is answered
  // by a box, while the counts and the log keep the state of the first guess.
  Guess("11");
  QCOMPARE(p->boxes.Texts(), QStringList({kGuessBox}));
  QVERIFY(p->boxes.AllAreErrorBoxes());
  QCOMPARE(p->bulls->text(), QStringLiteral("1"));
  QCOMPARE(p->cows->text(), QStringLiteral("2"));
  QCOMPARE(Log(), afterFirst);

  clock.Set(14, 6, 1);
  Guess("8301");
  // Still the one box from the refused guess; the fixture's list grows over the whole test, and
  // winning opens none.
  QCOMPARE(p->boxes.boxes.size(), 1);
  QCOMPARE(p->bulls->text(), QStringLiteral("4"));
  QCOMPARE(p->cows->text(), QStringLiteral("0"));
  // Two moves, not three, since "11" was refused; the time runs from the new game at 14:05:00, not
  // from the first guess.
  QCOMPARE(Log(), afterFirst + QStringList({stamps[2] + ChelGuessed("8301"), ChelCounts("4", "0"),
                                            ChelWon("8301"), ChelWonIn(2, spent)}));
  QVERIFY(!p->next->isEnabled());
  QVERIFY(!p->giveUp->isEnabled());
  // Winning leaves this field empty; it is giving up that fills it.
  QCOMPARE(p->revealed->text(), QString());
  QCOMPARE(p->guess->text(), QStringLiteral("8301"));
  QCOMPARE(p->drawBounds.size(), 1);
}

void TestChelPage::illustrationGiveUp() {
  FixedClock clock(14, 5, 0);
  DrawNext(8301);
  Click(p->newgame);
  clock.Set(14, 5, 20);
  Guess("1208");
  clock.Set(14, 6, 1);
  Click(p->giveUp);

  QCOMPARE(p->revealed->text(), QStringLiteral("8301"));
  QVERIFY(!p->next->isEnabled());
  // Unlike after a win, the button stays enabled, so it can be pressed again; giveUpTwice covers
  // that.
  QVERIFY(p->giveUp->isEnabled());
  QCOMPARE(p->bulls->text(), QStringLiteral("1"));
  QCOMPARE(p->cows->text(), QStringLiteral("2"));
  QCOMPARE(Log(), QStringList({"14:05:00" + kChelStarted, "14:05:20" + ChelGuessed("1208"),
                               ChelCounts("1", "2"), "14:06:01" + ChelGaveUp("0:01:01")}));
  QVERIFY(p->boxes.boxes.isEmpty());

  // The long line wraps inside the log instead of scrolling sideways.
  QPlainTextEdit* memo = p->log;
  QVERIFY(memo->verticalScrollBar()->isVisible());
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
  // Retried while events are processed, because the text layout may settle only after the click
  // has returned.
  QTRY_VERIFY(memo->document()->lastBlock().layout()->lineCount() > 1);
}

void TestChelPage::refusedGuessChangesNothing_data() {
  // clang-format off
  QTest::addColumn<QString>("typed");
  // Chooses what a refusal has to preserve: counts of 1 and 2 after "1208", or the empty fields of
  // a game just begun.
  QTest::addColumn<bool>("afterAGuess");

  QTest::newRow("empty, right after the new game") << "" << false;
  QTest::newRow("empty") << "" << true;
  QTest::newRow("the initial text") << "Число" << true;
  QTest::newRow("zero") << "0" << true;
  QTest::newRow("too small") << "11" << true;
  // The neighbour of the smallest accepted number: 122 is 0122 with a repeated 2, while 123 is
  // 0123 and passes.
  QTest::newRow("largest too small") << "122" << true;
  QTest::newRow("repeated digit") << "1123" << true;
  QTest::newRow("repeated last digit") << "9877" << true;
  QTest::newRow("five digits") << "12345" << true;
  // Its digits all differ, so the size alone has to refuse it.
  QTest::newRow("above 9998 with different digits") << "10234" << true;
  // 2^32 + 8301: cut to 32 bits it would be the secret itself.
  QTest::newRow("beyond 32 bits") << "4294975597" << true;
  QTest::newRow("digits and letters") << "83a1" << true;
  QTest::newRow("minus alone") << "-" << true;
  // Read as numbers whose parts all differ (-123 gives 0, -1, -2, -3), yet no secret's form.
  QTest::newRow("negative three digits") << "-123" << true;
  QTest::newRow("negative, right after the new game") << "-123" << false;
  QTest::newRow("negative largest") << "-9876" << true;
  QTest::newRow("negative four digits") << "-1234" << true;
  QTest::newRow("negative with a leading zero") << "-0123" << true;
  // clang-format on
}

void TestChelPage::refusedGuessChangesNothing() {
  QFETCH(QString, typed);
  QFETCH(bool, afterAGuess);

  FixedClock clock(14, 5, 0);
  DrawNext(8301);
  Click(p->newgame);
  if (afterAGuess) Guess("1208");
  // Taken after the optional guess, so the comparisons below hold for both kinds of row.
  const QStringList logBefore = Log();
  const QString bullsBefore = p->bulls->text();
  const QString cowsBefore = p->cows->text();

  clock.Set(14, 5, 30);
  Guess(typed);
  QCOMPARE(p->boxes.Texts(), QStringList({kGuessBox}));
  QVERIFY(p->boxes.AllAreErrorBoxes());
  QCOMPARE(Log(), logBefore);
  QCOMPARE(p->bulls->text(), bullsBefore);
  QCOMPARE(p->cows->text(), cowsBefore);
  // A refusal also leaves the typed text in the field as it was.
  QCOMPARE(p->guess->text(), typed);
  QCOMPARE(p->revealed->text(), QString());
  QVERIFY(p->next->isEnabled());
  QVERIFY(p->giveUp->isEnabled());

  // Not counted: the win that follows reports only the accepted guesses.
  Guess("8301");
  QCOMPARE(p->boxes.boxes.size(), 1);
  // With "1208" before it the win is move 2, without it move 1. The clock still stands at
  // 14:05:30, half a minute after the start.
  QCOMPARE(Log().last(), ChelWonIn(afterAGuess ? 2 : 1, "0:00:30"));
}

void TestChelPage::acceptedGuessIsLoggedAsFormatted_data() {
  // clang-format off
  QTest::addColumn<int>("secret");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("bulls");
  QTest::addColumn<QString>("cows");

  // Read as 123 and logged with four digits as 0123. Against 8301 the digits 0, 1 and 3 occur,
  // each in another place: no bulls, three cows.
  QTest::newRow("three digits") << 8301 << "123" << "0123" << "0" << "3";
  QTest::newRow("leading zero") << 8301 << "0123" << "0123" << "0" << "3";
  // The final 3 is in its place, one bull; 0, 1 and 2 are in the secret but elsewhere, three cows.
  QTest::newRow("leading zero, bulls") << 1203 << "0123" << "0123" << "1" << "3";
  // clang-format on
}

void TestChelPage::acceptedGuessIsLoggedAsFormatted() {
  QFETCH(int, secret);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(QString, bulls);
  QFETCH(QString, cows);

  FixedClock clock(14, 5, 0);
  DrawNext(secret);
  Click(p->newgame);
  clock.Set(14, 5, 20);
  Guess(typed);
  QVERIFY(p->boxes.boxes.isEmpty());
  QCOMPARE(p->bulls->text(), bulls);
  QCOMPARE(p->cows->text(), cows);
  // mid(1) drops the start line. The log shows the padded form, while the field, checked next,
  // keeps what was typed.
  QCOMPARE(Log().mid(1), QStringList({"14:05:20" + ChelGuessed(shown), ChelCounts(bulls, cows)}));
  QCOMPARE(p->guess->text(), typed);
  QVERIFY(p->next->isEnabled());
  QVERIFY(p->giveUp->isEnabled());
}

void TestChelPage::winCountsAcceptedGuessesOnly_data() {
  // clang-format off
  QTest::addColumn<int>("secret");
  QTest::addColumn<QStringList>("typed");
  QTest::addColumn<QString>("found");
  QTest::addColumn<int>("moves");

  QTest::newRow("first guess") << 8301 << QStringList{"8301"} << "8301" << 1;
  // "132" is accepted as 0132, so it counts as a move and the win comes on the second.
  QTest::newRow("secret below 1000") << 123 << QStringList{"132", "0123"} << "0123" << 2;
  QTest::newRow("smallest secret typed short") << 123 << QStringList{"123"} << "0123" << 1;
  QTest::newRow("largest secret") << 9876 << QStringList{"9875", "9867", "9876"} << "9876" << 3;
  // "11" and "Число" are refused. "1208" counts both times, as repeating a guess is still a move,
  // which makes three with the winning one.
  QTest::newRow("two refused, three accepted")
      << 8301 << QStringList{"11", "1208", "Число", "1208", "8301"} << "8301" << 3;
  // clang-format on
}

void TestChelPage::winCountsAcceptedGuessesOnly() {
  QFETCH(int, secret);
  QFETCH(QStringList, typed);
  QFETCH(QString, found);
  QFETCH(int, moves);

  FixedClock clock(14, 5, 0);
  DrawNext(secret);
  Click(p->newgame);
  clock.Set(14, 5, 7);
  for (const QString& t : typed) Guess(t);

  const QStringList log = Log();
  // Keeps the start index below from going negative. Only the last four lines are compared,
  // because the number of lines before them depends on the row.
  QVERIFY(log.size() >= 4);
  QCOMPARE(log.mid(log.size() - 4),
           QStringList({"14:05:07" + ChelGuessed(found), ChelCounts("4", "0"), ChelWon(found),
                        ChelWonIn(moves, "0:00:07")}));
  QVERIFY(!p->next->isEnabled());
  QVERIFY(!p->giveUp->isEnabled());
  QCOMPARE(p->revealed->text(), QString());
}

void TestChelPage::elapsedTime_data() {
  // clang-format off
  QTest::addColumn<QTime>("start");
  QTest::addColumn<QTime>("end");
  QTest::addColumn<bool>("win");
  // The closing line of the log. Giving up puts the time of day in front of it; the winning line
  // carries only the span.
  QTest::addColumn<QString>("last");

  const QTime start(14, 5, 0);
  QTest::newRow("win") << start << QTime(14, 6, 1) << true << ChelWonIn(1, "0:01:01");
  QTest::newRow("give up") << start << QTime(14, 6, 1) << false << "14:06:01" + ChelGaveUp("0:01:01");
  // From 13:58:00 to 15:00:05: two minutes to 14:00, one hour to 15:00 and five seconds, 1:02:05.
  QTest::newRow("win over an hour") << QTime(13, 58, 0) << QTime(15, 0, 5) << true
                                    << ChelWonIn(1, "1:02:05");
  // 30 seconds up to midnight and 31 after it make 61. The end is smaller than the start here, so
  // a plain difference would be negative.
  QTest::newRow("win across midnight") << QTime(23, 59, 30) << QTime(0, 0, 31) << true
                                       << ChelWonIn(1, "0:01:01");
  QTest::newRow("give up across midnight") << QTime(23, 59, 30) << QTime(0, 0, 31) << false
                                           << "0:00:31" + ChelGaveUp("0:01:01");
  // clang-format on
}

void TestChelPage::elapsedTime() {
  QFETCH(QTime, start);
  QFETCH(QTime, end);
  QFETCH(bool, win);
  QFETCH(QString, last);

  FixedClock clock(start.hour(), start.minute(), start.second());
  DrawNext(8301);
  Click(p->newgame);
  // One H, without a leading zero, matches the Czech format set in init.
  QCOMPARE(Log(), QStringList({start.toString(QStringLiteral("H:mm:ss")) + kChelStarted}));
  clock.Set(end.hour(), end.minute(), end.second());
  if (win) {
    Guess("8301");
  } else {
    Click(p->giveUp);
  }
  QCOMPARE(Log().last(), last);
}

void TestChelPage::startLineUsesStartTimeAndGiveUpReadsClockTwice() {
  DrawNext(8301);
  // Installed after init has built and shown the page, so the count of readings starts with the
  // first click below.
  TickingClock clock(14, 5, 0);
  Click(p->newgame);  // reads 14:05:00 once
  QCOMPARE(Log(), QStringList({"14:05:00" + kChelStarted}));
  Click(p->giveUp);  // stamp 14:05:01, elapsed up to 14:05:02
  // Two seconds, because the span is measured by a second reading; reusing the stamp's reading
  // would give 0:00:01.
  QCOMPARE(Log().last(), "14:05:01" + ChelGaveUp("0:00:02"));

  DrawNext(8301);
  Click(p->newgame);  // 14:05:03
  Guess("8301");      // stamp 14:05:04, elapsed up to 14:05:05
  // The start stamp of 14:05:03 also shows that the clock was not read between the two games, and
  // that giving up took exactly two readings.
  QCOMPARE(Log(), QStringList({"14:05:03" + kChelStarted, "14:05:04" + ChelGuessed("8301"),
                               ChelCounts("4", "0"), ChelWon("8301"), ChelWonIn(1, "0:00:02")}));
}

void TestChelPage::giveUpTwice() {
  FixedClock clock(14, 5, 0);
  DrawNext(123);
  Click(p->newgame);
  clock.Set(14, 6, 1);
  Click(p->giveUp);
  QCOMPARE(p->revealed->text(), QStringLiteral("0123"));
  clock.Set(14, 7, 30);
  // The second press logs a line of its own, its time again counted from the start of the game:
  // 14:05:00 to 14:07:30 is 0:02:30, not the 0:01:29 since the first press.
  Click(p->giveUp);
  QCOMPARE(p->revealed->text(), QStringLiteral("0123"));
  QCOMPARE(Log(), QStringList({"14:05:00" + kChelStarted, "14:06:01" + ChelGaveUp("0:01:01"),
                               "14:07:30" + ChelGaveUp("0:02:30")}));
  QVERIFY(p->giveUp->isEnabled());
  QVERIFY(!p->next->isEnabled());

  // "Далее" takes no guess until the next game, even the right one.
  p->guess->setText(QStringLiteral("0123"));
  // The button is disabled, so the click has no effect: no line is added to the three in the log,
  // and no box opens.
  Click(p->next);
  QCOMPARE(Log().size(), 3);
  QCOMPARE(p->drawBounds.size(), 1);
  QVERIFY(p->boxes.boxes.isEmpty());
}

void TestChelPage::newGameFromEveryState_data() {
  // clang-format off
  QTest::addColumn<QStringList>("before");  // guesses, or "Надоело" for a press of that button
  QTest::addColumn<int>("nextSecret");

  // The drawn secret may equal the last one; the game must still start afresh.
  QTest::newRow("mid-game, same secret again") << QStringList{"1208", "1234"} << 8301;
  QTest::newRow("mid-game, new secret") << QStringList{"1208"} << 4567;
  QTest::newRow("after a win") << QStringList{"1208", "8301"} << 4567;
  QTest::newRow("after giving up") << QStringList{"1208", "Надоело"} << 4567;
  QTest::newRow("after a refused guess") << QStringList{"1208", "11"} << 4567;
  // clang-format on
}

void TestChelPage::newGameFromEveryState() {
  QFETCH(QStringList, before);
  QFETCH(int, nextSecret);

  FixedClock clock(14, 5, 0);
  DrawNext(8301);
  Click(p->newgame);
  clock.Set(14, 5, 30);
  for (const QString& step : before) {
    // This caption is the one step that is a button press; the other steps are typed as guesses.
    if (step == QStringLiteral("Надоело")) {
      Click(p->giveUp);
    } else {
      Guess(step);
    }
  }

  // Forgets the first game's draw, so the comparison below sees just the one made by the second
  // "Новая игра".
  p->drawBounds.clear();
  DrawNext(nextSecret);
  clock.Set(14, 10, 0);
  Click(p->newgame);
  QCOMPARE(p->drawBounds, QList<std::int32_t>({5040}));
  // Nothing of the earlier game remains in the log, whichever way that game ended.
  QCOMPARE(Log(), QStringList({"14:10:00" + kChelStarted}));
  QCOMPARE(p->revealed->text(), QString());
  QCOMPARE(p->guess->text(), QString());
  QCOMPARE(p->bulls->text(), QString());
  QCOMPARE(p->cows->text(), QString());
  QVERIFY(p->next->isEnabled());
  QVERIFY(p->giveUp->isEnabled());

  // Moves and time count from the new game, against the new secret.
  clock.Set(14, 10, 9);
  const QString secretText = bulls::NumberText(nextSecret);
  Guess(secretText);
  // One move and nine seconds. Had the old start time been kept, the span would be 0:05:09, and
  // the earlier "1208" would raise the number of moves.
  QCOMPARE(Log().mid(1), QStringList({"14:10:09" + ChelGuessed(secretText), ChelCounts("4", "0"),
                                      ChelWon(secretText), ChelWonIn(1, "0:00:09")}));
}

void TestChelPage::exitClosesTheWindow() {
  FixedClock clock(14, 5, 0);
  DrawNext(8301);
  Click(p->newgame);
  const QStringList log = Log();
  QVERIFY(p->form.isVisible());
  Click(p->exit);
  // Retried in case the window closes only once events are processed. Afterwards the log is still
  // read, so closing hides the window but leaves its widgets alive.
  QTRY_VERIFY(!p->form.isVisible());
  QCOMPARE(Log(), log);
  QVERIFY(p->boxes.boxes.isEmpty());
}

void TestChelPage::drawIsUniform() {
  // The real generator, seeded, through the real buttons: every secret comes up, and the first
  // digit, 504 secrets each, shows no bias.
  p->form.engine.Random.SetDrawSource({});
  p->form.engine.Random.Seed(20240517);
  FixedClock clock(14, 5, 0);
  // 20 * 5040 = 100800 games, about 20 for each secret. The chance that a uniform draw misses a
  // given secret is then near e^-20, so finding all of them is a fair demand.
  constexpr int kGames = 20 * bulls::kVariantCount;
  // Indexed by the secret itself; 10000 entries cover any four digits.
  QList<int> seen(10000, 0);
  std::array<int, 10> firstDigit{};
  for (int g = 0; g < kGames; ++g) {
    p->newgame->click();
    // Giving up is how the secret gets onto the page. It leaves "Новая игра" usable, so the loop
    // needs no other step.
    p->giveUp->click();
    const QString shown = p->revealed->text();
    const bulls::Number n = bulls::ReadNumber(shown, -1);
    QVERIFY2(shown.size() == 4 && bulls::NumberIsValid(n), qPrintable(shown));
    ++seen[n];
    // Integer division gives the first digit as shown: 8301 gives 8, and 123, shown as 0123, gives
    // 0. The validity check above has to come before both uses of n as an index.
    ++firstDigit[n / 1000];
  }
  int distinct = 0;
  for (int n = 0; n < 10000; ++n) {
    if (seen[n] > 0) ++distinct;
  }
  QCOMPARE(distinct, bulls::kVariantCount);

  // 100800 / 10 = 10080 games for each first digit, as each digit begins the same number of
  // secrets.
  const double expected = kGames / 10.0;
  double chi2 = 0.0;
  // Each digit adds its squared deviation over the expected count: 10180 games instead of 10080
  // would add 100 * 100 / 10080, about 0.99.
  for (int count : firstDigit) chi2 += (count - expected) * (count - expected) / expected;
  // 27.88 is the 0.1% point of chi-square with 9 degrees of freedom.
  QVERIFY2(chi2 < 27.88, qPrintable(QString::number(chi2)));
}

// Supplies a main() that creates the QApplication the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestChelPage)
#include "tst_chel.moc"
