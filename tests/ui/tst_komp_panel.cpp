// The page "Угадывает компьютер" before the first game, its layout, and the panel that checks
// the user's counting against the user's own secret.
#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "support/designtexts.h"
#include "support/pages.h"
#include "text/texts.h"

using uitest::Click;
using uitest::ClickIndicator;
using uitest::KompPage;
using uitest::ReplaceText;

namespace {

using namespace testsupport;

// The panel's controls in the order the check box switches them.
QList<QWidget*> PanelControls(const KompPage& p) {
  // The "Ввести" button is left out on purpose: switching the check back on enables everything in
  // this list but leaves that button disabled, so the tests check it separately.
  return {p.panel,         p.secretLabel,       p.secret,      p.compute, p.computedBullsLabel,
          p.computedBulls, p.computedCowsLabel, p.computedCows};
}

// The width the control's own text needs, beside its indicator or inside its frame.
int NeededWidth(QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* label = qobject_cast<QLabel*>(w)) return fm.horizontalAdvance(label->text());
  // A QPushButton is also a QAbstractButton, so it has to be tried before the next cast; otherwise
  // it would be measured by its size hint, not by its text plus a margin of 8 pixels.
  if (auto* push = qobject_cast<QPushButton*>(w)) return fm.horizontalAdvance(push->text()) + 8;
  if (auto* box = qobject_cast<QAbstractButton*>(w)) return box->sizeHint().width();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return fm.horizontalAdvance(group->title()) + 16;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return fm.horizontalAdvance(edit->text()) + 8;
  // The log and other widgets of no listed kind need no width, so the width check passes for them
  // whatever their size.
  return 0;
}

}  // namespace

// Each test builds its own KompPage, so no window state passes from one to the next. The default
// locale and the clock belong to the whole process, which is why init and cleanup set them around
// every test function and every data row.
class KompPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale::c()); }
  void cleanup() { bulls::SetClock({}); }

  void startsBeforeTheFirstGame();
  void textsFitAndControlsStayApart();
  void logWrapsLongLinesWithoutHorizontalScrolling();
  void switchingOffAndOnKeepsEnterDisabled();
  void uncheckingMidGameStopsTheComparison();
  void newGameWithVerificationOffLeavesThePanelOff();
  void computeThenEnterThenStep_data();
  void computeThenEnterThenStep();
  void enterWritesCowsThenBulls();
  void computedFieldsKeepTheirTexts();
};

