// What the windows read from a Wayland compositor's globals and what they tell it of their size:
// the choices and the arithmetic, apart from the requests that carry them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QSize>
#include <functional>

class QWindow;

namespace bulls::wayland {

// What the compositor offers that the windows go by, read from its globals once.
struct Offers {
  // It draws the windows' title bars when asked (server-side decorations): KWin and sway do,
  // weston and mutter do not.
  bool title_bars = false;
  // GNOME's own protocol (gtk_shell1): mutter.
  bool gtk_shell = false;
  // KDE's own shell protocol (org_kde_plasma_shell): KWin.
  bool plasma_shell = false;
};

// The offers of a compositor that announces the globals named `globals`.
Offers OffersFrom(const QList<QByteArray>& globals);

// The size a toplevel is told for `size` in the window's own pixels, in the compositor's pixels:
// scaled by Qt's own scale (QT_SCALE_FACTOR), which is the window's device pixel ratio over the
// plugin's (the output's scale is left to the buffer), as Qt rounds it; and with the title bar
// and frame Qt draws around the window (`frame`, in the plugin's pixels already).
QSize ToldSize(QSize size, qreal window_ratio, qreal platform_ratio, QMargins frame);

// The smallest and the largest size a toplevel is told.
struct SizeLimits {
  QSize min;
  QSize max;
  friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
};

// A toplevel that keeps the size `told` is told it as both its smallest and its largest size.
SizeLimits FixedLimits(QSize told);

// What TellFixedSize would tell the compositor for one window.
struct Told {
  QWindow* window = nullptr;
  SizeLimits limits;
  // Whether the surface is committed at once, so that the limits hold before the next frame.
  bool committed = false;
};

// Hands what TellFixedSize tells to `seen` in place of the compositor, on any platform: for a
// test of when the windows tell their size; an empty function tells the compositor again.
void SetToldSeen(std::function<void(const Told&)> seen);

}  // namespace bulls::wayland
