/*
 * Gives GUI tests a game window to drive, with the engine's random draws replaced by a queue the
 * test fills. Each page class ties the shared window to one tab: its controls are looked up by
 * role from the form's members, and its constructor sets `page`, which Show() later brings to the
 * front. The helpers then act through those controls by clicks and key presses, so a window has to
 * be shown before they are used; StartGame() sees to that itself. DrawSecret() has to come before
 * the action that draws.
 */
#include "support/pages.h"

#include <QTest>

namespace uitest {

// The draw source captures `this` and works on the members `draws`, `drawBounds` and
// `unexpectedDraw`, so it is valid only as long as this object is. With Draws::kReal the engine
// keeps its own source and these three stay untouched.
GameWindow::GameWindow(Draws kind) {
  if (kind == Draws::kReal) return;
  form.engine.Random.SetDrawSource([this](std::int32_t m) {
    // Recorded before the queue is looked at, so a draw nobody queued shows up here too.
    drawBounds << m;
    if (draws.isEmpty()) {
      unexpectedDraw = true;
      // 0 lies within the range of every draw with m of at least 1, so the game can go on and the
      // test finds the flag afterwards.
      return 0;
    }
    return draws.takeFirst();
  });
}

GameWindow::~GameWindow() = default;

bool GameWindow::Show() {
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  if (page != nullptr) ChoosePage(page);
  // Confirms that the tab really changed; with no page set, whichever tab is current will do.
  return frame.tabs->currentWidget() == page || page == nullptr;
}

bool GameWindow::ShowActive() {
  if (!Show()) return false;
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}

// Queues the draw that picks `secret`. Draws count from 0 and the cells of AllVariants from 1, so
// 123 in cell 1 queues 0. An unknown number fails the test and queues nothing.
void GameWindow::DrawSecret(bulls::Number secret) {
  std::int32_t index = -1;
  for (std::int32_t i = 1; i <= bulls::kVariantCount; ++i) {
    if (form.engine.AllVariants[i] == secret) index = i - 1;
  }
  QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 is not among AllVariants").arg(secret)));
  draws << index;
}

// The control found under the name of the window's member `name`, checked against the member.
#define UITEST_CONTROL(role, window, name) role = Check((window).name, &(window), #name, #role)

FrameControls::FrameControls(TForm1& form) {
  // Expands to tabs = Check((form).game, &(form), "game", "tabs").
  UITEST_CONTROL(tabs, form, game);
  UITEST_CONTROL(kompTab, form, TabSheet1);
  UITEST_CONTROL(chelTab, form, TabSheet2);
  UITEST_CONTROL(benchTab, form, TabSheet5);
  UITEST_CONTROL(helpTab, form, TabSheet3);
  UITEST_CONTROL(creatorsTab, form, TabSheet4);
  UITEST_CONTROL(help, form, Memo_spravka);
  UITEST_CONTROL(helpExit, form, Button_spravkaexit);
  UITEST_CONTROL(link, form, Label14);
  UITEST_CONTROL(creatorsExit, form, Button_sozdexit);
}

KompControls::KompControls(TForm1& form) {
  UITEST_CONTROL(game, form, komp_game);
  UITEST_CONTROL(proposal, form, Edit_komp_variant);
  UITEST_CONTROL(answerLabel, form, Label1);
  UITEST_CONTROL(bullsLabel, form, Label2);
  UITEST_CONTROL(bulls, form, Edit_komp_game_b);
  UITEST_CONTROL(cowsLabel, form, Label3);
  UITEST_CONTROL(cows, form, Edit_komp_game_k);
  UITEST_CONTROL(next, form, Button_komp_nextshag);
  UITEST_CONTROL(check, form, CheckBox_proverka);
  UITEST_CONTROL(newgame, form, Button_komp_newgame);
  UITEST_CONTROL(style, form, RadioGroup_stil);
  UITEST_CONTROL(exit, form, Button_komp_exit);
  UITEST_CONTROL(panel, form, komp_proverka);
  UITEST_CONTROL(secretLabel, form, Label4);
  UITEST_CONTROL(secret, form, Edit_komp_prov_chislo);
  UITEST_CONTROL(compute, form, Button_komp_prov_start);
  UITEST_CONTROL(computedBullsLabel, form, Label5);
  UITEST_CONTROL(computedBulls, form, Edit_komp_prov_b);
  UITEST_CONTROL(computedCowsLabel, form, Label6);
  UITEST_CONTROL(computedCows, form, Edit_komp_prov_k);
  UITEST_CONTROL(enter, form, Button_komp_prov_vvesti);
  UITEST_CONTROL(logBox, form, komp_hod);
  UITEST_CONTROL(log, form, Memo_komp_hod);
}

ChelControls::ChelControls(TForm1& form) {
  UITEST_CONTROL(game, form, chel_game);
  UITEST_CONTROL(guessLabel, form, Label9);
  UITEST_CONTROL(guess, form, Edit_chel_variant);
  UITEST_CONTROL(next, form, Button_chel_nextshag);
  UITEST_CONTROL(youHaveLabel, form, Label10);
  UITEST_CONTROL(bullsLabel, form, Label11);
  UITEST_CONTROL(bulls, form, Edit_chel_b);
  UITEST_CONTROL(cowsLabel, form, Label12);
  UITEST_CONTROL(cows, form, Edit_chel_k);
  UITEST_CONTROL(newgame, form, Button_chel_newgame);
  UITEST_CONTROL(exit, form, Button_chel_exit);
  UITEST_CONTROL(giveUpBox, form, chel_slabo);
  UITEST_CONTROL(revealedLabel, form, Label13);
  UITEST_CONTROL(giveUp, form, Button_slabo);
  UITEST_CONTROL(revealed, form, Edit_chel_slabo);
  UITEST_CONTROL(logBox, form, chel_hod);
  UITEST_CONTROL(log, form, Memo_chel_hod);
}

TestBenchControls::TestBenchControls(TForm1& form) {
  UITEST_CONTROL(note, form, Label16);
  UITEST_CONTROL(log, form, Memo_Test);
  UITEST_CONTROL(style, form, RadioGroup_Test);
  UITEST_CONTROL(run, form, Button_Test);
  UITEST_CONTROL(clear, form, Button1);
  UITEST_CONTROL(exit, form, Button_test_exit);
  UITEST_CONTROL(repeatsBox, form, GroupBox1);
  UITEST_CONTROL(repeats, form, TrackBar_test);
  UITEST_CONTROL(repeatsShown, form, Label18);
  UITEST_CONTROL(progress, form, ProgressBar_test);
  UITEST_CONTROL(progressText, form, StaticText1);
}

// These members belong to TForm2, so equal names mean other controls than on TForm1: Button1 is
// `next` here but `clear` on the test bench.
SplashControls::SplashControls(TForm2& form) {
  UITEST_CONTROL(picture1, form, Image1);
  UITEST_CONTROL(picture2, form, Image2);
  UITEST_CONTROL(picture3, form, Image3);
  UITEST_CONTROL(banner, form, Image4);
  UITEST_CONTROL(siteLabel, form, Label1);
  UITEST_CONTROL(link, form, Label2);
  UITEST_CONTROL(progress, form, ProgressBar1);
  UITEST_CONTROL(next, form, Button1);
  UITEST_CONTROL(slideTimer, form, Timer1);
  UITEST_CONTROL(progressTimer, form, Timer2);
}

// Paths read part.role or part.role.item: "komp.style" gives the whole radio group, "komp.style.1"
// its second item. The part is needed because roles such as `exit` and `log` recur. An unknown
// part or an item out of range gives null.
QObject* FindControl(const QString& path, const FrameControls& frame, const KompControls& komp,
                     const ChelControls& chel, const TestBenchControls& bench) {
  const QString part = path.section(u'.', 0, 0);
  const QString role = path.section(u'.', 1, 1);
  const ControlSet* set = nullptr;
  if (part == QLatin1String("frame")) set = &frame;
  if (part == QLatin1String("komp")) set = &komp;
  if (part == QLatin1String("chel")) set = &chel;
  if (part == QLatin1String("bench")) set = &bench;
  if (set == nullptr) return nullptr;
  bool isItem = false;
  const int item = path.section(u'.', 2, 2).toInt(&isItem);
  if (!isItem) return set->Role<QObject>(role);
  auto* group = set->Role<bulls::RadioGroup>(role);
  if (group == nullptr || item < 0 || item >= group->Items().size()) return nullptr;
  return group->Items().at(item);
}

KompPage::KompPage() : KompControls(form) {
  page = frame.kompTab;
}

bool KompPage::StartGame(int style_index) {
  // A window already visible is kept, so a second call starts another game in it.
  if (!form.isVisible() && !Show()) return false;
  SelectStyle(style_index);
  Click(newgame);
  return true;
}

void KompPage::Answer(const QString& b, const QString& k) {
  ReplaceText(bulls, b);
  ReplaceText(cows, k);
  Click(next);
}

ChelPage::ChelPage() : ChelControls(form) {
  page = frame.chelTab;
}

void ChelPage::Guess(const QString& text) {
  TypeOver(guess, text);
  // If the field holds anything but `text`, the test fails here and the button is not clicked.
  QCOMPARE(guess->text(), text);
  Click(next);
}

// Real draws are used here, so numbers queued in `draws` have no effect on a run.
TestBenchPage::TestBenchPage() : GameWindow(Draws::kReal), TestBenchControls(form) {
  page = frame.benchTab;
}

void TestBenchPage::Run(int style_index, int count) {
  ClickIndicator(style->Items().at(style_index));
  // Home gives a known starting point; from a value of 1, a count of 4 takes three presses of
  // Right. A count the slider does not reach fails the comparison below, before the run starts.
  PressKey(repeats, Qt::Key_Home);
  for (int i = repeats->value(); i < count; ++i) PressKey(repeats, Qt::Key_Right);
  QCOMPARE(repeats->value(), count);
  Click(run);
}

}  // namespace uitest
