/*
 * Searches the grid of the run's map and walks the links between its cells. Searches by property
 * go through Where with a predicate, and First takes the first hit. Questions about roles go
 * through HasRoleAt, which reads the players of the current run, since cells do not record who
 * stands on them. Streets and distances follow each cell's Neighbors, so lying side by side in the
 * grid is not enough. Results point into Locations and hold only while its cells stay in place.
 */
#include "data/map_instance.hpp"

#include <algorithm>
#include <set>

#include "config/records/map.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

LocationInstance* First(const MapInstance::Cells& cells) { return cells.empty() ? nullptr : cells.front(); }

// A position off the map yields false, even if a role's CurrentLocation equals it. The predicate
// is asked only about roles standing on the cell.
template <class Predicate>
bool HasRoleAt(MapInstance& map, GridPos position, Predicate counts) {
  if (!map.GetLocationInstance(position)) return false;
  return std::ranges::any_of(GameRuntimeData::Instance().Players, [&](const auto& entry) {
    return entry.second->CurrentLocation == position && counts(*entry.second);
  });
}

}  // namespace

// Goes through x first and y within it, so First picks the match with the lowest x, and among
// those the lowest y.
template <class Predicate>
MapInstance::Cells MapInstance::Where(Predicate holds) {
  Cells cells;
  for (auto& column : Locations) {
    for (LocationInstance& cell : column) {
      if (holds(cell)) cells.push_back(&cell);
    }
  }
  return cells;
}

MapInstance::Cells MapInstance::LocationList() {
  return Where([](const auto&) { return true; });
}

MapInstance::Cells MapInstance::GetValidLocations() {
  return Where([](const auto& cell) { return cell.IsOpen(); });
}

bool MapInstance::IsValid(GridPos position) {
  const LocationInstance* cell = GetLocationInstance(position);
  return cell && cell->IsOpen();
}

// Locked cells are returned too; IsValid is the test that leaves them out. Locations must hold
// Width columns of Height cells, as only these bounds are checked.
LocationInstance* MapInstance::GetLocationInstance(GridPos position) {
  if (position.x < 0 || position.y < 0 || position.x >= Width || position.y >= Height) return nullptr;
  return &Locations[position.x][position.y];
}

LocationInstance* MapInstance::GetLocationInstance(int locationInstanceId) {
  return First(Where([&](const auto& cell) { return cell.LocationInstanceId == locationInstanceId; }));
}

// Unlike the instance id, this id changes with ChangeLocation and several cells may share it; the
// first in grid order wins.
LocationInstance* MapInstance::GetLocationInstanceById(int locationId) {
  return First(Where([&](const auto& cell) { return cell.LocationId == locationId; }));
}

LocationInstance* MapInstance::GetInitLocationInstance() {
  return First(Where([](const auto& cell) { return cell.LocationType() == LocationType::InitialLocation; }));
}

MapInstance::Cells MapInstance::GetLocationInstanceByTags(std::string_view tag) {
  return Where([&](const auto& cell) { return std::ranges::count(cell.Location().Tags, tag) > 0; });
}

MapInstance::Cells MapInstance::GetLocationsWithTrigger(std::string_view triggerKey) {
  return Where([&](const auto& cell) { return !cell.GetTriggers(triggerKey).empty(); });
}

bool MapInstance::IsLocationEmptyCardAndNoPlayers(GridPos position) {
  return GetLocationInstance(position) && !HasPlayerInLocation(position);
}

bool MapInstance::HasPlayerInLocation(GridPos position) {
  return HasRoleAt(*this, position, [](const MapPlayer&) { return true; });
}

bool MapInstance::HasPlayerWithOutZhujueInLocation(GridPos position) {
  const MapPlayerPtr hero = GameRuntimeData::Instance().Zhujue();
  // Compared by address, so only the hero object itself is left out. Without a hero, every role
  // counts.
  return HasRoleAt(*this, position, [&](const MapPlayer& role) { return &role != hero.get(); });
}

bool MapInstance::HasEnemyInLocation(GridPos position) {
  return HasRoleAt(*this, position, [](const MapPlayer& role) { return role.NeedsBattle(); });
}

bool MapInstance::HasNoNeedBattleRoleInLocation(GridPos position) {
  return HasRoleAt(*this, position, [](const MapPlayer& role) { return role.MapEnemyData() && !role.NeedsBattle(); });
}

