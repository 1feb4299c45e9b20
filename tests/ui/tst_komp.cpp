// The computer-guesses game played through its page: proposals, answers, refusals, the log and
// the end of a game.
#include <QLocale>
#include <QtTest>
#include <optional>

#include "support/designtexts.h"
#include "support/localeclock.h"
#include "support/pages.h"
#include "text/texts.h"

using uitest::Click;
using uitest::ClickIndicator;
using uitest::KompPage;
using uitest::ReplaceText;

namespace {

using namespace testsupport;

// Builds the three log lines a new game begins with; only the first carries the time stamp. 5040
// is 10 * 9 * 8 * 7, the count of four-digit strings with no digit repeated, a leading zero
// allowed. Tests append further lines to the result, or rely on its length: index 3 of the log is
// the first line after the start.
QStringList StartLines(const QString& time, const char* number) {
  return {time + kKompStarted, KompCandidates(5040), KompAsks(QString::fromLatin1(number))};
}

}  // namespace

// Drives the page with clicks and typed text, then compares the whole visible state: proposal,
// log, boxes and the engine's counters. Qt Test runs each private slot as a test, feeding it the
// rows of the slot with the same name plus _data. Each test builds its own page, so no game
// carries over from one row to the next.
class KompGameTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row, so a test may change the default locale or the clock
  // without undoing it itself.
  void init() { locale_and_clock.emplace(); }
  // Runs also after a failed check has returned early from the test, so the guard is destroyed in
  // every case.
  void cleanup() { locale_and_clock.reset(); }

  void illustrationGameLineForLine_data();
  void illustrationGameLineForLine();
  void refusedInputChangesNothingButTheLog_data();
  void refusedInputChangesNothingButTheLog();
  void countsThatPassAreEchoedAsTyped_data();
  void countsThatPassAreEchoedAsTyped();
  void miscountAgainstTheSecretIsRefused();
  void answerNoSecretCanGiveEndsInError_data();
  void answerNoSecretCanGiveEndsInError();
  void firstGuessHit_data();
  void firstGuessHit();
  void winByDeductionNamesTheUnproposedNumber();
  void timeSpent_data();
  void timeSpent();
  void styleSwitchedMidGameChangesOnlyTheNextProposal();
  void newGameMidGameStartsAfresh();
  void exitClosesTheWindow();

 private:
  // Optional because the guard has to be built and destroyed once per row, while the test object
  // lives through the whole run.
  std::optional<testsupport::LocaleAndClock> locale_and_clock;
};

void KompGameTest::illustrationGameLineForLine_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("stamps");  // 14:05:09, 14:05:20, 14:05:31
  QTest::addColumn<QString>("spent");
  const QString pm = QStringLiteral(" \u0645");  // ar_EG: م
  // clang-format off
  QTest::newRow("cs_CZ, hours without a leading zero")
      << "cs_CZ" << QStringList{"14:05:09", "14:05:20", "14:05:31"} << "0:00:22";
  QTest::newRow("ru_RU, two-digit hours")
      << "ru_RU" << QStringList{"14:05:09", "14:05:20", "14:05:31"} << "00:00:22";
  // The empty list makes the test compute the stamps itself; the span stays a literal, with no
  // AM/PM mark.
  QTest::newRow("en_US, a span is no time of day")
      << "en_US" << QStringList{} << "0:00:22";
  QTest::newRow("fa_IR, Latin digits")
      << "fa_IR" << QStringList{"14:05:09", "14:05:20", "14:05:31"} << "0:00:22";
  QTest::newRow("ar_EG, Latin digits")
      << "ar_EG" << QStringList{"2:05:09" + pm, "2:05:20" + pm, "2:05:31" + pm} << "0:00:22";
  // clang-format on
}

