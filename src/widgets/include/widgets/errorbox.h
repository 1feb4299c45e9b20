#pragma once

#include <QString>

class QWidget;

namespace bulls {

// The modal error box of every page: caption "ошибка", the text, one OK button, no icon.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace bulls
