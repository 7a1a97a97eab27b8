/*
 * Stores a run under the key of its numbered slot and brings it back, and does the same for a team
 * as plain JSON. Reading comes first and checking second, so a caller gets a result only when both
 * went through; a fault leaves as an exception.
 */
#include "data/save_check.hpp"
#include "data/save_codec.hpp"
#include "data/team_save.hpp"

namespace kalvor {
namespace {

std::string SlotKey(int index) { return Format("GameRuntimeData{0}", index); }

}  // namespace

bool GameRuntimeData::HasSave(int index) { return SaveStore::KeyExists(SlotKey(index)); }

void GameRuntimeData::Save(int index) const { SaveStore::Save(SlotKey(index), SaveWriter::Write(*this)); }

std::unique_ptr<GameRuntimeData> GameRuntimeData::Load(int index) {
  const std::string key = SlotKey(index);
  auto run = std::make_unique<GameRuntimeData>();
  SaveReader(SaveStore::Load(key), key).Read(*run);
  CheckLoadedRun(*run);
  return run;
}

Json TeamToJson(const std::vector<MapPlayerPtr>& team) { return SaveWriter::Write(team); }

std::vector<MapPlayerPtr> TeamFromJson(const Json& saved) {
  std::vector<MapPlayerPtr> team;
  SaveReader(saved, "Team").Read(team);
  for (const MapPlayerPtr& role : team) CheckLoadedRole(*role);
  return team;
}

}  // namespace kalvor
