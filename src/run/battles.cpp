/*
 * Starts battles and picks how they are shown. StartBattleWithTeam gathers the current player and
 * his team mates and passes them to StartBattle, which fights on the scroll map or in the battle
 * window and then runs the map buffs due at battle time. StartCustomBattle goes straight to the
 * window with one player and a generated team, so those buffs do not run. SimulatBattle only
 * computes a winner.
 */
#include "battle/battle_simulator.hpp"
#include "config/tables.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/game_windows.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

// Preparing adds skills, triggers and talents, so it happens before the first battle only.
void PrepareTeamMate(const MapPlayerPtr& mate) {
  // A mate without a record is logged and left unprepared, but StartBattleWithTeam still adds him
  // to the team.
  const cfg::Teammate* record = ConfigTables::Tables().TbTeammate.GetOrDefault(mate->Key);
  if (!record) {
    LogUtils::LogError("找不到队友{0}的配置", mate->Key);
  } else if (MapGameManager::GameData().MarkTeamMatePrepared(mate)) {
    BattleTeamLogic::SetBattleMapPlayerInfo(mate->Level, mate, *record);
  }
}

// Fades in again after a failed battle too.
Task<BattleResultInfo> FightOnScrollMap(IMapGameUI& view, std::vector<MapPlayerPtr> players,
                                        std::vector<MapPlayerPtr> enemys, std::string bonusStr) {
  co_await view.FadeOut();
  BattleResultInfo result;
  std::exception_ptr failure;
  try {
    result = co_await GameWindows::StartScrollMapBattle(players, enemys, bonusStr);
  } catch (...) {
    // A catch block cannot contain co_await, so the exception is stored, the view fades in, and
    // only then is it thrown again.
    failure = std::current_exception();
  }
  co_await view.FadeIn();
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

}  // namespace

Task<BattleResultInfo> MapGameManager::StartBattleWithTeam(std::vector<MapPlayerPtr> enemys, std::string bonusStr) {
  std::vector<MapPlayerPtr> team{CurrentPlayer()};
  // Loops over a copy, so a change to TeamMates during preparation cannot invalidate the loop.
  for (const MapPlayerPtr& mate : std::vector(GameData().TeamMates)) {
    PrepareTeamMate(mate);
    team.push_back(mate);
  }
  co_return co_await StartBattle(std::move(team), std::move(enemys), std::move(bonusStr));
}

Task<BattleResultInfo> MapGameManager::StartBattle(std::vector<MapPlayerPtr> players, std::vector<MapPlayerPtr> enemys,
                                                   std::string bonusStr) {
  BattleResultInfo result;
  if (IsNewUI()) {
    result = co_await FightOnScrollMap(MapGameUI(), players, enemys, bonusStr);
  } else {
    co_await GameWindows::WaitForClickStartBattle(CurrentPlayer(), enemys);
    result = co_await GameWindows::StartBattle(players, enemys, bonusStr);
  }
  // Runs whoever won, but not when the battle threw.
  co_await ExecuteMapBuffs(CurrentPlayer(), MapBuffExecuteTime::Battle);
  co_return result;
}

Task<BattleResultInfo> MapGameManager::StartCustomBattle(MapPlayerPtr player, float levelRate, float levelAdd,
                                                         std::string enemyKey, std::string bonusStr) {
  // The enemy level follows the player's and is rounded down: level 5 with rate 1.25 and add 1
  // gives 7.25, so 7.
  const int level = FloorToInt(levelRate * static_cast<float>(player->Level) + levelAdd);
  co_return co_await GameWindows::StartBattle({player}, BattleTeamLogic::GenerateBattleTeam(enemyKey, level), bonusStr);
}

Task<bool> MapGameManager::SimulatBattle(MapPlayerPtr player, MapPlayerPtr enemy) {
  // Any result other than a win for the first role, a draw included, yields false.
  co_return BattleSimulator::SimulateBattle(*player, *enemy) == BattleResult::Player1Wins;
}

}  // namespace kalvor
