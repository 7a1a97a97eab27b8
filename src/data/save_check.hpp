#pragma once

#include "data/fwd.hpp"

namespace kalvor {

// Whether the game can go on from what was read. Both bind the roles on trial, touch nothing else,
// and fail with a SaveError that names the first fault.
void CheckLoadedRun(GameRuntimeData& run);
void CheckLoadedRole(MapPlayer& role);

}  // namespace kalvor
