// Map cards that merge, push, mirror and scatter enemies.
#include "commands/cards/card_commands.hpp"
#include "data/dialogs.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/random.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::CardCommands {
namespace {

using Cells = MapInstance::Cells;
using Roles = std::vector<MapPlayerPtr>;

constexpr char kFusedElite[] = "融合精英";
// Both the number of neighbours tried first and the most mirrors that one card makes.
constexpr int kMirrors = 2;

MapInstance& Map() { return MapGameManager::MapInstance(); }

bool IsMapEnemy(const MapPlayer& role) { return role.PlayerType() == MapPlayer::Type::MapEnemy; }

// Each placement has the hero meet whoever shares his cell, so a role listed before it may be gone after it.
bool IsStillOnTheMap(const MapPlayerPtr& role) { return MapGameManager::GameData().HasPlayer(role); }

// Gives each cell a random number as its key and reads the cells back in ascending order. It has
// to be a multimap: two cells with an equal draw both survive, where a plain map would lose one.
void Shuffle(Cells& cells) {
  std::multimap<float, LocationInstance*> byDraw;
  for (LocationInstance* cell : cells) byDraw.emplace(EngineRandom::Value(), cell);
  cells.clear();
  for (const auto& [draw, cell] : byDraw) cells.push_back(cell);
}

// Empty when there is none; a locked cell is logged.
Cells TargetStreet(const CommandContext& context, std::string_view action) {
  if (!context.TargetLocation) return {};
  Cells street = Map().GetStreet(context.TargetLocation->Position);
  if (street.empty()) Fail(action, "无法获取街道信息");
  return street;
}

// At most one for each cell, peaceful figures and bosses included.
Roles MapEnemiesOn(const Cells& cells) {
  Roles enemies;
  for (const LocationInstance* cell : cells) {
    if (const MapPlayerPtr role = RoleOn(cell); role && IsMapEnemy(*role)) enemies.push_back(role);
  }
  return enemies;
}

// ---- Fusion

int Average(const Roles& roles, const auto& measure) {
  // The roles must not be empty, as their count is the divisor. The sum stops at the int limit
  // instead of overflowing, and the division drops the fraction: 3, 4 and 4 add up to 11 and give
  // 3.
  int sum = 0;
  for (const MapPlayerPtr& role : roles) sum = SaturatingAdd(sum, measure(*role));
  return sum / CountOf(roles);
}

// One entry for each skill key, with the highest star that any of the roles has in it: the same
// skill at 1 and at 3 stars ends up at 3.
OrderedMap<std::string, int> BestStars(const Roles& roles) {
  OrderedMap<std::string, int> stars;
  for (const MapPlayerPtr& role : roles) {
    for (const SkillInstancePtr& skill : role->GetAllSkills()) {
      stars.Set(skill->Key, std::max(stars.GetOr(skill->Key), skill->Star));
    }
  }
  return stars;
}

// Builds the merged enemy without placing it; the caller spawns it. Levels 4 and 7 average to 5,
// so it gets level 6. An attribute of 8 and 13 averages to 10 and adds 12. AdjustAttribute takes a
// change and not a new value, so this comes on top of what the factory gave the role.
MapPlayerPtr Fuse(const Roles& parts, GridPos position) {
  using enum RoleProperty;
  const int level = Average(parts, [](const MapPlayer& part) { return part.Level; }) + 1;
  MapPlayerPtr fused =
      MapPlayerFactory::CreateMapPlayer(kFusedElite, position, MapPlayer::Type::MapEnemy, level, kFusedElite);
  for (const RoleProperty attribute : {Bili, Shenfa, Gengu, Wuxing}) {
    const int average = Average(parts, [&](const MapPlayer& part) { return part.GetFinalAttribute(attribute); });
    fused->AdjustAttribute(attribute, ToInt(static_cast<float>(average) * 1.2f));
  }
  for (const auto& [key, star] : BestStars(parts)) fused->AddSkill(key, star, true, 0, 0);
  return fused;
}

Task<bool> UseFusionCard(CommandContext context, CommandArgs args) {
  if (!HasUser(context, args.Name())) co_return false;
  const Cells street = TargetStreet(context, args.Name());
  if (street.empty()) co_return false;
  Roles parts = MapEnemiesOn(street);
  // The run's end waits for a gatekeeper's own defeat, so he is never merged away.
  std::erase_if(parts, [](const MapPlayerPtr& part) { return part->IsGatekeeper(); });
  // Counted after the gatekeepers are taken out, so one enemy beside a gatekeeper is not enough.
  // The check also keeps Average from dividing by zero.
  if (parts.size() < 2) {
    const std::string reason = "街道上没有足够的敌人可以融合";
    co_return co_await FailAloud(args.Name(), reason, reason + "（至少需要2个敌人）");
  }

  MapGameManager& game = MapGameManager::Instance();
  // The parts go first because one of them may stand on the target cell, where the fused enemy is
  // to appear. Fuse reads their levels, attributes and skills after that, so the list has to keep
  // them until then.
  for (const MapPlayerPtr& part : parts) co_await game.DestroyEnemy(part);
  co_await game.SpawnEnemy(Fuse(parts, context.TargetLocation->Position));
  co_return co_await UITools::ShowMessageAsync(Format("成功将{0}个敌人融合为一个更强大的敌人！", parts.size()));
}

// ---- Push

struct PushTargets {
  Cells cells;  // In the order in which they are filled, the traps first.
  // How many cells at the front of the list are traps.
  int traps = 0;
};

// Collects the free cells outside the street, so that nobody is pushed back into it. With 5 plain
// cells and 2 traps the result has 5 cells: the 2 traps, then 3 plain ones.
PushTargets FindPushTargets(const Cells& street) {
  Cells traps;
  Cells plain;
  for (LocationInstance* cell : Map().GetValidLocations()) {
    if (!IsFree(cell) || std::ranges::count(street, cell) > 0) continue;
    (Carries(*cell, kTrap) ? traps : plain).push_back(cell);
  }
  // Shuffled before the traps are written over the front, so that chance decides which plain cells
  // drop out.
  Shuffle(plain);
  // Each trap takes the place of a plain cell instead of adding to them.
  plain.resize(std::max(plain.size(), traps.size()));
  // The resize may have added null cells, and this copy overwrites them: 1 plain cell and 3 traps
  // make a list of 3, filled by the traps alone.
  std::ranges::copy(traps, plain.begin());
  return {plain, CountOf(traps)};
}

Task<bool> UsePushAwayCard(CommandContext context, CommandArgs args) {
  const Cells street = TargetStreet(context, args.Name());
  if (street.empty()) co_return false;
  const Roles enemies = MapEnemiesOn(street);
  if (enemies.empty()) co_return co_await FailAloud(args.Name(), "街道上没有敌人", "街道上没有敌人可以推斥");
  const PushTargets targets = FindPushTargets(street);
  if (targets.cells.empty()) co_return co_await FailAloud(args.Name(), "没有可用的传送目标点", "没有可用的传送目标点");

  int moved = 0;
  for (const MapPlayerPtr& enemy : enemies) {
    // With more enemies than cells, the rest stay where they are.
    if (moved == CountOf(targets.cells)) break;
    // The counter advances only with a real move, so an enemy that is gone uses up no cell and is
    // not reported.
    if (!IsStillOnTheMap(enemy)) continue;
    co_await MapGameManager::Instance().SetPlayerLocation(enemy, targets.cells[moved++]->Position);
  }
  // Since traps are filled first, the smaller of the two counts is the number of enemies sent onto
  // one: 3 traps and 2 moves give 2, 1 trap and 4 moves give 1.
  const char* report =
      targets.traps == 0 ? "成功将{0}个敌人推斥至其他位置！" : "成功将{0}个敌人推斥至其他位置，其中{1}个传送至陷阱点！";
  co_return co_await UITools::ShowMessageAsync(Format(report, moved, std::min(targets.traps, moved)));
}

// ---- Mirror

// The free ones of the first two neighbours, made up with random free cells within two steps.
Cells FindMirrorCells(const LocationInstance& origin) {
  Cells cells;
  for (const GridPos position : origin.Neighbors | std::views::take(kMirrors)) {
    // The lookup's result goes straight to IsFree, which also turns down a null cell.
    if (LocationInstance* cell = Map().GetLocationInstance(position); IsFree(cell)) cells.push_back(cell);
  }
  if (CountOf(cells) == kMirrors) return cells;

  // The bound is one more than the steps wanted. The origin may be in the list but is filtered out
  // with the occupied cells, as the source stands on it.
  Cells further = Map().GetLocationDistance(origin, 3);
  std::erase_if(further,
                [&](const LocationInstance* cell) { return !IsFree(cell) || std::ranges::count(cells, cell) > 0; });
  Shuffle(further);
  // The number to take is fixed before the loop starts, so the growing list does not cut it short:
  // one free neighbour leaves one cell to draw, none leaves two.
  for (LocationInstance* cell : further | std::views::take(kMirrors - CountOf(cells))) cells.push_back(cell);
  return cells;
}

Task<bool> UseMirrorCard(CommandContext context, CommandArgs args) {
  if (!context.TargetLocation) co_return false;
  const MapPlayerPtr source = RoleOn(context.TargetLocation);
  // A map enemy that needs no battle is treated like an empty cell. A role of another type passes
  // without that test.
  if (!source || (IsMapEnemy(*source) && !source->NeedsBattle())) {
    co_return co_await FailAloud(args.Name(), "目标位置没有敌人", "目标位置没有敌人");
  }
  const Cells cells = FindMirrorCells(*context.TargetLocation);
  if (cells.empty()) co_return co_await FailAloud(args.Name(), "没有可用的位置生成镜像", "没有可用的位置生成镜像");

  for (const LocationInstance* cell : cells) {
    // A new role for each cell, and its position is set before the spawn because SpawnEnemy is
    // given nothing but the role.
    const MapPlayerPtr mirror = MapPlayerFactory::CreateMirrorPlayer(*source);
    mirror->CurrentLocation = cell->Position;
    co_await MapGameManager::Instance().SpawnEnemy(mirror);
  }
  co_return co_await UITools::ShowMessageAsync(Format("成功生成了{0}个镜像！", cells.size()));
}

// ---- Earthquake

Task<bool> UseEarthquakeCard(CommandContext, CommandArgs) {
  const Roles enemies = MapGameManager::GameData().GetAllEnemies();
  // The enemies' own cells join the empty ones, so a crowded map still has room for them. With 10
  // empty cells and 3 placed enemies, 3 are drawn out of 13. An enemy may draw its own cell, or
  // one that another has yet to leave.
  Cells spots = Map().GetLocationsInstanceWithOutAnything();
  for (const MapPlayerPtr& enemy : enemies) {
    if (LocationInstance* cell = enemy->CurrentLocationInstance()) spots.push_back(cell);
  }
  const Cells drawn = ToolsShared::GetRandomElementListInList(spots, CountOf(enemies));
  // Enemy and cell are paired by index. The loop runs over the drawn cells, since there may be
  // fewer of them than enemies, and the cell of an enemy who is gone stays unused.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (!IsStillOnTheMap(enemies[i])) continue;
    co_await MapGameManager::Instance().SetPlayerLocation(enemies[i], drawn[i]->Position);
  }
  co_return co_await UITools::ShowMessageAsync("整个晋西北全他娘的乱成了一锅粥！");
}

}  // namespace

void RegisterCrowdCards(CommandManager& commands) {
  commands.Register({
      {"使用融合", UseFusionCard},
      {"使用推斥", UsePushAwayCard},
      {"使用镜像卡", UseMirrorCard},
      {"使用地震卡", UseEarthquakeCard},
  });
}

}  // namespace kalvor::CardCommands
