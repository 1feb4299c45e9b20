// What the windows tell a Wayland compositor, and ask it, beyond what Qt's Wayland plugin does.
#pragma once

#include <QSize>

#include "layout/wayland.h"

class QWindow;

namespace bulls::wayland {

// Nothing off Wayland.
Offers CompositorOffers();

// Tells the compositor the size `window`'s toplevel keeps, its title bar included, in the
// compositor's pixels: its smallest and its largest size; with `apply`, commits the surface so
// that it holds from now on, not from the next frame. Nothing off Wayland, or before the
// toplevel exists, unless a test sees what is told (SetToldSeen).
void TellFixedSize(QWindow* window, QSize size, bool apply = false);

// Tells mutter (gtk_shell1) that `window`'s toplevel is a modal dialog, before its first frame:
// mutter places such a window over its transient parent when it maps it. Told again for a new
// toplevel (the window hidden and shown again). Nothing where gtk_shell1 is not offered, or before
// the toplevel exists.
void TellModal(QWindow* window);

}  // namespace bulls::wayland
