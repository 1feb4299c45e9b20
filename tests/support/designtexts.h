// The game's texts that several tests look for, as the design writes them: one place to change
// when a text changes. A test that checks a text builds it from here, never retypes it. The lines
// of a test report are not here: the text library makes them and its own test pins them.
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// The pages' tabs, left to right.
inline const QStringList kPageCaptions{QStringLiteral("Угадывает компьютер"),
                                       QStringLiteral("Угадывает человек"), QStringLiteral("тест"),
                                       QStringLiteral("Справка"), QStringLiteral("Создатели")};

// The error boxes.
inline const QString kErrorCaption = QStringLiteral("ошибка");
inline const QString kCountsBox = QStringLiteral("вы не корректно ввели количество быков и коров");
// Line feed before carriage return, as the game has always had it.
inline const QString kSecretBox = QStringLiteral(
    "вы не корректно ввели загаданное число,\n\rвведите правильно, или отключите проверку");
inline const QString kMiscountBox =
    QStringLiteral("вы не правильно посчитали быков и коров, пересчитайте.");
inline const QString kComputeBox =
    QStringLiteral("загаданное число не корректно, введите его заново");
inline const QString kGuessBox = QStringLiteral("вы ввели не корректное число, введите его заново");

// What the fields hold before the first game.
inline const QString kBullsAtStart = QStringLiteral("Б");
inline const QString kCowsAtStart = QStringLiteral("К");
// In the field "загаданное вами число:".
inline const QString kSecretAtStart = QStringLiteral("число");
// In the field "Вы думаете это число".
inline const QString kGuessAtStart = QStringLiteral("Число");

// The labels that name the fields, the titles of the logs' frames, and the names a screen reader
// is given where a label alone would say too little.
inline const QString kBullsLabel = QStringLiteral("быков:");
inline const QString kCowsLabel = QStringLiteral("коров:");
inline const QString kSecretLabel = QStringLiteral("загаданное вами число:");
inline const QString kCheckedBullsName = QStringLiteral("рассчитано быков:");
inline const QString kCheckedCowsName = QStringLiteral("рассчитано коров:");
inline const QString kGuessLabel = QStringLiteral("Вы думаете это число");
inline const QString kRevealedLabel = QStringLiteral("загаданное число:");
inline const QString kLogTitle = QStringLiteral("Ход игры:");
inline const QString kRepeatsTitle = QStringLiteral("повтор опытов");
// Every page's button that closes the window.
inline const QString kExitCaption = QStringLiteral("Выход");

// Both style groups: their title and their items in the order shown, as bulls::Style counts them.
inline const QString kStyleGroupTitle = QStringLiteral("стиль игры");
inline const QStringList kStyleNames{QStringLiteral("по порядку"), QStringLiteral("наугад"),
                                     QStringLiteral("интеллектуально")};

// ---- "Угадывает компьютер"

// The proposal field before the first game, with its blank at the end.
inline const QString kKompWelcome = QStringLiteral("Сыграем? Тыкни \"Новая игра\" ");
// The log before the first game.
inline const QString kKompLogWelcome = QStringLiteral("Начнем?");

// The proposal field: "A может вы загадали число 0123?" (a Latin A).
inline QString Proposal(const QString& number) {
  return QStringLiteral("A может вы загадали число ") + number + u'?';
}
inline QString Proposal(const char* number) {
  return Proposal(QString::fromLatin1(number));
}
// The proposal field once the number is found, and once no candidate is left.
inline QString KompFound(const QString& number) {
  return QStringLiteral("Число угадано! Это ") + number;
}
inline const QString kKompNoneLeft = QStringLiteral("ошибка, осталось 0 вариантов");

// The log. A text that begins with "- " follows a time stamp. Counts come as text too, so that a
// test can put a pattern in their place.
inline const QString kKompStarted = QStringLiteral("- Игра начата");
inline QString KompCandidates(const QString& count) {
  return QStringLiteral("всего ") + count + QStringLiteral(" вариантов");
}
inline QString KompCandidates(qsizetype count) {
  return KompCandidates(QString::number(count));
}
inline QString KompAsks(const QString& number) {
  return QStringLiteral("может это ") + number + u'?';
}
inline QString KompAnswered(const QString& bulls, const QString& cows) {
  return QStringLiteral("- быков: ") + bulls + QStringLiteral(", коров: ") + cows + u'.';
}
inline const QString kKompRefused = QStringLiteral("- некорректный ввод");
inline const QString kKompMiscounted = QStringLiteral("вы не правильно посчитали быков или коров");
inline QString KompLeft(const QString& count) {
  return QStringLiteral("осталось ") + count + QStringLiteral(" вариантов");
}
inline QString KompLeft(qsizetype count) {
  return KompLeft(QString::number(count));
}
inline QString KompFoundLine(const QString& number) {
  return QStringLiteral("Число угадано!!!, это ") + number;
}
inline QString KompMoves(const QString& moves) {
  return QStringLiteral("угадано за ") + moves + QStringLiteral(" ходов");
}
inline QString KompMoves(qsizetype moves) {
  return KompMoves(QString::number(moves));
}
inline QString KompSpent(const QString& span) {
  return QStringLiteral("времени потрачено: ") + span;
}
inline const QString kKompNoneLeftLine = QStringLiteral(
    "произошла ошибка, осталось 0 вариантов, скорее всего, вы напутали с быками и коровами, в "
    "следующий раз играйте с проверкой");

// ---- "Угадывает человек"

// The log before the first game, a line broken after "Новая".
inline const QStringList kChelWelcome{QStringLiteral("Сыграем? Нажмите \"Новая "),
                                      QStringLiteral("игра\".")};
inline const QString kChelStarted = QStringLiteral("- игра начата, введите предполагаемое число");
inline QString ChelGuessed(const QString& number) {
  return QStringLiteral("- вы ввели ") + number;
}
inline QString ChelCounts(const QString& bulls, const QString& cows) {
  return QStringLiteral("быков: ") + bulls + QStringLiteral(", коров: ") + cows;
}
inline QString ChelWon(const QString& number) {
  return QStringLiteral("Да! Вы угадали!!! Это ") + number;
}
inline QString ChelWonIn(const QString& moves, const QString& span) {
  return QStringLiteral("вы угадали за ") + moves + QStringLiteral(" ходов, вам потребовалось ") +
         span + QStringLiteral(" времени");
}
inline QString ChelWonIn(qsizetype moves, const QString& span) {
  return ChelWonIn(QString::number(moves), span);
}
inline QString ChelGaveUp(const QString& span) {
  return QStringLiteral("- вы закончили игру, не угадав число. Вы угадывали ") + span;
}

// ---- "тест"

// The log before a run and after "Очистить".
inline const QString kTestGreeting =
    QStringLiteral("Тестирует \"отгадываемость\" различными стилями игры");
// The label under the progress bar.
inline QString Progress(int percent) {
  return QStringLiteral("Тестирование: %1%").arg(percent);
}

}  // namespace testsupport
