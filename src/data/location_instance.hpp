#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums.hpp"
#include "config/trigger.hpp"
#include "data/fwd.hpp"
#include "data/grid_pos.hpp"

namespace kalvor {

// A group of triggers that a card or a command has laid on a cell.
struct LocationTriggerInstance {
  std::string Key;   // The group's own name, such as "陷阱"; its triggers have theirs.
  int StayTurn = 0;  // Ten-day periods left.
  std::vector<Trigger> Triggers;
  bool TriggerParseToEnemy = false;  // An enemy fought on the cell gets the triggers too.

  std::vector<Trigger> GetTriggers(std::string_view name) const;
};

struct LocationGod {
  std::string Key;
  int Rounds = 0;
};

// Opaque, each channel from 0 to 1.
struct LocationColor {
  float r = 0;
  float g = 0;
  float b = 0;

  friend bool operator==(LocationColor, LocationColor) = default;
};

// One cell of the run's map.
struct LocationInstance {
  // The cell's current kind, which cards may change until the next ten-day settlement.
  const cfg::Location& Location() const;
  kalvor::LocationType LocationType() const;
  bool IsOpen() const { return LocationType() != kalvor::LocationType::Locked; }
  LocationColor GetColor() const;

  void ChangeLocation(const cfg::Location& location);
  void ResetLocationType() { LocationId = OriginLocationId; }
  // The level stays within the range that a save keeps.
  void ChangeLevel(int delta);

  // The neighbours, without the one that the walker came from.
  std::vector<GridPos> GetNextLocations(GridPos from) const;

  void AddTrigger(LocationTriggerInstance group) { TriggersMap.push_back(std::move(group)); }
  // By the triggers' own key, over all groups.
  std::vector<Trigger> GetTriggers(std::string_view name) const;
  int GetTriggerSumInt(std::string_view key, int index = 0) const;
  // By the groups' key.
  std::vector<LocationTriggerInstance> GetLocationTriggers(std::string_view name) const;

  bool IsEmpty() const { return CardList.empty(); }

  int LocationInstanceId = 0;
  int LocationId = 0;
  int OriginLocationId = 0;
  std::string LocationName;
  int Level = 0;
  GridPos Position;
  std::string Owner;               // A role's key; empty while nobody holds the place.
  std::vector<GridPos> Neighbors;  // The open ones.
  GridPos ClockwiseLocation;
  GridPos PreviousLocation;
  std::optional<LocationGod> God;
  std::vector<std::string> CardList;
  std::vector<LocationTriggerInstance> TriggersMap;
};

}  // namespace kalvor
