// The page "Угадывает человек": the computer draws a secret, the user guesses it.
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

void TForm1::SetupChelPage() {
  Ui::ChelPage::setupUi(TabSheet2);

  connect(Button_chel_newgame, &QPushButton::clicked, this, &TForm1::Button_chel_newgameClick);
  connect(Button_chel_nextshag, &QPushButton::clicked, this, &TForm1::Button_chel_nextshagClick);
  connect(Button_slabo, &QPushButton::clicked, this, &TForm1::Button_slaboClick);
  connect(Button_chel_exit, &QPushButton::clicked, this, &TForm1::Button_chel_exitClick);
  bulls::ClickOnReturn(Edit_chel_variant, Button_chel_nextshag);
}

// Works in the middle of a game too: the secret, the move count, the start time, the log and the
// fields are all replaced, so nothing carries over.
void TForm1::Button_chel_newgameClick() {
  bulls::GameLog log(Memo_chel_hod);
  ChelMoves = 0;
  // The + 1 skips element 0 of the table: a draw of 0 takes AllVariants[1]. FormCreate calls
  // BuildAllVariants at the end of the window's constructor, before a click can arrive here.
  ChelSecret = engine.AllVariants[engine.Random.Draw(bulls::kVariantCount) + 1];
  log.Clear();
  ChelStartTime = bulls::TimeOfDayNow();
  // Kept without the time stamp and the dash, so that the announcement speaks the sentence alone.
  const QString started = QStringLiteral("игра начата, введите предполагаемое число");
  // The start line carries the game's own start time, not a second reading of the clock.
  log.Plain(bulls::StampedLine(ChelStartTime, QStringLiteral("- ") + started));
  // A win disables both buttons and giving up disables the guess button, so a new game has to turn
  // them on again.
  Button_chel_nextshag->setEnabled(true);
  Button_slabo->setEnabled(true);
  Edit_chel_slabo->clear();
  Edit_chel_variant->clear();
  Edit_chel_b->clear();
  Edit_chel_k->clear();
  bulls::FocusForTyping(Edit_chel_variant);
  bulls::Announce(this, {started});
}

void TForm1::Button_chel_nextshagClick() {
  const bulls::Number guess = bulls::ReadNumber(Edit_chel_variant->text(), 0);
  if (!bulls::NumberIsValid(guess)) {
    bulls::ShowErrorBox(this, bulls::ErrorCaption(),
                        QStringLiteral("вы ввели не корректное число, введите его заново"),
                        bulls::CloseButtonName());
    return;
  }
  const bulls::BullsCows score = bulls::CountBullsCows(ChelSecret, guess);
  const QString bulls_text = bulls::CountText(score.bulls);
  const QString cows_text = bulls::CountText(score.cows);
  Edit_chel_b->setText(bulls_text);
  Edit_chel_k->setText(cows_text);

  bulls::GameLog log(Memo_chel_hod);
  log.Plain(bulls::StampedLine(QStringLiteral("- вы ввели ") + bulls::NumberText(guess)));
  const QString score_line =
      QStringLiteral("быков: ") + bulls_text + QStringLiteral(", коров: ") + cows_text;
  log.Plain(score_line);
  ++ChelMoves;
  if (score.bulls == 4) {
    Button_chel_nextshag->setEnabled(false);
    const QString won_line =
        QStringLiteral("Да! Вы угадали!!! Это ") + bulls::NumberText(ChelSecret);
    log.Plain(won_line);
    const QString moves_line = QStringLiteral("вы угадали за ") + bulls::CountText(ChelMoves) +
                               QStringLiteral(" ходов, вам потребовалось ") +
                               bulls::ElapsedText(ChelStartTime, bulls::TimeOfDayNow()) +
                               QStringLiteral(" времени");
    log.Plain(moves_line);
    Button_slabo->setEnabled(false);
    // Disabling the focused button would hand the focus down the chain, into a read-only field.
    Button_chel_newgame->setFocus();
    bulls::Announce(this, {score_line, won_line, moves_line});
  } else {
    // The next guess is typed over the last one.
    bulls::FocusForTyping(Edit_chel_variant);
    bulls::Announce(this, {score_line});
  }
}

void TForm1::Button_slaboClick() {
  Edit_chel_slabo->setText(bulls::NumberText(ChelSecret));
  // The secret is on show from here on, so no further guess may be entered until a new game draws
  // another.
  Button_chel_nextshag->setEnabled(false);
  // The stamp is read first, the elapsed time after it.
  const double stamp = bulls::TimeOfDayNow();
  const QString given_up = QStringLiteral("вы закончили игру, не угадав число. Вы угадывали ") +
                           bulls::ElapsedText(ChelStartTime, bulls::TimeOfDayNow());
  bulls::GameLog(Memo_chel_hod).Plain(bulls::StampedLine(stamp, QStringLiteral("- ") + given_up));
  Button_chel_newgame->setFocus();
  // The secret first, in the words of its label: it is what the player gave up to hear.
  bulls::Announce(this, {Label13->text() + u' ' + Edit_chel_slabo->text(), given_up});
}

// The close event reaches FormClose through the window's event filter; that closes the splash
// window too, which ends the program.
void TForm1::Button_chel_exitClick() {
  close();
}
