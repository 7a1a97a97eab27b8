/*
 * Walks the hero round the ring of cells without the game's own run loop. Each round puts a
 * stranger ahead, waits for the player, takes the stranger away and moves the hero by the dice.
 * Wander drives this on the run record that CreateSampleRun made, changing the record itself and
 * telling the view about each change.
 */
#include "app/development/grid_map_scene.hpp"

#include <numeric>

#include "app/development/sample_run.hpp"
#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene_manager.hpp"
#include "map_view/grid_map/simple_map_ui.hpp"

namespace kalvor {
namespace {

constexpr int kStrangerDistance = 2;

// Counts along the direction the hero is facing: 1 is the next cell on his way. The result is
// dereferenced unchecked, so the map must have a cell at that distance.
LocationInstance& CellAhead(const MapPlayer& hero, int steps) {
  MapInstance& map = GameRuntimeData::Instance().MapInstance;
  return *map.GetLocationInstanceAtDistance(*hero.CurrentLocationInstance(), steps, hero.IsClockwise);
}

MapPlayerPtr MakeStranger(GridPos position) {
  // Copies a random record of the enemy table, which must not be empty; the record supplies both
  // the role and the key of the stranger.
  const cfg::MapEnemy record = ToolsShared::GetRandomElement(ConfigTables::Tables().TbMapEnemy.DataList());
  return MapPlayerFactory::CreateMonsterPlayer(record.Roledata, position, record.Key);
}

Task<> WalkByTheDice(IMapGameUI& view, GameRuntimeData& run) {
  const MapPlayerPtr hero = run.Zhujue();
  const std::vector<int> dice = run.Dice.RollMove();
  // The walk is as long as all dice together: 3 and 4 give seven steps.
  const int steps = std::reduce(dice.begin(), dice.end());
  co_await view.ShowRollDice(dice);
  for (int i = 0; i < steps; ++i) {
    // The record moves first and the view follows, one cell at a time, so that the marker passes
    // through every cell instead of jumping to the last.
    hero->CurrentLocation = CellAhead(*hero, 1).Position;
    co_await view.MovePlayer(hero, 1);
  }
  LocationInstance* cell = hero->CurrentLocationInstance();
  co_await view.RefreshLocation(cell);
  co_await view.DebugLog(Format("走了{0}步，来到{1}", steps, cell->Location().Name));
}

Task<> Wander(IMapGameUI& view, GameRuntimeData& run) {
  co_await view.InitGameBoard(run.MapInstance);
  co_await view.InitPlayer(run.GetPlayers());
  // The loop has no exit of its own; the walk goes on for as long as its task does.
  for (;;) {
    ++run.CurrentRound;
    view.RefreshPlayerInfo(run.Zhujue());
    // His marker does not scroll with the board, so he stays only while the hero stands.
    const MapPlayerPtr stranger = MakeStranger(CellAhead(*run.Zhujue(), kStrangerDistance).Position);
    co_await view.SpawnMonster(stranger);
    co_await view.DebugLog(Format("{0}出现在前方", stranger->PlayerName));
    co_await view.WaitingForPlayerOperation();
    co_await view.DestroyMonster(stranger);
    co_await WalkByTheDice(view, run);
  }
}

}  // namespace

void StartGridMapScene() {
  // Comes first, because the view and Wander read the map and the players from this record.
  CreateSampleRun();
  SceneManager::LoadScene("GridMap");
  auto* view = SceneManager::ActiveScene().AddComponent<SimpleMapUI>();
  view->RunAsync([view] { return Wander(*view, GameRuntimeData::Instance()); });
}

}  // namespace kalvor
