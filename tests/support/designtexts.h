// The game's texts that several tests look for, as the design writes them.
#pragma once

#include <QString>

namespace testsupport {

// The error boxes.
inline const QString kCountsBox = QStringLiteral("вы не корректно ввели количество быков и коров");
// Line feed before carriage return, as the game has always had it.
inline const QString kSecretBox = QStringLiteral(
    "вы не корректно ввели загаданное число,\n\rвведите правильно, или отключите проверку");
inline const QString kMiscountBox =
    QStringLiteral("вы не правильно посчитали быков и коров, пересчитайте.");
inline const QString kComputeBox =
    QStringLiteral("загаданное число не корректно, введите его заново");
inline const QString kGuessBox = QStringLiteral("вы ввели не корректное число, введите его заново");

// The computer's proposal field: "A может вы загадали число 0123?" (a Latin A).
inline QString Proposal(const char* number) {
  return QStringLiteral("A может вы загадали число ") + QString::fromLatin1(number) + u'?';
}

}  // namespace testsupport
