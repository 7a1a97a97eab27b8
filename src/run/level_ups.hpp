#pragma once

#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Congratulates the hero on reaching that level.
Task<bool> AnnounceLevel(const MapPlayer& hero, int level);

// What one level brings: more board at every second, and a bonus. False when there was no bonus to offer.
Task<bool> RewardLevel(MapPlayerPtr hero, int level);

}  // namespace kalvor