void KompPanelTest::startsBeforeTheFirstGame() {
  KompPage p;
  QVERIFY(p.Complete());
  QVERIFY(p.Show());

  QCOMPARE(p.proposal->text(), kKompWelcome);
  QVERIFY(p.proposal->isReadOnly());
  QCOMPARE(p.bulls->text(), kBullsAtStart);
  QCOMPARE(p.cows->text(), kCowsAtStart);
  QCOMPARE(p.secret->text(), kSecretAtStart);
  QVERIFY(!p.secret->isReadOnly());
  QCOMPARE(p.computedBulls->text(), kBullsAtStart);
  QCOMPARE(p.computedCows->text(), kCowsAtStart);
  QVERIFY(p.computedBulls->isReadOnly() && p.computedCows->isReadOnly());
  QVERIFY(p.check->isChecked());
  QVERIFY(!p.check->isEnabled());
  QVERIFY(!p.next->isEnabled());
  QVERIFY(!p.compute->isEnabled());
  QVERIFY(!p.enter->isEnabled());
  // The panel itself is enabled, so the disabled state of "Рассчитать" checked above is its own
  // and not inherited from the panel.
  QVERIFY(p.newgame->isEnabled() && p.exit->isEnabled() && p.panel->isEnabled());

  // The selector reads its items in the order shown, "наугад" chosen.
  QCOMPARE(p.style->title(), kStyleGroupTitle);
  QCOMPARE(p.style->Items().size(), 3);
  for (int i = 0; i < 3; ++i) QCOMPARE(p.style->ItemText(i), kStyleNames.at(i));
  QCOMPARE(p.style->ItemIndex(), 1);

  QCOMPARE(p.Log(), QStringList{kKompLogWelcome});
  QVERIFY(p.log->isReadOnly());
  QCOMPARE(p.log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(p.log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(p.log->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  // Typing into the log changes nothing; the disabled buttons do nothing.
  uitest::TypeKeys(p.log, QStringLiteral("abc"));
  Click(p.next);
  Click(p.compute);
  // The log still holds just its welcome line, so neither the typed keys nor the two clicks wrote
  // to it.
  QCOMPARE(p.Log(), QStringList{kKompLogWelcome});
  QVERIFY(p.boxes.boxes.isEmpty());
}

// In the window's font every caption is whole, every control lies inside its group box and no two
// controls cover each other; a proposal and the end texts fit the proposal field.
void KompPanelTest::textsFitAndControlsStayApart() {
  KompPage p;
  QVERIFY(p.Show());
  QWidget* page = p.frame.kompTab;
  QVERIFY(page);

  QList<QWidget*> containers{page};
  // findChildren searches at every depth, so a group box nested in another one becomes a container
  // as well.
  for (QGroupBox* g : page->findChildren<QGroupBox*>()) containers << g;
  for (QWidget* parent : containers) {
    // Only direct children are taken, because their geometry is in the parent's coordinates and
    // can be compared with its rect and with one another.
    const QList<QWidget*> kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : kids) {
      if (w->objectName().isEmpty()) continue;
      const QString name = w->objectName();
      QVERIFY2(parent->rect().contains(w->geometry()), qPrintable(name + " leaves its parent"));
      QVERIFY2(NeededWidth(w) <= w->width(), qPrintable(name + " cuts its text"));
      if (qobject_cast<QLabel*>(w)) {
        QVERIFY2(w->fontMetrics().height() <= w->height(), qPrintable(name + " cuts its text"));
      }
      for (QWidget* other : kids) {
        if (other == w || other->objectName().isEmpty()) continue;
        // Touching edges pass; a single shared pixel fails.
        QVERIFY2(!w->geometry().intersects(other->geometry()),
                 qPrintable(name + " covers " + other->objectName()));
      }
    }
  }
  QVERIFY(page->rect().contains(p.panel->geometry()));
  QVERIFY(p.form.rect().contains(page->mapTo(&p.form, page->rect().bottomRight())));

  const QFontMetrics fm = p.proposal->fontMetrics();
  // The loop above measures only the text shown before the first game, so the longer texts that
  // come later are measured here by hand.
  for (const QString& text : {Proposal("9876"), KompFound("9876"), kKompNoneLeft}) {
    QVERIFY2(fm.horizontalAdvance(text) + 8 <= p.proposal->width(), qPrintable(text));
  }
  QVERIFY(p.secret->fontMetrics().horizontalAdvance(QStringLiteral("9876")) + 8 <=
          p.secret->width());
}

void KompPanelTest::logWrapsLongLinesWithoutHorizontalScrolling() {
  KompPage p;
  QVERIFY(p.StartGame(0));
  // With the check on, the empty secret would have each answer refused, and the list would never
  // run out.
  ClickIndicator(p.check);
  // 0123 and then 4567 with nothing in common leave no number.
  p.Answer(QStringLiteral("0"), QStringLiteral("0"));
  // The first answer leaves the numbers made of the digits 4 to 9, the smallest being 4567. Ruling
  // out 4, 5, 6 and 7 too leaves only 8 and 9, too few for four different digits.
  p.Answer(QStringLiteral("0"), QStringLiteral("0"));
  QCOMPARE(p.proposal->text(), kKompNoneLeft);

  const QTextBlock last = p.log->document()->lastBlock();
  QCOMPARE(last.text(), kKompNoneLeftLine);
  // One block is one log line, and its layout counts the rows it is wrapped into.
  QVERIFY(last.layout()->lineCount() > 1);
  QVERIFY(!p.log->horizontalScrollBar()->isVisible());
  QVERIFY(p.log->verticalScrollBar()->isVisible());
}

void KompPanelTest::switchingOffAndOnKeepsEnterDisabled() {
  uitest::FixedClock clock;
  KompPage p;
  QVERIFY(p.StartGame(0));
  ReplaceText(p.secret, QStringLiteral("0132"));
  Click(p.compute);
  // Only a successful computation enables this button, so there is something to lose when the
  // check goes off.
  QVERIFY(p.enter->isEnabled());
  const QStringList log = p.Log();

  ClickIndicator(p.check);
  QVERIFY(!p.check->isChecked());
  for (QWidget* w : PanelControls(p)) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
  QVERIFY(!p.enter->isEnabled());

  ClickIndicator(p.check);
  QVERIFY(p.check->isChecked());
  for (QWidget* w : PanelControls(p)) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
  // The earlier result is still shown, but it takes a new computation to enable the button again.
  QVERIFY(!p.enter->isEnabled());

  // Only enabled states changed.
  QCOMPARE(p.secret->text(), QStringLiteral("0132"));
  QVERIFY(!p.secret->isReadOnly());
  QCOMPARE(p.computedBulls->text(), QStringLiteral("2"));
  QCOMPARE(p.computedCows->text(), QStringLiteral("2"));
  QCOMPARE(p.Log(), log);
  // Variants[0] holds the number of candidates: 10 * 9 * 8 * 7 = 5040 numbers of four different
  // digits, leading zero included. The full count shows that no answer was applied.
  QCOMPARE(p.form.engine.Variants[0], 5040);
  QVERIFY(p.boxes.boxes.isEmpty());

  // Setting the box from code is no user's switch and runs nothing.
  p.check->setChecked(false);
  // setChecked emits toggled but not clicked, so the box is now clear while the panel stays
  // enabled.
  QVERIFY(p.panel->isEnabled());
}

void KompPanelTest::uncheckingMidGameStopsTheComparison() {
  uitest::FixedClock clock;
  KompPage p;
  QVERIFY(p.StartGame(0));
  ReplaceText(p.secret, QStringLiteral("0132"));
  ClickIndicator(p.check);

  QVERIFY(!p.panel->isEnabled());
  QCOMPARE(p.secret->text(), QStringLiteral("0132"));
  QVERIFY(!p.secret->isReadOnly());

  // 0123 against 0132 is two and two; a wrong count is no longer compared...
  p.Answer(QStringLiteral("0"), QStringLiteral("0"));
  QVERIFY(p.boxes.boxes.isEmpty());
  QCOMPARE(p.form.engine.KompMoves, 1);
  // No digit of 0123 may occur, which leaves 6 * 5 * 4 * 3 = 360 candidates.
  QCOMPARE(p.form.engine.Variants[0], 360);
  // ...but the valid secret is still locked by the accepted step.
  QVERIFY(p.secret->isReadOnly());
}

void KompPanelTest::newGameWithVerificationOffLeavesThePanelOff() {
  KompPage p;
  QVERIFY(p.Show());
  // The check box is disabled until a game has started, so this first game is needed before it can
  // be switched off.
  Click(p.newgame);
  ReplaceText(p.secret, QStringLiteral("0132"));
  ClickIndicator(p.check);

  Click(p.newgame);
  for (QWidget* w : PanelControls(p)) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
  QVERIFY(!p.enter->isEnabled());
  // A new game clears the secret even while its field is disabled.
  QCOMPARE(p.secret->text(), QString());
  QVERIFY(!p.secret->isReadOnly());

  ClickIndicator(p.check);
  QVERIFY(p.compute->isEnabled());
  QVERIFY(!p.enter->isEnabled());
  QVERIFY(p.boxes.boxes.isEmpty());
}

void KompPanelTest::computeThenEnterThenStep_data() {
  QTest::addColumn<QString>("secret");
  QTest::addColumn<QString>("bulls");  // computed, or empty when the secret is refused
  QTest::addColumn<QString>("cows");

  // clang-format off
  QTest::newRow("two and two") << "0132" << "2" << "2";
  QTest::newRow("leading zero, the proposal itself") << "0123" << "4" << "0";
  // Each digit of 0123 occurs, but none in its own place.
  QTest::newRow("all four misplaced") << "3210" << "0" << "4";
  QTest::newRow("nothing in common") << "5784" << "0" << "0";
  QTest::newRow("negative, parts all different") << "-123" << "" << "";
  QTest::newRow("negative with a 0") << "-9870" << "" << "";
  QTest::newRow("empty") << "" << "" << "";
  QTest::newRow("the word left in") << "число" << "" << "";
  QTest::newRow("repeated digit") << "1123" << "" << "";
  QTest::newRow("five digits") << "12345" << "" << "";
  // The largest signed 32-bit value is 2147483647.
  QTest::newRow("beyond 32 bits") << "99999999999" << "" << "";
  // clang-format on
}

// Against the proposal 0123: "Рассчитать" scores the typed secret or refuses it, keeping the last
// computation; "Ввести" copies what is shown; "Далее" then uses or refuses the secret.
void KompPanelTest::computeThenEnterThenStep() {
  QFETCH(QString, secret);
  QFETCH(QString, bulls);
  QFETCH(QString, cows);
  // An empty bulls column marks a row whose secret must be refused.
  const bool valid = !bulls.isEmpty();

  uitest::FixedClock clock;
  KompPage p;
  QVERIFY(p.StartGame(0));
  // A good computation comes first, so that a refused secret has a result of 2 and 2 to leave
  // untouched.
  ReplaceText(p.secret, QStringLiteral("0132"));
  Click(p.compute);
  QCOMPARE(p.computedBulls->text(), QStringLiteral("2"));

  ReplaceText(p.secret, secret);
  Click(p.compute);
  QCOMPARE(p.boxes.Texts(), valid ? QStringList{} : QStringList{kComputeBox});
  QVERIFY(p.boxes.AllAreErrorBoxes());
  QCOMPARE(p.computedBulls->text(), valid ? bulls : QStringLiteral("2"));
  QCOMPARE(p.computedCows->text(), valid ? cows : QStringLiteral("2"));
  QVERIFY(p.enter->isEnabled());
  QVERIFY(!p.secret->isReadOnly());
  // The three lines are those of the new game: its start, the number of candidates and the first
  // question. Computing adds none.
  QCOMPARE(p.Log().size(), 3);

  Click(p.enter);
  QCOMPARE(p.bulls->text(), p.computedBulls->text());
  QCOMPARE(p.cows->text(), p.computedCows->text());
  QCOMPARE(p.form.engine.KompMoves, 0);

  // Drops the box of a refused computation, so that only boxes brought by "Далее" are counted
  // below.
  p.boxes.Reset();
  Click(p.next);
  if (valid) {
    QVERIFY(p.boxes.boxes.isEmpty());
    QCOMPARE(p.form.engine.KompMoves, 1);
    QVERIFY(p.secret->isReadOnly());
  } else {
    // The copied counts 2 and 2 are in range, so the secret is the only thing refused and one box
    // appears.
    QCOMPARE(p.boxes.Texts(), QStringList{kSecretBox});
    QCOMPARE(p.form.engine.KompMoves, 0);
    QVERIFY(!p.secret->isReadOnly());
  }
}

void KompPanelTest::enterWritesCowsThenBulls() {
  KompPage p;
  QVERIFY(p.StartGame(0));
  ReplaceText(p.secret, QStringLiteral("0132"));
  Click(p.compute);

  QStringList written;
  QObject::connect(p.bulls, &QLineEdit::textChanged, [&](const QString& t) { written << "b" + t; });
  QObject::connect(p.cows, &QLineEdit::textChanged, [&](const QString& t) { written << "k" + t; });
  Click(p.enter);
  // textChanged fires only on a real change; the new game left both answer fields empty, so each
  // "2" is reported once.
  QCOMPARE(written, (QStringList{"k2", "b2"}));
  QVERIFY(p.boxes.boxes.isEmpty());
}

// The computed texts stay through new proposals and new games; a new proposal disables "Ввести".
void KompPanelTest::computedFieldsKeepTheirTexts() {
  KompPage p;
  QVERIFY(p.StartGame(0));
  QCOMPARE(p.computedBulls->text(), kBullsAtStart);
  QCOMPARE(p.computedCows->text(), kCowsAtStart);
  ReplaceText(p.secret, QStringLiteral("0132"));
  Click(p.compute);
  Click(p.enter);
  Click(p.next);
  // Two bulls and two cows on 0123 leave the six numbers that swap two of its digits: 0132, 0213,
  // 0321, 1023, 2103 and 3120. The smallest is proposed, and with six left the game goes on
  // although it equals the secret.
  QCOMPARE(p.proposal->text(), Proposal("0132"));
  QVERIFY(!p.enter->isEnabled());
  QCOMPARE(p.computedBulls->text(), QStringLiteral("2"));
  QCOMPARE(p.computedCows->text(), QStringLiteral("2"));

  Click(p.newgame);
  QCOMPARE(p.computedBulls->text(), QStringLiteral("2"));
  QCOMPARE(p.computedCows->text(), QStringLiteral("2"));
}

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT code to be built.
QTEST_MAIN(KompPanelTest)
#include "tst_komp_panel.moc"
