#pragma once

#include <string>
#include <vector>

namespace kalvor {

class GameRuntimeData;

// What is wrong with a run, of all that must hold between any two of its steps.
std::vector<std::string> BrokenInvariants(GameRuntimeData& run);

}  // namespace kalvor