// The short game the page is known by; every count and time reads in Latin digits.
void KompGameTest::illustrationGameLineForLine() {
  QFETCH(QString, locale);
  QFETCH(QStringList, stamps);
  QFETCH(QString, spent);
  // Has to come before the stamps below are computed, as they are meant to be written in this
  // row's locale.
  QLocale::setDefault(QLocale(locale));
  // No stamps in a row: the locale's own (Qt releases write en_US's AM/PM differently; the
  // shared texts' test checks those stamps). The span stays literal.
  if (stamps.isEmpty())
    stamps = {bulls::TimeText(bulls::TimeOfDay(14, 5, 9)),
              bulls::TimeText(bulls::TimeOfDay(14, 5, 20)),
              bulls::TimeText(bulls::TimeOfDay(14, 5, 31))};
  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.Complete());
  QVERIFY(p.Show());

  // Style 0 proposes the candidates in ascending order, so the whole game is known in advance:
  // 0123 first, then the lowest number that still fits.
  p.SelectStyle(0);
  Click(p.newgame);
  QCOMPARE(p.proposal->text(), Proposal("0123"));
  QCOMPARE(p.proposal->text().at(0), QChar(0x41));  // the Latin A, not the Cyrillic one
  QCOMPARE(p.Log(), StartLines(stamps[0], "0123"));

  // Typed after the new game has started, because starting one clears this field. Against 0123 the
  // secret 0132 has 0 and 1 in place and 2 and 3 swapped: two bulls, two cows.
  ReplaceText(p.secret, QStringLiteral("0132"));
  clock.Set(14, 5, 20);
  p.Answer(QStringLiteral("2"), QStringLiteral("2"));
  QCOMPARE(p.proposal->text(), Proposal("0132"));
  QStringList lines = StartLines(stamps[0], "0123");
  // Two bulls and two cows mean exactly one pair of digits of 0123 changed places. There are 6
  // such pairs, and the lowest resulting number is 0132.
  lines << stamps[1] + KompAnswered("2", "2") << KompLeft(6) << KompAsks("0132");
  QCOMPARE(p.Log(), lines);
  // Once an answer has been accepted the secret can no longer be edited.
  QVERIFY(p.secret->isReadOnly());

  clock.Set(14, 5, 31);
  p.Answer(QStringLiteral("4"), QStringLiteral("0"));
  QCOMPARE(p.proposal->text(), KompFound("0132"));
  // The winning answer is followed by the result, the move count and the span 14:05:31 - 14:05:09
  // = 22 seconds. Only the answer line is stamped.
  lines << stamps[2] + KompAnswered("4", "0") << KompFoundLine("0132") << KompMoves(2)
        << KompSpent(spent);
  QCOMPARE(p.Log(), lines);
  QVERIFY(!p.next->isEnabled());
  QVERIFY(p.boxes.boxes.isEmpty());
  // Proposing in order asks the generator for nothing.
  QCOMPARE(p.drawBounds, QList<std::int32_t>{});
}

// The counts are checked before the secret, and a failure of the first check does not skip the
// second, hence the order in "both". With verification off the secret is not checked, so those
// rows leave it empty and expect the counts box alone.
void KompGameTest::refusedInputChangesNothingButTheLog_data() {
  QTest::addColumn<bool>("verify");
  QTest::addColumn<QString>("secret");
  QTest::addColumn<QString>("bulls");
  QTest::addColumn<QString>("cows");
  QTest::addColumn<QStringList>("expectedBoxes");

  const QStringList both{kCountsBox, kSecretBox};
  const QStringList counts{kCountsBox};
  const QStringList secret{kSecretBox};
  // clang-format off
  QTest::newRow("empty answers and empty secret") << true << "" << "" << "" << both;
  QTest::newRow("both counts and secret wrong") << true << "12" << "3" << "3" << both;
  QTest::newRow("letters in the answer fields") << false << "" << "Б" << "К" << counts;
  // Each count is within 0 to 4, but 2 + 3 = 5 exceeds the four digits there are.
  QTest::newRow("sum of five") << false << "" << "2" << "3" << counts;
  QTest::newRow("negative bulls") << false << "" << "-1" << "0" << counts;
  QTest::newRow("five cows") << false << "" << "0" << "5" << counts;
  // 4294967296 is 2^32; cut to 32 bits it would become 0 and pass as a valid count.
  QTest::newRow("bulls beyond 32 bits") << false << "" << "4294967296" << "0" << counts;
  QTest::newRow("secret still a word") << true << "число" << "1" << "1" << secret;
  QTest::newRow("secret repeats a digit") << true << "1123" << "0" << "0" << secret;
  QTest::newRow("secret of five digits") << true << "10012" << "0" << "0" << secret;
  // Against 0123 each row types the counts its parts would give (-9870: -9, -8, -7, 0): refused all
  // the same.
  QTest::newRow("negative secret") << true << "-9870" << "0" << "1" << secret;
  // Integer division splits -123 into 0, -1, -2, -3. The leading 0 matches that of 0123, so one
  // bull and no cows would agree with it, and only the check of the secret itself can refuse the
  // row.
  QTest::newRow("negative secret, parts all different") << true << "-123" << "1" << "0" << secret;
  // clang-format on
}

