// Suites that run once per style name their cases by the style ("AllStyles/NoHeap.X/Smart"), so
// that a failure says which style broke.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/engine.h"

namespace bulls {

inline std::string StyleCaseName(const ::testing::TestParamInfo<Style>& info) {
  switch (info.param) {
    case Style::InOrder:
      return "InOrder";
    case Style::AtRandom:
      return "AtRandom";
    case Style::Smart:
      return "Smart";
  }
  return "Style" + std::to_string(static_cast<int>(info.param));
}

inline void PrintTo(Style style, std::ostream* os) {
  *os << StyleCaseName(::testing::TestParamInfo<Style>(style, 0));
}

inline const auto kAllStyles = ::testing::Values(Style::InOrder, Style::AtRandom, Style::Smart);

}  // namespace bulls
