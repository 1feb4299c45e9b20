#include "widgets/gamelog.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include "text/texts.h"

namespace bulls {

void GameLog::Stamped(const QString& text) {
  Stamped(text, TimeOfDayNow());
}

void GameLog::Stamped(const QString& text, double time_of_day) {
  Plain(StampedLine(time_of_day, text));
}

void GameLog::Plain(const QString& text) {
  memo_->appendPlainText(text);
}

void GameLog::Clear() {
  memo_->clear();
}

QStringList GameLog::Lines(const QPlainTextEdit* memo) {
  QStringList lines;
  if (memo->document()->isEmpty()) return lines;
  for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
  return lines;
}

}  // namespace bulls
