#pragma once

// How high and how low levels go.

#include <algorithm>

#include "config/bounds.hpp"

namespace kalvor::cfg {

// The levels of roles and locations, in play and in a save: far above any run, and far enough inside an int that a few
// levels more or less, or the price of the next one, are counted without overflowing.
inline constexpr Bounds kLevelRange{-1'000'000, 1'000'000};
// A level that a command gives a role, or how far a command moves the level of a location at once. A slip of the pen
// beyond it is refused when the tables load.
inline constexpr Bounds kLevels{-1000, 1000};

constexpr int HeldLevel(int level) { return std::clamp(level, kLevelRange.least, kLevelRange.most); }

}  // namespace kalvor::cfg
