// Labels take the size of their text, as the original toolkit's auto-sized labels do; the
// fixed layouts were drawn with such labels.
#pragma once

class QWidget;

namespace bulls {

// Every plain-text label under `root` gets the size of its text now, and again whenever its text
// changes while its parent is shown or when its parent is shown; its left and top edges stay.
// Labels that show a picture, wrap their words or carry the property autoSize = false keep the
// size they were given.
void AutoSizeLabels(QWidget* root);

}  // namespace bulls
