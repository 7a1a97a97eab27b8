/*
 * Puts enemies and elites on the map as the command arguments ask. MakeRole draws one key, settles
 * the level and finds a cell; the two commands differ in the extra levels they add and in how the
 * game spawns the role. When no cell is found nothing is spawned, yet the command list goes on.
 */
#include "commands/argument_bounds.hpp"
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"
#include "data/map_player_factory.hpp"
#include "rules/location_logic.hpp"

namespace kalvor::Locations {
namespace {

bool IsHardRun() { return MapGameManager::Difficulty() > 2; }

// Argument 2 is the mode. Arguments 3 and 4 are x and y for "coordinates", but direction and steps
// for "player_distance". A mode that is not known falls back to the random cell, just as a missing
// one does.
const LocationInstance* ChooseCell(const CommandArgs& args) {
  MapInstance& map = Run().MapInstance;
  const LocationInstance* anywhere = ToolsShared::GetRandomElement(MapGameManager::GetCanSpawnLocations());
  const LocationInstance* herosCell = Run().Zhujue()->CurrentLocationInstance();
  const std::string mode = args.TextOr(2, "rand");
  if (mode == "player") return herosCell;
  if (mode == "coordinates") return map.GetLocationInstance(args.Int(3), args.Int(4));
  if (mode == "player_distance") return map.GetLocationInstanceAtDistance(*herosCell, args.Int(4), args.Int(3) == 1);
  return anywhere;
}

// Null when there is no cell for it.
MapPlayerPtr MakeRole(const CommandArgs& args, int extraLevels) {
  const std::string key = ToolsShared::GetRandomElement(Split(args.Text(0), '|'));
  const int level = args.Text(1) == "player_level" ? Run().Zhujue()->Level : LevelArgument(args, 1);
  const cfg::MapEnemy& record = ConfigTables::Tables().TbMapEnemy.Get(key);
  const LocationInstance* cell = ChooseCell(args);
  if (!cell) return nullptr;
  // A gatekeeper comes where he is sent, to meet the hero in the round that the map promises.
  cell =
      MapLocationLogic::GetMapEnemyGeneratePos(cell->Position, record.NeedBattle && !MapPlayer::IsGatekeeper(record));
  // The sum saturates, so a huge level from content stays at the limit instead of overflowing.
  return MapPlayerFactory::CreateMapPlayer(record.Roledata, cell->Position, MapPlayer::Type::MapEnemy,
                                           SaturatingAdd(level, extraLevels), key);
}

}  // namespace

Task<bool> GenerateMapEnemy(CommandContext, CommandArgs args) {
  // On a hard run, one level for every two xun past the second: xun 7 gives (7 - 2) / 2 = 2. The
  // max keeps the earliest xun from lowering the level.
  const int extraLevels = IsHardRun() ? std::max(Run().CurrentXun - 2, 0) / 2 : 0;
  if (const MapPlayerPtr enemy = MakeRole(args, extraLevels)) {
    enemy->IsClockwise = true;
    co_await Game().SpawnEnemy(enemy);
  }
  co_return true;
}

Task<bool> GenerateMapElite(CommandContext, CommandArgs args) {
  // Elites gain from the start, without the two xun of grace: xun 7 gives 7 / 2 = 3.
  const int extraLevels = IsHardRun() ? Run().CurrentXun / 2 : 0;
  if (const MapPlayerPtr elite = MakeRole(args, extraLevels)) co_await Game().SpawnEliteEnemy(elite);
  co_return true;
}

}  // namespace kalvor::Locations