// Each refusal shows its boxes in order, then one time-stamped line read after the boxes closed.
void KompGameTest::refusedInputChangesNothingButTheLog() {
  QFETCH(bool, verify);
  QFETCH(QString, secret);
  // This local does not hide the namespace used below: a name in front of :: is looked up among
  // namespaces and types only.
  QFETCH(QString, bulls);
  QFETCH(QString, cows);
  QFETCH(QStringList, expectedBoxes);

  KompPage p;
  QVERIFY(p.Show());
  // The clock moves on while a box is open.
  bulls::SetClock([&p] {
    // Keyed on the boxes caught so far: the game starts at 14:05:20, and any reading after the
    // first box gives 14:05:31.
    return p.boxes.boxes.isEmpty() ? bulls::TimeOfDay(14, 5, 20) : bulls::TimeOfDay(14, 5, 31);
  });
  p.SelectStyle(0);
  Click(p.newgame);
  // Verification is on in a fresh window, so a click is needed only to turn it off. The next line
  // fails if that default ever changes.
  if (!verify) ClickIndicator(p.check);
  QCOMPARE(p.check->isChecked(), verify);
  ReplaceText(p.secret, secret);
  p.Answer(bulls, cows);

  QCOMPARE(p.boxes.Texts(), expectedBoxes);
  QVERIFY(p.boxes.AllAreErrorBoxes());
  // The refused counts are not echoed; a single line stands in for the answer.
  QCOMPARE(p.Log(), StartLines("14:05:20", "0123") << "14:05:31" + kKompRefused);
  QCOMPARE(p.form.engine.KompMoves, 0);
  // Element 0 of Variants holds the number of candidates left; still 5040 means the filter did not
  // run.
  QCOMPARE(p.form.engine.Variants[0], 5040);
  QCOMPARE(p.proposal->text(), Proposal("0123"));
  // The rejected text stays in the fields for the user to correct.
  QCOMPARE(p.bulls->text(), bulls);
  QCOMPARE(p.cows->text(), cows);
  QVERIFY(!p.secret->isReadOnly());
  QVERIFY(p.next->isEnabled());
}

void KompGameTest::countsThatPassAreEchoedAsTyped_data() {
  QTest::addColumn<QString>("bulls");
  QTest::addColumn<QString>("cows");
  QTest::addColumn<QString>("following");

  // clang-format off
  QTest::newRow("four bulls")        << "4"  << "0"  << KompFoundLine("0123");
  // All four digits in wrong places: a set of four has 9 such arrangements.
  QTest::newRow("four cows")         << "0"  << "4"  << KompLeft(9);
  // Only the digits 4 to 9 remain: 6 * 5 * 4 * 3 = 360.
  QTest::newRow("nothing in common") << "0"  << "0"  << KompLeft(360);
  // "01" counts as 1. One of four places keeps its digit and the other three take digits from 4 to
  // 9: 4 * 6 * 5 * 4 = 480.
  QTest::newRow("leading zero")      << "01" << "0"  << KompLeft(480);
  QTest::newRow("two and two")       << "2"  << "02" << KompLeft(6);
  // clang-format on
}

// Without verification, every count from 0 to 4 with a sum up to 4 is taken; the log shows the
// fields' texts, the filter gets their values.
void KompGameTest::countsThatPassAreEchoedAsTyped() {
  QFETCH(QString, bulls);
  QFETCH(QString, cows);
  QFETCH(QString, following);

  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.StartGame(0));
  // With verification off the secret can stay empty and the counts need not agree with anything.
  ClickIndicator(p.check);
  clock.Set(14, 6, 0);
  p.Answer(bulls, cows);

  QVERIFY(p.boxes.boxes.isEmpty());
  const QStringList log = p.Log();
  // Stops the test here if the log is too short, since at() must not be called beyond the end.
  QVERIFY(log.size() > 4);
  // The fields' texts as typed, leading zeros and all.
  QCOMPARE(log.at(3), "14:06:00" + KompAnswered(bulls, cows));
  QCOMPARE(log.at(4), following);
  QCOMPARE(p.form.engine.KompMoves, 1);
  QCOMPARE(p.bulls->text(), bulls);
  QCOMPARE(p.cows->text(), cows);
}

