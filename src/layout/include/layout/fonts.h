// The windows are laid out in pixels for "MS Sans Serif" 8 pt, a font Linux does not have; the
// family is mapped to a metric look-alike so that the fixed layout stays whole.
#pragma once

#include <QFont>

namespace bulls {

inline constexpr char kDesignFamily[] = "MS Sans Serif";

// Maps "MS Sans Serif" to Liberation Sans; safe to call any number of times, before or after the
// application object exists.
void UseDesignFonts();

// "MS Sans Serif" at `point_size`, with the mapping in place.
QFont DesignFont(int point_size = 8);

}  // namespace bulls
