#pragma once

#include "config/records/rewards.hpp"
#include "engine/core/task.hpp"

// Grants achievements, each once for all runs.
namespace kalvor::AchievementManager {

// Checks the achievements of one moment. Only those of the ten-day settlement have checks; UseCard is no moment.
Task<> Trigger(AchievementType type);
Task<> TriggerXun();
void ExecuteAchievementEffect(const cfg::Achievement& achievement);

}  // namespace kalvor::AchievementManager
