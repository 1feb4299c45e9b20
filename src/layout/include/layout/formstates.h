// A window laid out in fixed pixels, kept whole in every state a desktop can put it in.
#pragma once

#include <QSize>

class QWidget;

namespace bulls {

// Whether the windows are shown by a Wayland compositor.
bool OnWayland();

// Whether `window` is maximized or full screen: given its size by the desktop, not by its form.
bool Stretched(const QWidget* window);

// Gives `window` its own `size` again, unless it turns out to be maximized or full screen: for
// a window given another size while it looks normal. Qt 6.11 on Wayland resizes a window to a
// compositor's maximized or full-screen size first and tells it the new state after that,
// through the window system's queue; answered at once with the window's own size, such a
// resize ends the program (weston: "does not match the configured maximized state"). So the
// size is taken back once the events queued by then have come.
void TakeSizeBackWhenNormal(QWidget* window, QSize size);

// Gives `window` the size of its form, `form` (the client area its controls were placed in),
// and keeps the form at that size and its controls in their places whatever state the desktop
// asks for. On X11 and the other platforms the window's size limits pin it, as a fixed window's
// should. A Wayland compositor's size for a maximized window must be taken exactly (it ends a
// client that answers otherwise) and a full-screen one may not be exceeded, so there the window
// carries no size limits of its own: maximized or full screen it takes the size it is given and
// the form stays centred on the window's background; in every other state it goes back to the
// form's size. `strip`, when given, is a bar of the window's own above the form, as wide as the
// window: the form lies below it and the window is that much taller.
void KeepFormInEveryState(QWidget* window, QSize form, QWidget* strip = nullptr);

}  // namespace bulls
