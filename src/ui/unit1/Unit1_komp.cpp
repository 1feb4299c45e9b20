// The page "Угадывает компьютер": the computer guesses the user's number, and the panel that
// checks the user's counting against the user's own secret.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "access/announcer.h"
#include "text/texts.h"
#include "ui/unit1/Unit1.h"
#include "widgets/errorbox.h"
#include "widgets/gamelog.h"
#include "widgets/keyboard.h"
#include "widgets/radiogroup.h"

namespace {

// An answer field that does not read as a number counts as out of range.
constexpr std::int32_t kUnreadableCount = 9;
// An unreadable secret reads as 0, which is no valid number.
constexpr std::int32_t kUnreadableSecret = 0;

// The proposal text starts with a Latin A, as the game has always shown it.
QString ProposalText(bulls::Number n) {
  return QStringLiteral("A может вы загадали число ") + bulls::NumberText(n) + QStringLiteral("?");
}

QString MaybeThisLine(bulls::Number n) {
  return QStringLiteral("может это ") + bulls::NumberText(n) + QStringLiteral("?");
}

}  // namespace

void TForm1::SetupKompPage() {
  Ui::KompPage::setupUi(TabSheet1);

  connect(Button_komp_newgame, &QPushButton::clicked, this, &TForm1::Button_komp_newgameClick);
  connect(Button_komp_nextshag, &QPushButton::clicked, this, &TForm1::Button_komp_nextshagClick);
  connect(Button_komp_exit, &QPushButton::clicked, this, &TForm1::Button_komp_exitClick);
  // `clicked` comes only from the user (mouse or keyboard), never from setChecked().
  connect(CheckBox_proverka, &QCheckBox::clicked, this, &TForm1::CheckBox_proverkaClick);
  connect(Button_komp_prov_start, &QPushButton::clicked, this,
          &TForm1::Button_komp_prov_startClick);
  connect(Button_komp_prov_vvesti, &QPushButton::clicked, this,
          &TForm1::Button_komp_prov_vvestiClick);
  // An answer is given from either count field, the secret scored from its own field.
  bulls::ClickOnReturn(Edit_komp_game_b, Button_komp_nextshag);
  bulls::ClickOnReturn(Edit_komp_game_k, Button_komp_nextshag);
  bulls::ClickOnReturn(Edit_komp_prov_chislo, Button_komp_prov_start);
}

bulls::Style TForm1::SelectedKompStyle() const {
  // The cast is unchecked: the radio buttons have to stand in the same order as the values of
  // bulls::Style.
  return static_cast<bulls::Style>(RadioGroup_stil->ItemIndex());
}

// Starts a game at any moment, also in the middle of another one. The full set of candidates is
// restored before the first proposal is chosen, and the proposal is chosen before it is shown and
// logged.
void TForm1::Button_komp_newgameClick() {
  Edit_komp_game_k->setText(QString());
  Edit_komp_game_b->setText(QString());
  engine.KompMoves = 0;
  engine.ResetVariants();
  engine.ChooseVariant(SelectedKompStyle());
  Edit_komp_prov_chislo->setText(QString());
  // Undoes the lock that a step puts on the secret once it holds a valid number.
  Edit_komp_prov_chislo->setReadOnly(false);
  Edit_komp_variant->setText(ProposalText(engine.CurrentVariant));
  Button_komp_nextshag->setEnabled(true);
  CheckBox_proverka->setEnabled(true);
  // Counts computed for an earlier proposal do not fit the new one, so they cannot be entered
  // until "Button_komp_prov_start" computes them again.
  Button_komp_prov_vvesti->setEnabled(false);
  if (CheckBox_proverka->isChecked()) Button_komp_prov_start->setEnabled(true);

  bulls::GameLog log(Memo_komp_hod);
  log.Clear();
  // Kept in the engine until the number is found, when the elapsed time is worked out from it.
  engine.KompStartTime = bulls::TimeOfDayNow();
  log.Plain(bulls::StampedLine(QStringLiteral("- Игра начата")));
  // Variants[0] holds how many candidates are left; the candidates themselves start at index 1.
  const QString all_line = QStringLiteral("всего ") + bulls::CountText(engine.Variants[0]) +
                           QStringLiteral(" вариантов");
  log.Plain(all_line);
  log.Plain(MaybeThisLine(engine.CurrentVariant));
  bulls::FocusForTyping(Edit_komp_game_b);
  bulls::Announce(this, {all_line, Edit_komp_variant->text()});
}

bool TForm1::CheckKompAnswer() {
  bool accepted = true;
  const std::int32_t typed_bulls = bulls::ReadNumber(Edit_komp_game_b->text(), kUnreadableCount);
  const std::int32_t typed_cows = bulls::ReadNumber(Edit_komp_game_k->text(), kUnreadableCount);
  if (!bulls::AnswerIsValid(typed_bulls, typed_cows)) {
    bulls::ShowErrorBox(this, bulls::ErrorCaption(),
                        QStringLiteral("вы не корректно ввели количество быков и коров"),
                        bulls::CloseButtonName());
    accepted = false;
  }
  if (CheckBox_proverka->isChecked()) {
    const bulls::Number secret =
        bulls::ReadNumber(Edit_komp_prov_chislo->text(), kUnreadableSecret);
    if (!bulls::NumberIsValid(secret)) {
      // Line feed before carriage return: the order the game has always used.
      bulls::ShowErrorBox(this, bulls::ErrorCaption(),
                          QStringLiteral("вы не корректно ввели загаданное число,\n\r"
                                         "введите правильно, или отключите проверку"),
                          bulls::CloseButtonName());
      accepted = false;
    }
  }
  return accepted;
}

