/*
 * Answers what a map cell currently is and which triggers lie on it. The cell keeps only a
 * location id; its kind and colour are looked up through the config record on each call, so
 * ChangeLocation shows at once. Trigger queries go through the groups in the order they were laid
 * and return copies, which callers may change without touching the cell.
 */
#include "data/location_instance.hpp"

#include <algorithm>
#include <iterator>

#include "config/levels.hpp"
#include "config/tables.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {
namespace {

// Works for triggers and for whole groups, as both have a Key. It appends, so matches from several
// groups can gather in one list.
template <class T>
void AppendNamed(std::vector<T>& to, const std::vector<T>& from, std::string_view name) {
  std::ranges::copy_if(from, std::back_inserter(to), [&](const T& item) { return item.Key == name; });
}

}  // namespace

std::vector<Trigger> LocationTriggerInstance::GetTriggers(std::string_view name) const {
  std::vector<Trigger> found;
  AppendNamed(found, Triggers, name);
  return found;
}

const cfg::Location& LocationInstance::Location() const { return ConfigTables::Tables().TbLocation.Get(LocationId); }

LocationType LocationInstance::LocationType() const { return Location().Type; }

LocationColor LocationInstance::GetColor() const {
  using enum kalvor::LocationType;
  switch (LocationType()) {
    case EmptyLand: return {1, 1, 1};
    case InitialLocation:
    case Bookstore: return {0, 1, 0};
    case TrainingGym: return {1, 0, 0};
    case MartialArtsHall:
    case SpecialLocation:
    case Sect: return {1, 0.92156863f, 0.015686275f};
    case AdventureSpot: return {0, 0, 1};
    case Market: return {0, 1, 1};
    case MartialExpedition: return {1, 0, 1};
    case MonsterSpawnPoint: return {0, 0, 0};
    // Kinds without a case of their own, Locked among them, come out grey.
    default: return {0.5f, 0.5f, 0.5f};
  }
}

void LocationInstance::ChangeLocation(const cfg::Location& location) { LocationId = location.Id; }

// The addition saturates first, so a huge delta cannot overflow before HeldLevel brings the result
// into range.
void LocationInstance::ChangeLevel(int delta) { Level = cfg::HeldLevel(SaturatingAdd(Level, delta)); }

std::vector<GridPos> LocationInstance::GetNextLocations(GridPos from) const {
  // Works on a copy, so the cell keeps its links. At a dead end entered from its only neighbour,
  // the result is empty.
  std::vector<GridPos> next = Neighbors;
  std::erase(next, from);
  return next;
}

std::vector<Trigger> LocationInstance::GetTriggers(std::string_view name) const {
  std::vector<Trigger> found;
  for (const LocationTriggerInstance& group : TriggersMap) AppendNamed(found, group.Triggers, name);
  return found;
}

int LocationInstance::GetTriggerSumInt(std::string_view key, int index) const {
  int sum = 0;
  for (const Trigger& trigger : GetTriggers(key)) sum = SaturatingAdd(sum, trigger.GetParamInt(index));
  return sum;
}

std::vector<LocationTriggerInstance> LocationInstance::GetLocationTriggers(std::string_view name) const {
  std::vector<LocationTriggerInstance> found;
  AppendNamed(found, TriggersMap, name);
  return found;
}

}  // namespace kalvor
