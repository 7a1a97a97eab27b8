/*
 * Reads the authored board and turns it into a map whose open cells are linked into a ring. Parse
 * transposes the file's rows into columns, then CheckRing lays out a throwaway map to prove that
 * the road is a single ring. CreateMapInstance goes through the same LayOutCells, FirstStep and
 * LinkRing to build the map that is kept. Tiles() sits between the two forms: it flips the file's
 * top-down rows into the map's upward y.
 */
#include "data/game_board.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/tables.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor {
namespace {

constexpr char kBadFirstStep[] = "初始位置设置错误";

struct Side {
  std::string_view name;
  GridPos step;
};
// In the order of GameBoard::Direction.
constexpr Side kSides[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Top", {0, 1}}, {"Bottom", {0, -1}}};

// ---- Building the map

MapInstance LayOutCells(const std::vector<std::vector<Tile>>& grid) {
  // Numbers the cells column by column: with a height of 3, the cell at (2, 1) gets id 2 * 3 + 1 =
  // 7.
  MapInstance map;
  map.Width = static_cast<int>(grid.size());
  map.Height = grid.empty() ? 0 : static_cast<int>(grid.front().size());
  for (int x = 0; x < map.Width; ++x) {
    auto& column = map.Locations.emplace_back();
    for (int y = 0; y < map.Height; ++y) {
      LocationInstance& cell = column.emplace_back();
      cell.LocationInstanceId = x * map.Height + y;
      cell.LocationId = cell.OriginLocationId = grid[x][y].id;
      cell.LocationName = Format("Location ({0}, {1})", x, y);
      cell.Position = {x, y};
    }
  }
  // A second pass, because a cell can look up its neighbours only once all columns exist. Only the
  // neighbour's lock is tested, so a locked cell also lists the open cells around it.
  for (LocationInstance* cell : map.LocationList()) {
    for (const GridPos step : {GridPos{0, 1}, GridPos{0, -1}, GridPos{-1, 0}, GridPos{1, 0}}) {
      const GridPos next = cell->Position + step;
      if (map.GetLocationInstance(next) && !grid[next.x][next.y].IsLocked()) cell->Neighbors.push_back(next);
    }
  }
  return map;
}

LocationInstance& InitialCell(MapInstance& map) {
  LocationInstance* cell = map.GetInitLocationInstance();
  if (!cell) throw BoardError("no tile is an initial location");
  return *cell;
}

// Null when the direction leads off the board or onto another initial location.
LocationInstance* FirstStep(MapInstance& map, GameBoard::Direction direction) {
  const auto side = static_cast<std::size_t>(direction);
  // Guards the array against a Direction cast from a number outside the enum.
  if (side >= std::size(kSides)) throw std::out_of_range("initialDirection");
  LocationInstance* cell = map.GetLocationInstance(InitialCell(map).Position + kSides[side].step);
  return cell && cell->LocationType() != LocationType::InitialLocation ? cell : nullptr;
}

GridPos WayOn(const LocationInstance& cell, GridPos from) {
  const std::vector<GridPos> ways = cell.GetNextLocations(from);
  if (ways.empty()) throw BoardError(Format("the road ends at {0}", cell.LocationName));
  return ways.front();
}

// Yields the length of the ring.
int LinkRing(MapInstance& map, LocationInstance* next) {
  // Walks from the initial cell by way of `next`, writing the links in both directions, until it
  // is back at the start. `next` must point into this map.
  LocationInstance* const start = &InitialCell(map);
  LocationInstance* current = start;
  // A ring cannot have more cells than the board, so a walk that needs more steps is circling
  // without meeting the start.
  for (int steps = 1; steps <= map.Width * map.Height; ++steps) {
    current->ClockwiseLocation = next->Position;
    next->PreviousLocation = current->Position;
    if (next == start) {
      start->PreviousLocation = WayOn(*start, start->ClockwiseLocation);
      return steps;
    }
    // The way on is worked out from the old `next` and `current` before exchange moves both one
    // cell ahead.
    current = std::exchange(next, map.GetLocationInstance(WayOn(*next, current->Position)));
  }
  throw BoardError("the road does not come back to the initial location");
}

// ---- Reading the file

GameBoard::Direction ReadDirection(const std::string& name) {
  const auto* side = std::ranges::find(kSides, name, &Side::name);
  if (side == std::end(kSides)) throw BoardError("initialDirection must be Left, Right, Top or Bottom");
  // The position in kSides is the enum value, so the two orders must stay the same.
  return static_cast<GameBoard::Direction>(side - kSides);
}

std::vector<std::vector<Tile>> ReadColumns(const std::vector<std::vector<double>>& rows) {
  if (rows.empty() || rows.front().empty()) throw BoardError("there are no tiles");
  std::vector<std::vector<Tile>> columns(rows.front().size());
  for (const std::vector<double>& row : rows) {
    // Each finished row has added one tile to every column, so the first column's size plus one is
    // the current row, counted from 1.
    const std::size_t number = columns.front().size() + 1;
    if (row.size() != columns.size()) throw BoardError(Format("row {0} is not as long as row 1", number));
    for (std::size_t x = 0; x < row.size(); ++x) {
      const int id = ToInt(row[x]);
      const cfg::Location* location = ConfigTables::Tables().TbLocation.GetOrDefault(id);
      // Shows the number as the file has it, before ToInt.
      if (!location) throw BoardError(Format("row {0} names the unknown location {1}", number, row[x]));
      columns[x].push_back({.id = id, .type = location->Type});
    }
  }
  return columns;
}

void CheckRing(const GameBoard& board) {
  MapInstance map = LayOutCells(board.Tiles());
  const MapInstance::Cells road = map.GetValidLocations();
  for (const LocationInstance* cell : road) {
    if (cell->Neighbors.size() == 2) continue;
    // Turns map coordinates back into the file's: on a board 3 high, y = 2 is row 1 and y = 0 is
    // row 3.
    throw BoardError(Format("the tile in row {0}, column {1} has {2} open neighbours instead of 2",
                            map.Height - cell->Position.y, cell->Position.x + 1, cell->Neighbors.size()));
  }
  LocationInstance* first = FirstStep(map, board.initialDirection);
  // FirstStep rules out only the edge and other initial locations, so a locked first tile has to
  // be caught here.
  if (!first || !first->IsOpen()) throw BoardError("initialDirection does not lead along the road");
  // With two open neighbours for every road cell, the road can only consist of closed rings. Two
  // separate rings of 4 tiles pass the checks above, but the walk covers 4 cells of 8.
  if (LinkRing(map, first) != std::ssize(road)) throw BoardError("there is more than one ring");
}

}  // namespace

std::vector<std::string> Tile::GetLocationTypes() {
  std::vector<std::string> names;
  for (const cfg::Location& location : ConfigTables::Tables().TbLocation.DataList()) names.push_back(location.Name);
  return names;
}

GameBoard GameBoard::Load(std::string_view address) {
  try {
    const std::optional<std::string> text = TextAssets::Load(address);
    if (!text) throw BoardError("the file cannot be read");
    return Parse(*text);
  } catch (const BoardError& error) {
    // Puts the address in front, so that the message tells which file is at fault.
    throw BoardError(Format("{0}: {1}", address, error.what()));
  }
}

GameBoard GameBoard::Parse(std::string_view json) {
  GameBoard board;
  try {
    const Json file = Json::parse(json);
    board.initialDirection = ReadDirection(file.value("initialDirection", "Right"));
    board.tiles = ReadColumns(file.at("rows").get<std::vector<std::vector<double>>>());
  } catch (const Json::exception& error) {
    // Malformed text, a missing "rows" and values of the wrong type all reach the caller as a
    // BoardError.
    throw BoardError(error.what());
  }
  CheckRing(board);
  return board;
}

std::vector<std::vector<Tile>> GameBoard::Tiles() const {
  std::vector<std::vector<Tile>> grid = tiles;
  for (int x = 0; x < std::ssize(grid); ++x) {
    // The file's first row is the top one, so on a board 3 high it moves from index 0 to y = 2.
    std::ranges::reverse(grid[x]);
    for (int y = 0; y < std::ssize(grid[x]); ++y) {
      grid[x][y].X = x;
      grid[x][y].reverseY = y;
    }
  }
  return grid;
}

MapInstance MapFactory::CreateMapInstance(const GameBoard& board) {
  MapInstance map = LayOutCells(board.Tiles());
  // Boards can also be filled in by hand without Parse, so the first step is tested again here.
  if (LocationInstance* first = FirstStep(map, board.initialDirection)) {
    LinkRing(map, first);
  } else {
    LogUtils::LogError(kBadFirstStep);
  }
  return map;
}

LocationInstance LocationFactory::CreateLocationInstance(int x, int y, const cfg::Location& location) {
  // The cell at x = 3, y = 5 gets id 305; from y = 100 on, ids would run into those of the next x.
  const int id = y + 100 * x;
  return {.LocationInstanceId = id, .LocationId = location.Id, .LocationName = Format("Location{0}", id), .Level = 1};
}

}  // namespace kalvor