void TForm1::Button_komp_nextshagClick() {
  bulls::GameLog log(Memo_komp_hod);
  if (!CheckKompAnswer()) {
    log.Plain(bulls::StampedLine(QStringLiteral("- некорректный ввод")));
    return;
  }
  log.Plain(bulls::StampedLine(QStringLiteral("- быков: ") + Edit_komp_game_b->text() +
                               QStringLiteral(", коров: ") + Edit_komp_game_k->text() +
                               QStringLiteral(".")));

  // Once a valid secret has been used in a step it stays fixed for the rest of the game.
  if (bulls::NumberIsValid(bulls::ReadNumber(Edit_komp_prov_chislo->text(), kUnreadableSecret))) {
    Edit_komp_prov_chislo->setReadOnly(true);
  }

  const std::int32_t typed_bulls = bulls::ReadNumber(Edit_komp_game_b->text(), kUnreadableCount);
  const std::int32_t typed_cows = bulls::ReadNumber(Edit_komp_game_k->text(), kUnreadableCount);

  if (CheckBox_proverka->isChecked()) {
    const bulls::Number secret =
        bulls::ReadNumber(Edit_komp_prov_chislo->text(), kUnreadableSecret);
    const bulls::BullsCows truth = bulls::CountBullsCows(engine.CurrentVariant, secret);
    if (typed_bulls != truth.bulls || typed_cows != truth.cows) {
      bulls::ShowErrorBox(this, bulls::ErrorCaption(),
                          QStringLiteral("вы не правильно посчитали быков и коров, пересчитайте."),
                          bulls::CloseButtonName());
      log.Plain(QStringLiteral("вы не правильно посчитали быков или коров"));
      return;
    }
  }

  engine.FilterVariants(engine.CurrentVariant, typed_bulls, typed_cows);
  ++engine.KompMoves;

  const std::int32_t left = engine.Variants[0];
  if (left == 1) {
    const QString found = bulls::NumberText(engine.Variants[1]);
    Edit_komp_variant->setText(QStringLiteral("Число угадано! Это ") + found);
    log.Plain(QStringLiteral("Число угадано!!!, это ") + found);
    const QString moves_line = QStringLiteral("угадано за ") + bulls::CountText(engine.KompMoves) +
                               QStringLiteral(" ходов");
    log.Plain(moves_line);
    const QString time_line = QStringLiteral("времени потрачено: ") +
                              bulls::ElapsedText(engine.KompStartTime, bulls::TimeOfDayNow());
    log.Plain(time_line);
    Button_komp_nextshag->setEnabled(false);
    // Disabling the focused "Далее" hands the focus down the chain, to the proposal field with
    // its text selected; moved on to "Новая игра", it leaves no selection behind.
    Button_komp_newgame->setFocus();
    bulls::Announce(this, {Edit_komp_variant->text(), moves_line, time_line});
  } else if (left == 0) {
    Edit_komp_variant->setText(QStringLiteral("ошибка, осталось 0 вариантов"));
    const QString error_line = QStringLiteral(
        "произошла ошибка, осталось 0 вариантов, скорее всего, вы напутали с быками и коровами, "
        "в следующий раз играйте с проверкой");
    log.Plain(error_line);
    Button_komp_nextshag->setEnabled(false);
    Button_komp_newgame->setFocus();
    bulls::Announce(this, {error_line});
  } else {
    const QString left_line =
        QStringLiteral("осталось ") + bulls::CountText(left) + QStringLiteral(" вариантов");
    log.Plain(left_line);
    engine.ChooseVariant(SelectedKompStyle());
    Button_komp_prov_vvesti->setEnabled(false);
    Edit_komp_variant->setText(ProposalText(engine.CurrentVariant));
    log.Plain(MaybeThisLine(engine.CurrentVariant));
    // The next answer is typed over the last one.
    bulls::FocusForTyping(Edit_komp_game_b);
    bulls::Announce(this, {left_line, Edit_komp_variant->text()});
  }
}

void TForm1::Button_komp_exitClick() {
  close();
}

// Takes effect at once, even during a game: the step handlers read the box's state themselves, so
// the next answer is checked or not according to it.
void TForm1::CheckBox_proverkaClick() {
  const bool on = CheckBox_proverka->isChecked();
  // One by one, in the panel's order; "Ввести" waits for a fresh computation.
  komp_proverka->setEnabled(on);
  Label4->setEnabled(on);
  Edit_komp_prov_chislo->setEnabled(on);
  Button_komp_prov_start->setEnabled(on);
  Label5->setEnabled(on);
  Edit_komp_prov_b->setEnabled(on);
  Label6->setEnabled(on);
  Edit_komp_prov_k->setEnabled(on);
  if (!on) Button_komp_prov_vvesti->setEnabled(false);
}

void TForm1::Button_komp_prov_startClick() {
  const bulls::Number secret = bulls::ReadNumber(Edit_komp_prov_chislo->text(), kUnreadableSecret);
  if (!bulls::NumberIsValid(secret)) {
    bulls::ShowErrorBox(this, bulls::ErrorCaption(),
                        QStringLiteral("загаданное число не корректно, введите его заново"),
                        bulls::CloseButtonName());
    return;
  }
  const bulls::BullsCows counts = bulls::CountBullsCows(engine.CurrentVariant, secret);
  Edit_komp_prov_b->setText(bulls::CountText(counts.bulls));
  Edit_komp_prov_k->setText(bulls::CountText(counts.cows));
  Button_komp_prov_vvesti->setEnabled(true);
}

// Fills in the answer without submitting it: the user still presses "Далее", and the copied counts
// pass the same checks as typed ones.
void TForm1::Button_komp_prov_vvestiClick() {
  Edit_komp_game_k->setText(Edit_komp_prov_k->text());
  Edit_komp_game_b->setText(Edit_komp_prov_b->text());
}
