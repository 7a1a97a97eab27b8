#pragma once

#include "battle/battle_result.hpp"
#include "data/fwd.hpp"

namespace kalvor::BattleSimulator {

// A quick duel of plain attack, defence, critical and dodge values, without skills or a window. It is a draw when both
// fall together, or when neither can bring the other down.
BattleResult SimulateBattle(const MapPlayer& player1, const MapPlayer& player2);

}  // namespace kalvor::BattleSimulator
