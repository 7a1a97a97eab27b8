#pragma once

#include "battle/battle_result.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Loads the game's own tables and opens a battle of up to five of its roles a side, the first of them with a dog.
Task<BattleResultInfo> OpenBusyBattle(int fightersASide);

}  // namespace kalvor
