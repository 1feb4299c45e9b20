// The windows are laid out in pixels for "MS Sans Serif" 8 pt, a font Linux does not have. These
// helpers keep that fixed layout whole: the family is mapped to a metric look-alike, and labels
// take the size of their text as the original toolkit's auto-sized labels do.
#pragma once

#include <QFont>

class QWidget;

namespace bulls {

inline constexpr char kDesignFamily[] = "MS Sans Serif";

// Maps "MS Sans Serif" to Liberation Sans; safe to call any number of times, before or after the
// application object exists.
void UseDesignFonts();

// "MS Sans Serif" at `point_size`, with the mapping in place.
QFont DesignFont(int point_size = 8);

// Every plain-text label under `root` gets the size of its text now, and again whenever its text
// changes while its parent is shown or when its parent is shown; its left and top edges stay.
// Labels that show a picture, wrap their words or carry the property autoSize = false keep the
// size they were given.
void AutoSizeLabels(QWidget* root);

// Moves a top-level window so that it is centred on the screen it will be shown on.
void CentreOnScreen(QWidget* window);

}  // namespace bulls
