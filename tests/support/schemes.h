// Desktop colour schemes, light and dark, for window tests: the palettes Qt hands the game on
// real desktops, set on the application without a desktop.
#pragma once

#include <QPalette>

namespace uitest {

// Read from Qt on Debian 12 (GTK's theme) and 13 (KDE Plasma, qt6ct): the active colour of every
// role from WindowText to PlaceholderText, NoRole left out.
struct Scheme {
  const char* name;
  const char* colours;
};

inline constexpr Scheme kSchemes[] = {
    {"light Fusion",  // Qt's own, which GTK's Adwaita gives too
     "#000000 #efefef #ffffff #cacaca #9f9f9f #b8b8b8 #000000 #ffffff #000000 #ffffff #efefef "
     "#767676 #308cc6 #ffffff #0000ff #ff00ff #f7f7f7 #ffffdc #000000 #000000"},
    {"light Breeze",
     "#232629 #fcfcfc #ffffff #f6f7f7 #888e93 #c4c8cc #232629 #ffffff #232629 #ffffff #eff0f1 "
     "#474a4c #3daee9 #ffffff #2980b9 #9b59b6 #f7f7f7 #f7f7f7 #232629 #707d8a"},
    {"dark GTK Adwaita",
     "#f0f0f0 #323232 #4b4b4b #2a2a2a #212121 #262626 #f0f0f0 #4b4b4b #f0f0f0 #242424 #323232 "
     "#191919 #308cc6 #f0f0f0 #308cc6 #ff00ff #2b2b2b #ffffdc #000000 #f0f0f0"},
    {"dark Breeze",
     "#fcfcfc #292c30 #393e43 #2e3337 #131516 #1c1f21 #fcfcfc #ffffff #fcfcfc #141618 #202326 "
     "#0e0f10 #3daee9 #fcfcfc #1d99f3 #9b59b6 #1d1f22 #292c30 #fcfcfc #a1a9b1"},
    {"dark qt6ct darker",
     "#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff #3d3d3d #222020 "
     "#e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #3f3f36 #ffffff #ffffff"},
};

// Every colour group gets the active colours: the tests read enabled controls only.
QPalette PaletteOf(const Scheme& scheme);

// Puts a scheme's colours on the application for the lifetime of the object.
class SchemeInForce {
 public:
  explicit SchemeInForce(const QPalette& palette);
  ~SchemeInForce();
  SchemeInForce(const SchemeInForce&) = delete;
  SchemeInForce& operator=(const SchemeInForce&) = delete;

 private:
  QPalette saved_;
};

}  // namespace uitest
