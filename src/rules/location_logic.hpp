#pragma once

#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "engine/core/task.hpp"

namespace kalvor::BuildingLogic {

int GetLevelUpPrice(int level);
// Asks the player whether to pay for the location's next level.
Task<> LevelUpBuilding(LocationInstance& locationInstance, MapPlayerPtr mapPlayer);

}  // namespace kalvor::BuildingLogic

namespace kalvor::MapLocationLogic {

// The cell for a new map role: for an enemy a free "敌人优先出现" cell when there is one, otherwise
// the cell at `iniPos` (null outside the map).
LocationInstance* GetMapEnemyGeneratePos(GridPos iniPos, bool isEnemy);

}  // namespace kalvor::MapLocationLogic
