#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums.hpp"
#include "data/map_instance.hpp"

namespace kalvor {

inline constexpr std::string_view kGameBoardAddress = "Assets/Data/江州雾雨.asset";

class BoardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Tile {
  int id = 0;  // Of the location record that the cell starts as.
  LocationType type = LocationType::Locked;
  int X = -1;  // With reverseY, the tile's place on the map; set by GameBoard::Tiles.
  int reverseY = -1;

  bool IsLocked() const { return type == LocationType::Locked; }
  // The names of the locations that a tile can be, in table order.
  static std::vector<std::string> GetLocationTypes();
};

// The authored map. Its file draws the board as seen from above, one location id for each tile:
//   {"initialDirection": "Right", "rows": [[2, 5, 7], [4, 0, 3], [1, 6, 8]]}
// so the last row is y = 0 on the map. A tile has the type of its location record.
struct GameBoard {
  enum class Direction { Left, Right, Top, Bottom };

  // Both fail with a BoardError unless the open tiles form one ring through an initial location.
  static GameBoard Load(std::string_view address = kGameBoardAddress);
  static GameBoard Parse(std::string_view json);

  // The tiles indexed like the map, [x][y].
  std::vector<std::vector<Tile>> Tiles() const;

  std::vector<std::vector<Tile>> tiles;  // [column][row from the top]
  // The side of the initial location on which its ClockwiseLocation lies.
  Direction initialDirection = Direction::Right;
};

namespace MapFactory {

// A first step that leads nowhere is logged and leaves the map without a ring; a road that does
// not come back is a BoardError.
MapInstance CreateMapInstance(const GameBoard& board);

}  // namespace MapFactory

namespace LocationFactory {

// A cell of level 1 that belongs to no map. Its id encodes the place, for y below 100.
LocationInstance CreateLocationInstance(int x, int y, const cfg::Location& location);

}  // namespace LocationFactory
}  // namespace kalvor
