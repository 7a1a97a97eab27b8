/*
 * Writes a run that is well under way straight into the run data, then loads the tile map scene
 * and starts the map manager on it. The data stands before the scene loads, so the scene finds it
 * on its first look.
 */
#include "support/screen/busy_map.hpp"

#include "app/wiring.hpp"
#include "commands/game_logic.hpp"
#include "data/map_player_factory.hpp"
#include "engine/scene/scene_manager.hpp"
#include "map_view/tile_map/tile_map_scene.hpp"
#include "run/map_game_manager.hpp"
#include "support/test_tables.hpp"

namespace kalvor {

void OpenBusyMap() {
  const cfg::Tables& tables = TestTables::OfTheGame().Install();
  InstallGameLogic();
  InstallWindows();
  GameRuntimeData& run =
      GameRuntimeData::CreateNew(GameRuntimeData::kDefaultHero, {&tables.TbSkillBag.DataList().at(0)});
  const MapPlayerPtr hero = run.Zhujue();
  // Counts from the hero's own cell in the hero's walking direction, so the distances below lie
  // ahead whichever way that is.
  const auto ahead = [&](int steps) {
    return run.MapInstance.GetLocationInstanceAtDistance(*hero->CurrentLocationInstance(), steps, hero->IsClockwise);
  };

  for (const char* card : {"回血卡", "街道陷阱卡", "奇遇卡", "请财神"})
    hero->HandCards.push_back(std::make_shared<MapCardInstance>(card));
  hero->AddMapBuff("客栈入股", 3);
  hero->SetMoney(1240);
  run.AddTask(std::make_shared<TaskInstance>("送镖", "镇远镖局", "把镖货平安送到接头人手上。"));
  for (const auto& [key, steps] :
       {std::pair("江湖刀客", 3), {"野狼", 7}, {"欧冶子", 11}, {"杀手", 15}, {"毒道人", 18}}) {
    // An enemy whose row has an empty Roledata is created under its own key.
    const std::string& role = tables.TbMapEnemy.Get(key).Roledata;
    run.AddPlayer(MapPlayerFactory::CreateMonsterPlayer(role.empty() ? key : role, ahead(steps)->Position, key));
  }
  ahead(13)->God = LocationGod{"财神", 1};
  run.CurrentRound = 45;
  run.CurrentXun = 3;
  run.IsWaitingForOperation = true;

  SceneManager::LoadScene(kTileMapScene);
  MapGameManager::Instance().Init(false);
}

}  // namespace kalvor
