// Teleports, the levels of locations, and gods on the map.
#include "commands/argument_bounds.hpp"
#include "commands/general/general_commands.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "engine/core/random.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::GeneralCommands {
namespace {

using Cells = MapInstance::Cells;

// Compared letter by letter with the tags in the location table, so a change here must be made in
// that data too.
constexpr char kUpgradableTag[] = "可升级";
constexpr char kNoLocation[] = "没有找到合适的地点";
// AddGod and RandomAddGod both start a new god with this figure.
constexpr int kGodRounds = 3;

// The arguments at `index` and after it are x and y.
LocationInstance* CellOf(const CommandContext& context, const CommandArgs& args, int index) {
  // Null when no cell lies at these coordinates; callers must test for it.
  return context.MapInstance->GetLocationInstance(args.Int(index), args.Int(index + 1));
}

bool RefuseOffTheMap(const CommandArgs& args) { return Refuse(kLogger, args.Describe() + "失败，位置不在地图上"); }

// (x, y)
Task<bool> Teleport(CommandContext context, CommandArgs args) {
  const LocationInstance* cell = CellOf(context, args, 0);
  if (!cell) co_return RefuseOffTheMap(args);
  // Content that names a cell off the map is refused in the log, but a locked cell is something
  // the player should hear about.
  if (!cell->IsOpen()) co_return co_await RefuseAloud("这个地方是锁定的，无法传送");
  co_await MapGameManager::Instance().SetPlayerLocation(context.SourcePlayer, cell->Position);
  co_return true;
}

// (1 for clockwise, fewest steps, most steps)
Task<bool> TeleportAway(CommandContext context, CommandArgs args) {
  // Any value other than 1 means the other direction.
  const bool clockwise = args.Int(0) == 1;
  const int steps = ToolsShared::GetRandomInt(args.Int(1), args.Int(2));
  const LocationInstance* cell = context.SourcePlayer->CurrentLocationInstance();
  // The variable is used twice: first the cell the role stands on, then the destination. A role
  // that stands nowhere and a walk that finds no cell thus end in the same refusal below.
  if (cell) cell = context.MapInstance->GetLocationInstanceAtDistance(*cell, steps, clockwise);
  if (!cell) co_return co_await RefuseAloud(kNoLocation);
  co_await MapGameManager::Instance().SetPlayerLocation(context.SourcePlayer, cell->Position);
  co_return true;
}

Cells UpgradableCellsInRange(const CommandContext& context, int range) {
  const LocationInstance* here = context.SourcePlayer->CurrentLocationInstance();
  // A role that stands nowhere gets an empty list, which ChangeLevelOfOne later turns into the
  // message that no place was found.
  if (!here) return {};
  Cells cells = context.MapInstance->GetLocationDistance(*here, range);
  std::erase_if(cells, [](const LocationInstance* cell) {
    return std::ranges::count(cell->Location().Tags, kUpgradableTag) == 0;
  });
  return cells;
}

// Those that share the smallest measure.
Cells Least(Cells cells, const auto& measure) {
  // The smallest element of an empty range is undefined, so empty lists must leave before the call
  // to min.
  if (cells.empty()) return cells;
  const int least = measure(std::ranges::min(cells, {}, measure));
  // Ties are kept for the random draw that follows: distances 2, 1 and 1 leave the two cells at 1.
  std::erase_if(cells, [&](const LocationInstance* cell) { return measure(cell) != least; });
  return cells;
}

Task<bool> ChangeLevelOfOne(const Cells& candidates, int change) {
  // Draws among equals, and yields null when the list is empty.
  LocationInstance* cell = ToolsShared::GetRandomElement(candidates);
  if (!cell) return RefuseAloud(kNoLocation);
  cell->ChangeLevel(change);
  return UITools::ShowMessageAsync(Format("地点{0}等级变化{1}", cell->Location().Name, change));
}

// (range, change): the nearest.
Task<bool> ChangeLocationLevelByDistance(CommandContext context, CommandArgs args) {
  // Dereferences the role's cell without a test. That holds because a role without one gives an
  // empty list, and Least returns it before it ever calls the measure.
  const auto distance = [&](const LocationInstance* cell) {
    return context.MapInstance->GetDistance(*cell, *context.SourcePlayer->CurrentLocationInstance());
  };
  return ChangeLevelOfOne(Least(UpgradableCellsInRange(context, args.Int(0)), distance), LevelArgument(args, 1));
}

// (range, change): the lowest.
Task<bool> ChangeLocationLevelByDistanceInOrder(CommandContext context, CommandArgs args) {
  const auto level = [](const LocationInstance* cell) { return cell->Level; };
  return ChangeLevelOfOne(Least(UpgradableCellsInRange(context, args.Int(0)), level), LevelArgument(args, 1));
}

// (change): any of the map.
Task<bool> ChangeLocationLevelByDistanceRandom(CommandContext context, CommandArgs args) {
  // Takes every tagged cell of the map, whatever the distance from the player.
  return ChangeLevelOfOne(context.MapInstance->GetLocationInstanceByTags(kUpgradableTag), LevelArgument(args, 0));
}

// The view has one figure for each god, so none may stand on two cells.
bool IsOnTheMap(const cfg::God& god, MapInstance& map) {
  return std::ranges::any_of(map.LocationList(),
                             [&](const LocationInstance* cell) { return cell->God && cell->God->Key == god.Key; });
}

// (god, x, y)
Task<bool> AddGod(CommandContext context, CommandArgs args) {
  const cfg::God& god = ConfigTables::Tables().TbGods.Get(args.Text(0));
  LocationInstance* cell = CellOf(context, args, 1);
  // The whole map is searched, not just the target cell, and this refusal comes before the one for
  // a cell off the map.
  if (IsOnTheMap(god, *context.MapInstance)) co_return co_await RefuseAloud("这个地方已经有" + god.Key + "了");
  if (!cell) co_return RefuseOffTheMap(args);

  MapGameManager& game = MapGameManager::Instance();
  IMapGameUI& view = game.MapGameUI();
  // The new god is in place and the old one in hand before the first await, so whatever runs
  // during the animations already sees the new state.
  const std::optional<LocationGod> replaced = std::exchange(cell->God, LocationGod{god.Key, kGodRounds});
  // The old figure leaves before the new one enters, and the command waits for that. The entrance
  // itself is not waited for.
  if (replaced) co_await view.RemoveGod(replaced->Key, true);
  // The list goes on while the god makes its entrance.
  game.RunTask([&view, &god, cell] { return view.AddGod(god.Key, cell); }).Forget();
  co_return true;
}

Task<bool> RandomAddGod(CommandContext context, CommandArgs) {
  // Gods already on the map are left out beforehand, so the draw cannot produce a second figure of
  // one of them. When all are present, the pick is null.
  std::vector<const cfg::God*> absent;
  for (const cfg::God& god : ConfigTables::Tables().TbGods.DataList()) {
    if (!IsOnTheMap(god, *context.MapInstance)) absent.push_back(&god);
  }
  const cfg::God* god = ToolsShared::GetRandomElement(absent);
  if (!god) co_return Refuse(kLogger, "随机生成神仙失败，没有可生成的神仙");
  // Asks for a cell without a god, so nothing has to be replaced or removed here.
  LocationInstance* cell = context.MapInstance->GetRandomLocationInstanceWithOutGod();
  if (!cell) co_return Refuse(kLogger, "随机生成神仙失败，没有可用的地点");

  // Set before the await, so the map holds the god while the view still plays its entrance. Unlike
  // AddGod, this command waits until that is done.
  cell->God = LocationGod{god->Key, kGodRounds};
  co_await MapGameManager::Instance().MapGameUI().AddGod(god->Key, cell);
  co_return true;
}

}  // namespace

void RegisterMap(CommandManager& commands) {
  commands.Register({
      {"传送", Teleport},
      {"传送远离", TeleportAway},
      {"根据距离改变地点等级", ChangeLocationLevelByDistance},
      {"按序随机地点级别变化", ChangeLocationLevelByDistanceInOrder},
      {"随机地点级别变化", ChangeLocationLevelByDistanceRandom},
      {"生成神仙", AddGod},
      {"随机生成神仙", RandomAddGod},
  });
}

}  // namespace kalvor::GeneralCommands
