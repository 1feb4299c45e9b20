#pragma once

#include <QString>

class QWidget;

namespace bulls {

// A modal error box: the caption, the text, one OK button, no icon.
void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text);

}  // namespace bulls
