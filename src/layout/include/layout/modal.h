// A modal box kept over the window it blocks.
#pragma once

class QWidget;

namespace bulls {

// Tells the window system that `box`, modal, belongs over its transient parent, each time it is
// shown. Qt tells every window system the parent (Wayland's xdg_toplevel.set_parent, X11's
// WM_TRANSIENT_FOR), which most place a dialog by; mutter places a Wayland window over its parent
// only when told it is a modal dialog (gtk_shell1's gtk_surface1.set_modal), and opens it beside
// or below the other windows otherwise. Nothing on other window systems.
void KeepOverItsWindow(QWidget* box);

}  // namespace bulls
