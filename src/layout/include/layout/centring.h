// Both windows open in the middle of the screen, as their fixed layouts were designed to.
#pragma once

class QWidget;

namespace bulls {

// Moves a top-level window so that it is centred on the screen it will be shown on, its frame
// included: again once the window system has put its frame around it.
void CentreOnScreen(QWidget* window);

}  // namespace bulls
