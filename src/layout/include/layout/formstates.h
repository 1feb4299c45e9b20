// A window laid out in fixed pixels, kept whole in every state a desktop can put it in.
#pragma once

#include <QSize>
#include <functional>
#include <optional>

class QWidget;

namespace bulls {

// Whether the windows are shown by a Wayland compositor.
bool OnWayland();

// Decides OnWayland() in place of the platform, for a test of the windows' Wayland rules on
// another platform; std::nullopt asks the platform again.
void SetOnWayland(std::optional<bool> wayland);

// Whether `window` is maximized or full screen: given its size by the desktop, not by its form.
bool Stretched(const QWidget* window);

// Gives `window` its own `size` again, unless it turns out to be maximized or full screen: for
// a window given another size while it looks normal. Qt 6.11 on Wayland resizes a window to a
// compositor's maximized or full-screen size first and tells it the new state after that,
// through the window system's queue; answered at once with the window's own size, such a
// resize ends the program (weston: "does not match the configured maximized state"). So the
// size is taken back once the events queued by then have come.
void TakeSizeBackWhenNormal(QWidget* window, QSize size);

// Whether a window draws its own title bar: on a Wayland compositor that draws none (weston,
// mutter). X11 window managers, KWin and sway draw them.
bool DrawOwnTitleBars();

// Decides DrawOwnTitleBars() in place of the window system, for a test; std::nullopt asks the
// window system again.
void SetDrawOwnTitleBars(std::optional<bool> own);

// Whether the compositor resizes a window by its title bar when it takes the bar away or gives
// it back: KWin's "no titlebar and frame" makes the window as large as its frame was, and turned
// off again fits the bar inside that size, leaving the window short by it. There a normal window
// given any other size than its form asks for the form's size again.
bool ResizesWithTheBar();

// Decides ResizesWithTheBar() in place of the compositor, for a test; std::nullopt asks
// the compositor again.
void SetResizesWithTheBar(std::optional<bool> resizes);

// Tells the window system that `window` keeps the size `size()` gives whenever it is neither
// maximized nor full screen, so that a tiling compositor floats it and none offers to maximize
// or resize it. On X11 and the other platforms that is the window's own size limits. On Wayland
// it is told to the compositor alone: Qt's Wayland plugin would hold every size the compositor
// configures to the window's limits, and weston ends a client whose maximized size is not the
// one it configured, while weston's keys maximize such a window all the same. mutter, which
// maximizes it too but then holds it to that size in full screen, is told nothing.
void TellFixedSize(QWidget* window, std::function<QSize()> size);

// Tells the size TellFixedSize gave for `window` again, and has the window system apply it at
// once: for a window that has just changed its own size limits, which Qt's Wayland plugin tells
// the compositor (and applies) as they change. Nothing where nothing was told.
void TellFixedSizeNow(QWidget* window);

// Gives `window` the size of its form, `form` (the client area its controls were placed in), and
// tells the window system that it keeps that size. Whatever size the window is given (maximized,
// full screen, a tile, a small screen) the form keeps its size and its controls their places in
// it: centred where there is room; where there is not, with scroll bars, and the control that
// takes the keyboard focus scrolled into view. `strip`, when given, is a bar of the window's own
// above the form, as wide as the window: the form lies below it and the window is that much
// taller; in full screen the strip is hidden and the form has the whole window.
void KeepFormInEveryState(QWidget* window, QSize form, QWidget* strip = nullptr);

}  // namespace bulls
