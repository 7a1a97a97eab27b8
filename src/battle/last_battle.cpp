/*
 * Stores the owners of both teams in the save store as JSON while a process-wide switch is on, and
 * rebuilds a line-up from them later. A save writes the two lists twice: together as one array,
 * which is what loading reads, and then under a key for each team. Standard exceptions raised
 * while saving end in the log, whereas loading lets its errors reach the caller.
 */
#include "battle/last_battle.hpp"

#include <nlohmann/json.hpp>

#include "battle/battle_role.hpp"
#include "data/team_save.hpp"
#include "engine/core/log.hpp"
#include "engine/core/save_store.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

constexpr std::string_view kFile = "LastBattle";
constexpr std::string_view kBothTeams = "LastBattle_Team";

struct Switch {
  bool isOn = true;
};

Json OwnersToJson(const BattleTeam& team) {
  std::vector<MapPlayerPtr> owners;
  for (const BattleRolePtr& fighter : team) owners.push_back(fighter->Owner);
  return TeamToJson(owners);
}

}  // namespace

void KeepLastBattle(bool keep) { ProcessSlot<Switch>::Get().isOn = keep; }

void SaveLastBattle(const BattleTeam& playerTeam, const BattleTeam& enemyTeam) {
  if (!ProcessSlot<Switch>::Get().isOn) return;
  try {
    Json teams = Json::array();
    teams.push_back(OwnersToJson(playerTeam));
    teams.push_back(OwnersToJson(enemyTeam));
    SaveStore::Save(kBothTeams, teams, kFile);

    Json byKey;
    // The combined array has been saved by this point, so its elements can be moved out.
    byKey["LastBattle_PlayerTeam"] = std::move(teams[0]);
    byKey["LastBattle_EnemyTeam"] = std::move(teams[1]);
    SaveStore::SaveAll(byKey);
  } catch (const std::exception& failure) {
    LogManager::GetLogger("BattleManager").Error("The line-up of this battle was not saved: {0}", failure.what());
  }
}

LineUp LoadLastBattle() {
  const Json teams = SaveStore::Load(kBothTeams, kFile);
  // The size is checked first because indexing a const Json array past its end is undefined, not
  // an exception.
  if (!teams.is_array() || teams.size() < 2) throw SaveError("The last battle does not hold two teams.");
  return {TeamFromJson(teams[0]), TeamFromJson(teams[1])};
}

}  // namespace kalvor
