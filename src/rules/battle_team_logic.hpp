#pragma once

#include <string>
#include <vector>

#include "config/records/roles.hpp"
#include "data/fwd.hpp"
#include "data/map_player.hpp"

// Builds the roles that fight for or against the hero. (What they do in a fight is BattleLogic's.)
namespace kalvor::BattleTeamLogic {

// The enemy team of a battle record: what its sets up to `level` add and replace, in order.
std::vector<MapPlayerPtr> GenerateBattleTeam(const std::string& battleKey, int level);

// Completes the role from the team-mate record under `key`, when there is one.
void SetRoleInfo(int level, const std::string& key, const MapPlayerPtr& role);

// Gives the role the record's skills (all equipped), triggers, inner art and growth up to `level`,
// and the triggers of the run's difficulty. Nothing is cleared first: do it once for each role.
void SetBattleMapPlayerInfo(int level, const MapPlayerPtr& role, const cfg::Teammate& record);

// A role with the basic inner art whose attributes have grown linearly to `level`.
MapPlayerPtr GenerateMapPlayer(const cfg::Role& role, int level, MapPlayer::Type type);

}  // namespace kalvor::BattleTeamLogic
