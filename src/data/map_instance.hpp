#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "data/location_instance.hpp"

namespace kalvor {

// The run's map: a grid of cells, the open ones joined into a ring road. Pointers to cells hold as
// long as the run. Lists come in grid order (x outside, y inside) unless noted, and a query for a
// single cell yields null when there is none.
class MapInstance {
 public:
  using Cells = std::vector<LocationInstance*>;

  Cells LocationList();
  Cells GetValidLocations();  // The open cells.
  bool IsValid(GridPos position);
  LocationInstance* GetLocationInstance(GridPos position);
  LocationInstance* GetLocationInstance(int x, int y) { return GetLocationInstance(GridPos{x, y}); }
  LocationInstance* GetLocationInstance(int locationInstanceId);
  LocationInstance* GetLocationInstanceById(int locationId);  // By the id of its current record.
  LocationInstance* GetInitLocationInstance();
  Cells GetLocationInstanceByTags(std::string_view tag);
  Cells GetLocationsWithTrigger(std::string_view triggerKey);

  // Who stands where, among the run's Players. All false for a position off the map.
  bool IsLocationEmptyCardAndNoPlayers(GridPos position);
  bool HasPlayerInLocation(GridPos position);
  bool HasPlayerWithOutZhujueInLocation(GridPos position);
  bool HasEnemyInLocation(GridPos position);
  bool HasNoNeedBattleRoleInLocation(GridPos position);

  Cells GetLocationsInstanceWithOutAnything();  // Open, with neither god nor role.
  LocationInstance* GetRandomLocationInstanceWithOutGod();
  LocationInstance* GetRandomLocationInstanceWithOutGodAndPlayers();

  // The cell, then the rest of the straight street through it; empty for a locked cell.
  Cells GetStreet(GridPos position);
  // The open cells in a straight line from the start, nearest first, without the start.
  Cells GetStreetSegment(GridPos start, GridPos direction);
  // The cells fewer than `distance` steps away, nearest first.
  Cells GetLocationDistance(const LocationInstance& location, int distance);
  // The fewest steps from one to the other, or -1.
  int GetDistance(const LocationInstance& start, const LocationInstance& end);
  // The cell n steps along the ring.
  LocationInstance* GetLocationInstanceAtDistance(const LocationInstance& start, int n, bool clockwise);

  std::string MapId;
  std::string MapName;
  int Width = 0;
  int Height = 0;
  std::vector<std::vector<LocationInstance>> Locations;  // [x][y]

 private:
  template <class Predicate>
  Cells Where(Predicate holds);
  std::vector<Cells> RingsAround(const LocationInstance& centre);
};

}  // namespace kalvor
