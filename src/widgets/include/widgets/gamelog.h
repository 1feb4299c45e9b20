// A page's game log: lines are only appended at the end or cleared all at once. A time stamp is
// part of the line it is given (StampedLine in the texts).
#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace bulls {

class GameLog {
 public:
  explicit GameLog(QPlainTextEdit* memo);

  void Plain(const QString& text);
  void Clear();

  // What the log shows, a line each (for tests and checks).
  static QStringList Lines(const QPlainTextEdit* memo);

 private:
  QPlainTextEdit* memo_;
};

}  // namespace bulls