MapInstance::Cells MapInstance::GetLocationsInstanceWithOutAnything() {
  // The role search comes last, so it runs only for open cells without a God.
  return Where([&](const auto& cell) { return cell.IsOpen() && !cell.God && !HasPlayerInLocation(cell.Position); });
}

LocationInstance* MapInstance::GetRandomLocationInstanceWithOutGod() {
  return ToolsShared::GetRandomElement(Where([](const auto& cell) { return cell.IsOpen() && !cell.God; }));
}

LocationInstance* MapInstance::GetRandomLocationInstanceWithOutGodAndPlayers() {
  return ToolsShared::GetRandomElement(GetLocationsInstanceWithOutAnything());
}

// Takes the line through the cell along x, or the one along y if that is clearly longer. With 2
// cells ahead and 1 behind along x, the street has 4 cells; along y, 4 further cells do not
// replace it, but 5 do. The cell itself comes first, then those behind and those ahead, each
// outward from it. A closed or outside position gives an empty street.
MapInstance::Cells MapInstance::GetStreet(GridPos position) {
  if (!IsValid(position)) return {};
  Cells street{GetLocationInstance(position)};
  for (const GridPos direction : {GridPos{1, 0}, GridPos{0, 1}}) {
    const Cells forward = GetStreetSegment(position, direction);
    const Cells backward = GetStreetSegment(position, -direction);
    // The cell itself counts for the street so far only, which so wins ties and near-ties.
    if (street.size() >= forward.size() + backward.size()) continue;
    // Drops the street found along x but keeps the cell itself, which belongs to both lines.
    street.resize(1);
    street.insert(street.end(), backward.begin(), backward.end());
    street.insert(street.end(), forward.begin(), forward.end());
  }
  return street;
}

// Leaves out the start and stops at the first cell that is closed, off the map or not linked to
// the one before.
MapInstance::Cells MapInstance::GetStreetSegment(GridPos start, GridPos direction) {
  Cells segment;
  for (LocationInstance* cell = GetLocationInstance(start); cell;) {
    const GridPos next = cell->Position + direction;
    if (!IsValid(next) || std::ranges::count(cell->Neighbors, next) == 0) break;
    cell = segment.emplace_back(GetLocationInstance(next));
  }
  return segment;
}

// Element n holds the cells that lie exactly n steps away.
std::vector<MapInstance::Cells> MapInstance::RingsAround(const LocationInstance& centre) {
  std::vector<Cells> rings;
  Cells ring{GetLocationInstance(centre.Position)};
  std::set<const LocationInstance*> seen{ring.front()};
  while (!ring.empty()) {
    Cells next;
    for (const LocationInstance* cell : ring) {
      for (const GridPos position : cell->Neighbors) {
        LocationInstance* neighbour = GetLocationInstance(position);
        // Insertion fails for a cell already reached, so each one lands only in the ring of its
        // shortest path and loops in the map cannot keep the search going.
        if (neighbour && seen.insert(neighbour).second) next.push_back(neighbour);
      }
    }
    // Files the finished ring and makes the next one current in one step. An empty ring ends the
    // loop and is never filed.
    rings.push_back(std::exchange(ring, std::move(next)));
  }
  return rings;
}

// Gathers the cells fewer than distance steps away: 1 gives the cell itself, 2 adds its
// neighbours, 0 or less gives nothing.
MapInstance::Cells MapInstance::GetLocationDistance(const LocationInstance& location, int distance) {
  Cells cells;
  for (const Cells& ring : RingsAround(location)) {
    if (distance <= 0) break;
    cells.insert(cells.end(), ring.begin(), ring.end());
    --distance;
  }
  return cells;
}

int MapInstance::GetDistance(const LocationInstance& start, const LocationInstance& end) {
  int steps = 0;
  for (const Cells& ring : RingsAround(start)) {
    // Cells are compared by address, so end must be a cell of this map; a copy is not found and
    // yields -1, as an unreachable cell does. The start itself is at 0.
    if (std::ranges::count(ring, &end) > 0) return steps;
    ++steps;
  }
  return -1;
}

LocationInstance* MapInstance::GetLocationInstanceAtDistance(const LocationInstance& start, int n, bool clockwise) {
  LocationInstance* cell = GetLocationInstance(start.Position);
  // Whole laps change nothing.
  if (n > Width * Height) n %= std::max(CountOf(GetValidLocations()), 1);
  for (int step = 0; step < n; ++step) {
    cell = GetLocationInstance(clockwise ? cell->ClockwiseLocation : cell->PreviousLocation);
  }
  return cell;
}

}  // namespace kalvor
