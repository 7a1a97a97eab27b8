// The line-up of the last battle, kept so that the debug tools can fight it again.
#pragma once

#include <vector>

#include "battle/fwd.hpp"
#include "data/fwd.hpp"

namespace kalvor {

struct LineUp {
  std::vector<MapPlayerPtr> players;
  std::vector<MapPlayerPtr> enemys;
};

// On in a fresh process. Writing a line-up takes longer than fighting it without a window.
void KeepLastBattle(bool keep);

// A failure is only logged.
void SaveLastBattle(const BattleTeam& playerTeam, const BattleTeam& enemyTeam);
// The roles come back bound. Raises SaveError when there is no usable line-up.
LineUp LoadLastBattle();

}  // namespace kalvor
