/*
 * Puts enemies on the map, takes them off and turns ordinary ones into elites. Spawning and
 * destroying change the game data first and then await the map view, so code that runs during the
 * animation already sees the new state. TurnOneEnemyElite builds on both: it removes a random
 * enemy and spawns an elite with the same location and level.
 */
#include <iterator>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/random.hpp"
#include "run/elite_talents.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

constexpr int kDifficultyWithElites = 4;
constexpr int kDifficultyWithRareTalents = 5;

// Draws two talents, or three for the two named keys. From difficulty 5 the pool grows from 14 to
// 23 names and the draw by two, so those two get five.
std::vector<std::string_view> DrawEliteTalents(const MapPlayer& elite) {
  std::vector<std::string_view> pool(std::begin(kEliteTalents), std::end(kEliteTalents));
  int count = elite.Key == "土匪精英" || elite.Key == "镖师精英" ? 3 : 2;
  if (MapGameManager::Difficulty() >= kDifficultyWithRareTalents) {
    pool.insert(pool.end(), std::begin(kRareEliteTalents), std::end(kRareEliteTalents));
    count += 2;
  }
  return ToolsShared::GetRandomElementListInList(pool, count);
}

}  // namespace

Task<> MapGameManager::SpawnEnemy(MapPlayerPtr enemy) {
  GameData().AddPlayer(enemy);
  co_await MapGameUI().SpawnMonster(enemy);
}

Task<> MapGameManager::SpawnEliteEnemy(MapPlayerPtr enemy) {
  // Talents are added before the spawn, so the role is complete when the map first shows it.
  for (const std::string_view talent : DrawEliteTalents(*enemy)) enemy->AddTalent(talent, true);
  enemy->IsClockwise = true;
  co_await SpawnEnemy(enemy);
}

Task<> MapGameManager::DestroyEnemy(MapPlayerPtr enemy) {
  GameData().RemovePlayer(enemy);
  co_await MapGameUI().DestroyMonster(enemy);
}

std::vector<LocationInstance*> MapGameManager::GetCanSpawnLocations() {
  std::vector<LocationInstance*> cells = MapInstance().GetValidLocations();
  // Leaves out the starting cell and cells where somebody stands.
  std::erase_if(cells, [](const LocationInstance* cell) {
    return cell->LocationType() == LocationType::InitialLocation || GetPlayerInLocation(cell, true);
  });
  return cells;
}

Task<> MapGameManager::TurnOneEnemyElite(EliteOccasion occasion) {
  if (Difficulty() < kDifficultyWithElites) co_return;
  const bool isRunStart = occasion == EliteOccasion::RunStart;
  // The two occasions start from different lists, but the same filter then leaves only ordinary
  // map enemies.
  std::vector<MapPlayerPtr> candidates = isRunStart ? GameData().GetAllEnemies() : GameData().GetPlayers();
  std::erase_if(candidates, [](const MapPlayerPtr& role) {
    // An elite of a gatekeeper would no longer be the one whose defeat the run waits for.
    return role->PlayerType() != MapPlayer::Type::MapEnemy || role->Data().RoleType != RoleType::Enemy ||
           role->IsGatekeeper();
  });
  const MapPlayerPtr enemy = ToolsShared::GetRandomElement(candidates);
  // With no candidate the map stays as it is.
  if (!enemy) co_return;

  // The elite's key is the old one with a suffix: "土匪" becomes "土匪精英", one of the keys that draw
  // an extra talent.
  const std::string key = enemy->Key + "精英";
  // The old role leaves first, which frees the cell for the elite. The local pointer keeps it
  // alive, as its location, level and name are still read below.
  co_await DestroyEnemy(enemy);
  co_await SpawnEliteEnemy(
      MapPlayerFactory::CreateMapPlayer(key, enemy->CurrentLocation, MapPlayer::Type::MapEnemy, enemy->Level, key));
  co_await UITools::ShowMessageAsync((isRunStart ? "" : "玩家") + enemy->PlayerName + "进化为精英", "确定");
}

}  // namespace kalvor
