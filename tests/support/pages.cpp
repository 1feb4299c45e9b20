/*
 * Drives the game window through its widgets, as mouse and keys would. The base constructor
 * decides where draws come from, then each page's constructor looks up its controls by object name
 * and sets the page that Show() brings to the front. Complete() tells whether the lookups
 * succeeded; the actions use the pointers unchecked, so it belongs before them.
 */
#include "support/pages.h"

#include <QTest>

namespace uitest {

GameWindow::GameWindow(Draws kind) {
  if (kind == Draws::kReal) return;
  // The source refers to this fixture's own lists, so a test can queue draws after construction.
  // The bound is noted even for a draw nobody queued.
  form.engine.Random.SetDrawSource([this](std::int32_t m) {
    drawBounds << m;
    if (draws.isEmpty()) {
      unexpectedDraw = true;
      return 0;
    }
    return draws.takeFirst();
  });
}

GameWindow::~GameWindow() = default;

// The tab is clicked only once the window is exposed, and the result confirms that the click
// really changed the page.
bool GameWindow::Show() {
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  if (page != nullptr) ChoosePage(page);
  return form.game->currentWidget() == page || page == nullptr;
}

bool GameWindow::ShowActive() {
  if (!Show()) return false;
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}

// Slots count from 1 but draws from 0, so the number in slot 1 needs draw 0. An unknown number
// fails the test and returns before anything is queued.
void GameWindow::DrawSecret(bulls::Number secret) {
  std::int32_t index = -1;
  for (std::int32_t i = 1; i <= bulls::kVariantCount; ++i) {
    if (form.engine.AllVariants[i] == secret) index = i - 1;
  }
  QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 is not among AllVariants").arg(secret)));
  draws << index;
}

KompPage::KompPage() {
  QWidget* root = &form;
  page = Find<QWidget>(root, "TabSheet1");
  proposal = Find<QLineEdit>(root, "Edit_komp_variant");
  bulls = Find<QLineEdit>(root, "Edit_komp_game_b");
  cows = Find<QLineEdit>(root, "Edit_komp_game_k");
  next = Find<QPushButton>(root, "Button_komp_nextshag");
  check = Find<QCheckBox>(root, "CheckBox_proverka");
  newgame = Find<QPushButton>(root, "Button_komp_newgame");
  style = Find<bulls::RadioGroup>(root, "RadioGroup_stil");
  exit = Find<QPushButton>(root, "Button_komp_exit");
  panel = Find<QGroupBox>(root, "komp_proverka");
  secret = Find<QLineEdit>(root, "Edit_komp_prov_chislo");
  compute = Find<QPushButton>(root, "Button_komp_prov_start");
  computedBulls = Find<QLineEdit>(root, "Edit_komp_prov_b");
  computedCows = Find<QLineEdit>(root, "Edit_komp_prov_k");
  enter = Find<QPushButton>(root, "Button_komp_prov_vvesti");
  log = Find<QPlainTextEdit>(root, "Memo_komp_hod");
}

bool KompPage::Complete() const {
  return page && proposal && bulls && cows && next && check && newgame && style && exit && panel &&
         secret && compute && computedBulls && computedCows && enter && log;
}

// A window already on screen is left as it is, so further games can start in it. True means that
// the button was clicked, not that a game was seen to begin.
bool KompPage::StartGame(int style_index) {
  if (!form.isVisible() && !Show()) return false;
  SelectStyle(style_index);
  Click(newgame);
  return true;
}

// The counts are text, so a test can also enter something that is not a number.
void KompPage::Answer(const QString& b, const QString& k) {
  ReplaceText(bulls, b);
  ReplaceText(cows, k);
  Click(next);
}

ChelPage::ChelPage() {
  QWidget* root = &form;
  page = Find<QWidget>(root, "TabSheet2");
  guess = Find<QLineEdit>(root, "Edit_chel_variant");
  next = Find<QPushButton>(root, "Button_chel_nextshag");
  bulls = Find<QLineEdit>(root, "Edit_chel_b");
  cows = Find<QLineEdit>(root, "Edit_chel_k");
  newgame = Find<QPushButton>(root, "Button_chel_newgame");
  exit = Find<QPushButton>(root, "Button_chel_exit");
  giveUp = Find<QPushButton>(root, "Button_slabo");
  revealed = Find<QLineEdit>(root, "Edit_chel_slabo");
  log = Find<QPlainTextEdit>(root, "Memo_chel_hod");
}

bool ChelPage::Complete() const {
  return page && guess && next && bulls && cows && newgame && exit && giveUp && revealed && log;
}

// If the field did not take the text exactly, the check returns before the click and no other
// guess is sent.
void ChelPage::Guess(const QString& text) {
  TypeOver(guess, text);
  QCOMPARE(guess->text(), text);
  Click(next);
}

TestBenchPage::TestBenchPage() : GameWindow(Draws::kReal) {
  QWidget* root = &form;
  page = Find<QWidget>(root, "TabSheet5");
  note = Find<QLabel>(root, "Label16");
  log = Find<QPlainTextEdit>(root, "Memo_Test");
  style = Find<bulls::RadioGroup>(root, "RadioGroup_Test");
  run = Find<QPushButton>(root, "Button_Test");
  clear = Find<QPushButton>(root, "Button1");
  exit = Find<QPushButton>(root, "Button_test_exit");
  repeatsBox = Find<QGroupBox>(root, "GroupBox1");
  repeats = Find<QSlider>(root, "TrackBar_test");
  repeatsShown = Find<QLabel>(root, "Label18");
  progress = Find<QProgressBar>(root, "ProgressBar_test");
  progressText = Find<QLabel>(root, "StaticText1");
}

bool TestBenchPage::Complete() const {
  return page && note && log && style && run && clear && exit && repeatsBox && repeats &&
         repeatsShown && progress && progressText;
}

// Home brings the slider to its minimum, and Right is pressed once per missing step: from 1 to 4
// takes three presses. A count that was not reached exactly fails the check, and the run is not
// started.
void TestBenchPage::Run(int style_index, int count) {
  ClickIndicator(style->Items().at(style_index));
  PressKey(repeats, Qt::Key_Home);
  for (int i = repeats->value(); i < count; ++i) PressKey(repeats, Qt::Key_Right);
  QCOMPARE(repeats->value(), count);
  Click(run);
}

}  // namespace uitest