void KompGameTest::miscountAgainstTheSecretIsRefused() {
  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.StartGame(0));
  ReplaceText(p.secret, QStringLiteral("0132"));
  clock.Set(14, 5, 15);
  // The true score of 0123 against 0132 is two bulls and two cows, so one cow is a valid count but
  // a wrong one.
  p.Answer(QStringLiteral("2"), QStringLiteral("1"));

  QCOMPARE(p.boxes.Texts(), QStringList{kMiscountBox});
  QVERIFY(p.boxes.AllAreErrorBoxes());
  QStringList lines = StartLines("14:05:09", "0123");
  // Unlike input refused outright, a miscount is echoed in the log before its own line.
  lines << "14:05:15" + KompAnswered("2", "1") << kKompMiscounted;
  QCOMPARE(p.Log(), lines);
  QCOMPARE(p.form.engine.Variants[0], 5040);
  QCOMPARE(p.form.engine.KompMoves, 0);
  // The proposal is kept as a number, so 0123 reads as 123 without its leading zero.
  QCOMPARE(p.form.engine.CurrentVariant, 123);
  QCOMPARE(p.proposal->text(), Proposal("0123"));
  // The secret is locked by the step before the comparison.
  QVERIFY(p.secret->isReadOnly());

  // The corrected answer goes through.
  p.boxes.Reset();
  clock.Set(14, 5, 25);
  // Only the cows are retyped; the bulls field still holds its 2 and the locked secret its 0132.
  ReplaceText(p.cows, QStringLiteral("2"));
  Click(p.next);
  QVERIFY(p.boxes.boxes.isEmpty());
  lines << "14:05:25" + KompAnswered("2", "2") << KompLeft(6) << KompAsks("0132");
  QCOMPARE(p.Log(), lines);
  // The miscounted attempt is not counted as a move.
  QCOMPARE(p.form.engine.KompMoves, 1);
}

void KompGameTest::answerNoSecretCanGiveEndsInError_data() {
  QTest::addColumn<QStringList>("answers");  // bulls and cows, in turn
  // clang-format off
  QTest::newRow("three bulls and a cow") << QStringList{"3", "1"};
  // The first pair rules out 0 to 3 and brings up 4567, the second rules out 4 to 7. The digits 8
  // and 9 alone cannot fill four places.
  QTest::newRow("answers that contradict") << QStringList{"0", "0", "0", "0"};
  // clang-format on
}

// Without verification an impossible answer empties the list and ends the game until a new one.
void KompGameTest::answerNoSecretCanGiveEndsInError() {
  QFETCH(QStringList, answers);

  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.StartGame(0));
  ClickIndicator(p.check);
  // Takes the list two at a time, bulls then cows; the condition keeps the second index within the
  // list.
  for (qsizetype i = 0; i + 1 < answers.size(); i += 2) p.Answer(answers[i], answers[i + 1]);

  QVERIFY(p.boxes.boxes.isEmpty());
  QCOMPARE(p.proposal->text(), kKompNoneLeft);
  QCOMPARE(p.Log().last(), kKompNoneLeftLine);
  // The answer that empties the list still counts as a move.
  QCOMPARE(p.form.engine.KompMoves, answers.size() / 2);
  QCOMPARE(p.form.engine.Variants[0], 0);
  QVERIFY(!p.next->isEnabled());
  QVERIFY(p.check->isEnabled());

  const QStringList ended = p.Log();
  // The button is disabled, so this click must leave the log as it is.
  Click(p.next);
  QCOMPARE(p.Log(), ended);

  Click(p.newgame);
  QVERIFY(p.next->isEnabled());
  QCOMPARE(p.Log(), StartLines("14:05:09", "0123"));
}

void KompGameTest::firstGuessHit_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QList<std::int32_t>>("draws");
  QTest::addColumn<QString>("number");
  QTest::addColumn<QList<std::int32_t>>("bounds");

  // clang-format off
  QTest::newRow("по порядку") << 0 << QList<std::int32_t>{} << "0123" << QList<std::int32_t>{};
  // Draws count from zero: 5039 out of 5040 picks the last candidate, 9876.
  QTest::newRow("наугад, last of all") << 1 << QList<std::int32_t>{5039} << "9876"
                                       << QList<std::int32_t>{5040};
  // Before any answer all 5040 numbers are equally good, so the draw spans them all, and index 1
  // is the second, 0124.
  QTest::newRow("интеллектуально, all tie") << 2 << QList<std::int32_t>{1} << "0124"
                                            << QList<std::int32_t>{5040};
  // clang-format on
}

