#pragma once

#include <string>

#include "data/map_player.hpp"

// None of these registers the role with the run.
namespace kalvor::MapPlayerFactory {

// A role on a cell, one level higher for each "等级提升" trigger that lies there.
MapPlayerPtr CreateMapPlayer(const std::string& roleKey, GridPos position, MapPlayer::Type type, int level,
                             const std::string& mapEnemyKey = {},
                             MapPlayer::TalentCommands talentCommands = MapPlayer::TalentCommands::Run);

// A role with the name and the inner art of its record.
MapPlayerPtr GenerateMapPlayerWithLevel(const cfg::Role& role, int level, MapPlayer::Type type,
                                        const std::string& mapEnemyKey = {},
                                        MapPlayer::TalentCommands talentCommands = MapPlayer::TalentCommands::Run);

// A role with the id -1, named by its key, for a scripted event.
MapPlayerPtr CreateFakeMapPlayer(const std::string& key, const std::string& xinfa, MapPlayer::Type type, int level,
                                 const std::string& mapEnemyKey = {});

// A map enemy at the hero's level.
MapPlayerPtr CreateMonsterPlayer(const std::string& roleKey, GridPos position, const std::string& mapEnemyKey);

// A stand-in for one battle or hint: healed, with an empty board. It shares the source's inner art
// and unequipped skills, and runs no talent commands.
MapPlayerPtr CopyMapPlayer(const MapPlayer& source);

// A copy that goes on to live by itself, so it owns its inner art and skills.
MapPlayerPtr CreateMirrorPlayer(const MapPlayer& source);

}  // namespace kalvor::MapPlayerFactory
