#pragma once

#include <string>
#include <vector>

#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/ordered_map.hpp"

namespace kalvor {

// A hand-made fighter for test battles.
struct RoleConfigTemp {
  // A new role at level 1 with exactly these attributes and skills. None of the skills lies on its board.
  MapPlayerPtr ToMapPlayer() const;
  // Takes the five base attributes from the role's record.
  void LoadExcelData();

  friend bool operator==(const RoleConfigTemp&, const RoleConfigTemp&) = default;

  std::string Name;  // a role key
  OrderedMap<RoleProperty, int> BaseAttributes;
  OrderedMap<std::string, int> EquippedSkills;  // stars by skill key
  std::string EquippedXinfa;
  OrderedMap<std::string, std::string> Triggers;  // arguments by trigger key
};

std::vector<MapPlayerPtr> ToMapPlayers(const std::vector<RoleConfigTemp>& configs);

// Each table is stored as {"keys": [...], "values": [...]}. Reading raises for anything that is missing, for a
// number that is not whole or not in the int range, and for an attribute key that is none of the five.
void to_json(Json& json, const RoleConfigTemp& config);
void from_json(const Json& json, RoleConfigTemp& config);

}  // namespace kalvor