void KompGameTest::firstGuessHit() {
  QFETCH(int, style);
  QFETCH(QList<std::int32_t>, draws);
  QFETCH(QString, number);
  QFETCH(QList<std::int32_t>, bounds);

  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  // Queued before the game starts, because the first proposal already uses a draw.
  p.draws = draws;
  QVERIFY(p.StartGame(style));
  QCOMPARE(p.proposal->text(), Proposal(number));
  ReplaceText(p.secret, number);
  clock.Set(14, 5, 16);
  p.Answer(QStringLiteral("4"), QStringLiteral("0"));

  QVERIFY(p.boxes.boxes.isEmpty());
  QCOMPARE(p.proposal->text(), KompFound(number));
  const QStringList expectedTail{"14:05:16" + KompAnswered("4", "0"), KompFoundLine(number),
                                 KompMoves(1), KompSpent("00:00:07")};
  // Skips the three opening lines and compares all the rest, so an extra line would fail too.
  QCOMPARE(p.Log().mid(3), expectedTail);
  QVERIFY(!p.next->isEnabled());
  QCOMPARE(p.drawBounds, bounds);
  QVERIFY(!p.unexpectedDraw);
}

// Secret 0154 in order: 0123 gets two bulls, 0145 two bulls and two cows, and only 0154, never
// proposed, is left.
void KompGameTest::winByDeductionNamesTheUnproposedNumber() {
  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.StartGame(0));
  ReplaceText(p.secret, QStringLiteral("0154"));
  // 0154 shares only 0 and 1 with 0123, both in place. The lowest number with exactly that score
  // is 0145.
  p.Answer(QStringLiteral("2"), QStringLiteral("0"));
  QCOMPARE(p.proposal->text(), Proposal("0145"));
  p.Answer(QStringLiteral("2"), QStringLiteral("2"));

  QVERIFY(p.boxes.boxes.isEmpty());
  QCOMPARE(p.proposal->text(), KompFound("0154"));
  // Only the two answers count as moves, not the number found by elimination. The clock never
  // moved, so the span is zero.
  const QStringList tail{"14:05:09" + KompAnswered("2", "2"), KompFoundLine("0154"), KompMoves(2),
                         KompSpent("00:00:00")};
  QCOMPARE(p.Log().mid(p.Log().size() - 4), tail);
  QCOMPARE(p.form.engine.CurrentVariant, 145);

  // The panel still scores the last proposal, not the number found.
  Click(p.compute);
  // 0145 against 0154 gives 2 and 2; scoring the number found would give 4 and 0.
  QCOMPARE(p.computedBulls->text(), QStringLiteral("2"));
  QCOMPARE(p.computedCows->text(), QStringLiteral("2"));
}

void KompGameTest::timeSpent_data() {
  QTest::addColumn<QTime>("start");
  QTest::addColumn<QTime>("end");
  QTest::addColumn<QString>("spent");
  // clang-format off
  QTest::newRow("within the hour") << QTime(14, 5, 9) << QTime(14, 5, 31) << "00:00:22";
  QTest::newRow("across the hour") << QTime(9, 59, 30) << QTime(11, 0, 5) << "01:00:35";
  // 10 seconds up to midnight and 12 after it; a plain subtraction of the times of day would come
  // out negative.
  QTest::newRow("across midnight") << QTime(23, 59, 50) << QTime(0, 0, 12) << "00:00:22";
  QTest::newRow("long night") << QTime(22, 30, 0) << QTime(1, 15, 0) << "02:45:00";
  // clang-format on
}

// The time spent is the true span, also when the game runs past midnight.
void KompGameTest::timeSpent() {
  QFETCH(QTime, start);
  QFETCH(QTime, end);
  QFETCH(QString, spent);

  uitest::FixedClock clock(start.hour(), start.minute(), start.second());
  KompPage p;
  QVERIFY(p.StartGame(0));
  ClickIndicator(p.check);
  clock.Set(end.hour(), end.minute(), end.second());
  // Four bulls end the game at once, which puts the span in the last log line.
  p.Answer(QStringLiteral("4"), QStringLiteral("0"));
  QCOMPARE(p.Log().last(), KompSpent(spent));
}

