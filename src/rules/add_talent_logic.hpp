#pragma once

#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor::AddTalentLogic {

// Runs the commands that a talent brings when a role gains it.
Task<> PostProcessTalent(MapPlayerPtr mapPlayer, const cfg::Talent* talent);

}  // namespace kalvor::AddTalentLogic
