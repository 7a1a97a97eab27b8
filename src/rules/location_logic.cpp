/*
 * Prices and carries out building upgrades, and picks the cell where a new map role appears. An
 * upgrade asks the player first, then tests his money, and pays through MapPlayerLogic before the
 * level rises. The placement reads the current map from GameRuntimeData and changes nothing there.
 */
#include "rules/location_logic.hpp"

#include <cmath>

#include "config/records.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor {

// Level 1 costs 25: 1.25^2 * 6 * 1 = 9.375, rounded up to 10, plus 15. Level 2 costs 39.
int BuildingLogic::GetLevelUpPrice(int level) { return ToInt(std::ceil(std::pow(1.25, level + 1.0) * 6 * level) + 15); }

// The location is held by reference across the dialogs, so it must outlive the task.
Task<> BuildingLogic::LevelUpBuilding(LocationInstance& locationInstance, MapPlayerPtr mapPlayer) {
  const int price = GetLevelUpPrice(locationInstance.Level);
  const std::string question = Format("{0}当前等级：{1}，升级需要{2}金钱，是否升级？", locationInstance.Location().Name,
                                      locationInstance.Level, price);
  if (!co_await UITools::ShowConfirmAsync(question)) co_return;
  // Tested only after the player agrees, so a poor player still learns the price.
  if (mapPlayer->Money() < price) {
    co_await UITools::ShowMessageAsync("金钱不足！");
    co_return;
  }
  MapPlayerLogic::ChangeMoney(mapPlayer, -price);
  locationInstance.ChangeLevel(1);
  co_await UITools::ShowMessageAsync("升级成功！");
}

LocationInstance* MapLocationLogic::GetMapEnemyGeneratePos(GridPos iniPos, bool isEnemy) {
  MapInstance& map = GameRuntimeData::Instance().MapInstance;
  if (isEnemy) {
    MapInstance::Cells preferred = map.GetLocationsWithTrigger("敌人优先出现");
    // Filters the local list, so the random pick below sees free cells only.
    std::erase_if(preferred, [&](const LocationInstance* cell) { return map.HasPlayerInLocation(cell->Position); });
    if (!preferred.empty()) return preferred[EngineRandom::Range(0, CountOf(preferred))];
  }
  return map.GetLocationInstance(iniPos);
}

}  // namespace kalvor
