#pragma once

#include "data/fwd.hpp"

namespace kalvor::Helpers {

// The largest int once the role is at its level cap.
int GetExperienceToNextLevel(int level, const MapPlayer& role);

// Between a total of experience and a count of levels, regardless of any role's triggers.
int CalculateCurrentLevel(int totalExp);
int CalculateTotalExp(int level);

}  // namespace kalvor::Helpers
