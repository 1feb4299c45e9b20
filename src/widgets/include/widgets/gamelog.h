// A page's game log: lines are only appended at the end or cleared all at once.
#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace bulls {

class GameLog {
 public:
  explicit GameLog(QPlainTextEdit* memo);

  // The time of day read now, followed by `text` ("- ...").
  void Stamped(const QString& text);
  void Stamped(const QString& text, double time_of_day);
  void Plain(const QString& text);
  void Clear();

  // What the log shows, a line each (for tests and checks).
  static QStringList Lines(const QPlainTextEdit* memo);

 private:
  QPlainTextEdit* memo_;
};

}  // namespace bulls
