#pragma once

#include <vector>

#include "data/fwd.hpp"
#include "engine/core/json_fwd.hpp"

namespace kalvor {

// A team as the save store keeps it beside the run, so that a battle can be looked into afterwards.
Json TeamToJson(const std::vector<MapPlayerPtr>& team);
// The roles come back checked and bound. An unusable team is a SaveError.
std::vector<MapPlayerPtr> TeamFromJson(const Json& saved);

}  // namespace kalvor
