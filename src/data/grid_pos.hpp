#pragma once

namespace kalvor {

// A cell of the map or of a skill board. What x and y mean is said wherever one is kept.
struct GridPos {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(GridPos, GridPos) = default;
  friend constexpr GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr GridPos operator-(GridPos a) { return {-a.x, -a.y}; }
};

}  // namespace kalvor
