/*
 * Sets up a full battle without a run loop: tables, game logic and windows come first, then a new
 * run, and then two teams built from fixed role keys, all at one level, are handed to the battle
 * window.
 */
#include "support/screen/busy_battle.hpp"

#include "app/wiring.hpp"
#include "commands/game_logic.hpp"
#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/game_windows.hpp"

namespace kalvor {
namespace {

constexpr int kLevel = 12;

std::vector<MapPlayerPtr> MakeTeam(std::vector<std::string> keys, int size) {
  // Keeps the first keys of the list; a size above five would pad it with empty keys.
  keys.resize(size);
  std::vector<MapPlayerPtr> team;
  for (const std::string& key : keys) {
    const cfg::Role& record = ConfigTables::Tables().TbRole.Get(key);
    team.push_back(MapPlayerFactory::GenerateMapPlayerWithLevel(record, kLevel, MapPlayer::Type::Other));
    BattleTeamLogic::SetRoleInfo(kLevel, key, team.back());
  }
  return team;
}

}  // namespace

Task<BattleResultInfo> OpenBusyBattle(int fightersASide) {
  ConfigTables::Init(false);
  InstallGameLogic();
  InstallWindows();
  GameRuntimeData::CreateNew(GameRuntimeData::kDefaultHero);
  const auto players = MakeTeam({"朱砂娘", "燕捕头", "哑僧", "阿篙", "铁婶"}, fightersASide);
  // Needs at least one fighter a side, since front() requires a team that is not empty.
  players.front()->AddTalent("小狗跟随");
  const auto enemies = MakeTeam({"江湖刀客", "毒道人", "猛虎", "杀手", "土匪精英"}, fightersASide);
  return GameWindows::StartBattle(players, enemies, "");
}

}  // namespace kalvor
