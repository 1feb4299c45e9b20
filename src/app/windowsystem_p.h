// What the window system is told about the program's windows beyond what Qt tells it, and what
// it is not asked.
#pragma once

namespace bulls {

// On X11, every window the program makes from now on carries the class the desktop entry names
// (StartupWMClass): Qt would write the application's name there, the Russian title, as raw
// UTF-8 in a Latin-1 property.
void NameWindowsForTheDesktop();

// On Wayland, the program asks the compositor to activate a window only when it means a window
// to come to the front: Qt 6.4's Wayland plugin asks for it at every change of the focused
// control (Qt 6.8 no longer does), and sway marks a window urgent when such a request lands
// after the focus has moved to another window.
void AskNoActivationOnFocusChange();

}  // namespace bulls
