// How well one colour reads on another: the contrast ratio of the two relative luminances, from
// 1:1 (the same) to 21:1 (black on white), as the usual accessibility rules measure it.
#pragma once

#include <QColor>

namespace bulls {

// The floor for normal text.
inline constexpr double kReadableContrast = 4.5;

double RelativeLuminance(const QColor& colour);

double ContrastRatio(const QColor& a, const QColor& b);

inline bool Reads(const QColor& ink, const QColor& ground) {
  return ContrastRatio(ink, ground) >= kReadableContrast;
}

}  // namespace bulls
