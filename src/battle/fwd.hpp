#pragma once

#include <array>
#include <memory>
#include <vector>

namespace kalvor {

class BattleLogic;
class BattleManager;
class BattleRole;
class IBattleUI;

using BattleRolePtr = std::shared_ptr<BattleRole>;
// A whole team, the bench included.
using BattleTeam = std::vector<BattleRolePtr>;

inline constexpr int kFieldSlots = 5;
// One side of the field by slot; an empty slot is null.
using BattleField = std::array<BattleRolePtr, kFieldSlots>;

}  // namespace kalvor
