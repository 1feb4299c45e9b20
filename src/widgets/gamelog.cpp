#include "widgets/gamelog.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace bulls {

GameLog::GameLog(QPlainTextEdit* memo) : memo_(memo) {
  // The log's lines are Russian and read left to right. Left to itself, a line would take its
  // direction from its first letter, and a stamp in Arabic ("2:05:09 م- ...", the marker for PM)
  // would turn the whole line around.
  QTextDocument* document = memo_->document();
  QTextOption option = document->defaultTextOption();
  if (option.textDirection() != Qt::LeftToRight) {
    option.setTextDirection(Qt::LeftToRight);
    document->setDefaultTextOption(option);
  }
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