// In order 0123 and 4567; then at random (the last of 84), smart (the last of 8 ties) and in
// order again (the first of 2). Each switch leaves the shown proposal and the list alone.
void KompGameTest::styleSwitchedMidGameChangesOnlyTheNextProposal() {
  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.StartGame(0));
  ClickIndicator(p.check);
  p.Answer(QStringLiteral("0"), QStringLiteral("0"));
  QCOMPARE(p.proposal->text(), Proposal("4567"));
  QCOMPARE(p.drawBounds, QList<std::int32_t>{});

  p.draws = {83};
  const QStringList before = p.Log();
  p.SelectStyle(1);
  QCOMPARE(p.style->ItemIndex(), 1);
  QCOMPARE(p.proposal->text(), Proposal("4567"));
  // 360 numbers use only the digits 4 to 9, so the switch has not filtered or rebuilt the list.
  QCOMPARE(p.form.engine.Variants[0], 360);
  QCOMPARE(p.Log(), before);
  p.Answer(QStringLiteral("0"), QStringLiteral("2"));
  // Two cows against 4567 call for 8, 9 and two misplaced digits of 4567: 6 pairs, 7 placements
  // each, 2 orders of 8 and 9, so 6 * 7 * 2 = 84. Draw 83 is the last of them.
  QCOMPARE(p.Log().mid(p.Log().size() - 2), (QStringList{KompLeft(84), KompAsks("9876")}));
  QCOMPARE(p.proposal->text(), Proposal("9876"));
  QCOMPARE(p.drawBounds, QList<std::int32_t>{84});

  p.draws = {7};
  p.SelectStyle(2);
  QCOMPARE(p.proposal->text(), Proposal("9876"));
  p.Answer(QStringLiteral("0"), QStringLiteral("2"));
  // 8 and 9 already account for both cows of 9876, so the other digits are 4 and 5. Two choices
  // for each of the first two places and two orders of the rest leave 8, the last being 8954.
  QCOMPARE(p.Log().at(p.Log().size() - 2), KompLeft(8));
  QCOMPARE(p.proposal->text(), Proposal("8954"));
  QCOMPARE(p.drawBounds, (QList<std::int32_t>{84, 8}));

  p.SelectStyle(0);
  p.Answer(QStringLiteral("0"), QStringLiteral("4"));
  // With all four digits of 8954 misplaced, the list keeps 5489 and 5498.
  QCOMPARE(p.Log().at(p.Log().size() - 2), KompLeft(2));
  QCOMPARE(p.proposal->text(), Proposal("5489"));
  QCOMPARE(p.drawBounds, (QList<std::int32_t>{84, 8}));
  QVERIFY(!p.unexpectedDraw);
  QCOMPARE(p.form.engine.KompMoves, 4);
}

void KompGameTest::newGameMidGameStartsAfresh() {
  uitest::FixedClock clock(14, 5, 9);
  KompPage p;
  QVERIFY(p.StartGame(0));
  ReplaceText(p.secret, QStringLiteral("0132"));
  p.Answer(QStringLiteral("2"), QStringLiteral("2"));
  // The proposal is now 0132, equal to the secret, so the panel shows 4 and 0; the checks after
  // the new game rely on these values.
  Click(p.compute);
  QVERIFY(p.enter->isEnabled());
  QVERIFY(p.secret->isReadOnly());

  clock.Set(15, 0, 0);
  Click(p.newgame);
  QCOMPARE(p.Log(), StartLines("15:00:00", "0123"));
  QCOMPARE(p.form.engine.KompMoves, 0);
  QCOMPARE(p.form.engine.Variants[0], 5040);
  QCOMPARE(p.secret->text(), QString());
  QVERIFY(!p.secret->isReadOnly());
  QVERIFY(!p.enter->isEnabled());
  QCOMPARE(p.bulls->text(), QString());
  QCOMPARE(p.cows->text(), QString());
  // The panel's last computation and the verification switch are left as they were.
  QCOMPARE(p.computedBulls->text(), QStringLiteral("4"));
  QCOMPARE(p.computedCows->text(), QStringLiteral("0"));
  QVERIFY(p.check->isChecked());
  QVERIFY(p.compute->isEnabled());

  // The fresh game starts its own clock.
  ReplaceText(p.secret, QStringLiteral("0123"));
  clock.Set(15, 0, 3);
  p.Answer(QStringLiteral("4"), QStringLiteral("0"));
  // Measured from 15:00:00. Counting from the first game's start at 14:05:09 would give 00:54:54.
  QCOMPARE(p.Log().last(), KompSpent("00:00:03"));
  QCOMPARE(p.Log().at(p.Log().size() - 2), KompMoves(1));
}

void KompGameTest::exitClosesTheWindow() {
  KompPage p;
  QVERIFY(p.Show());
  Click(p.exit);
  QVERIFY(!p.form.isVisible());
  // The window closes without asking for confirmation.
  QVERIFY(p.boxes.boxes.isEmpty());
}

// Supplies main() with the application object the widgets need. The generated .moc is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(KompGameTest)
#include "tst_komp.moc"
