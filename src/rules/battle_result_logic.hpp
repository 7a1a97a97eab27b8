#pragma once

#include <string>
#include <vector>

#include "battle/battle_result.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor::BattleResultLogic {

// Settles a finished battle for the hero; team mates get nothing. A win or a draw brings
// experience, money and, for a tag expression in `bonusFunc`, a bonus choice. What a defeat costs
// is up to whoever started the battle.
Task<> ProcessBattleResult(std::vector<MapPlayerPtr> enemys, std::string bonusFunc, BattleResultInfo resultInfo);

// The rewards for beating enemies of that average level, each with its own random factor.
int CalculateMoney(int avgLevel, const MapPlayerPtr& player);
int CalculateExp(int avgLevel, const MapPlayerPtr& player);

}  // namespace kalvor::BattleResultLogic
