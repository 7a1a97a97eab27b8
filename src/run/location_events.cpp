/*
 * Resolves what a cell does to the hero when he passes it or stops on it, and answers who stands
 * where and who owns which cells. On passing, a meeting with a role takes the place of the cell's
 * pass events. On stopping, the stay events run whether or not somebody was met, and a god on the
 * cell joins the hero last. Event pools run one event after another through RunPool.
 */
#include "config/tables.hpp"
#include "engine/core/numbers.hpp"
#include "interpreter/command_manager.hpp"
#include "interpreter/story_manager.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

// An event that refuses or fails still counts, and the pool goes on.
Task<> RunPool(LocationInstance* cell, const std::vector<const cfg::Event*>& pool, std::string complaintAboutGap) {
  for (const cfg::Event* event : pool) {
    if (!event) {
      // A gap in the pool is logged and skipped, and does not count as a play.
      LogUtils::LogError(complaintAboutGap);
      continue;
    }
    const auto context = CommandContext::At(MapGameManager::CurrentPlayer(), cell);
    co_await Survive(CommandManager::Instance().ExecuteCommand(context, event->Commands));
    StoryManager::CountPlay(event->Key);
  }
}

}  // namespace

Task<bool> MapGameManager::CheckPlayersBattle(LocationInstance* location, bool isPass) {
  for (const MapPlayerPtr& role : GameData().GetPlayers()) {
    if (role->CurrentLocation != location->Position || role == CurrentPlayer()) continue;
    const cfg::MapEnemy* record = role->MapEnemyData();
    // A role without a map-enemy record is passed over, and the search goes on to others on the
    // same cell.
    if (!record) continue;
    // A role that needs battle is due when its battle type names this occasion, and the text may
    // name both. A role that does not need it is met on passing and on stopping alike.
    if (record->NeedBattle && !Contains(record->MapNpcBattleType.BattleType, isPass ? "经过" : "停留")) continue;
    co_await OnMeetEnemy(role, record->MapNpcBattleType);
    // One check brings one meeting at most, even when several roles share the cell.
    co_return true;
  }
  co_return false;
}

Task<> MapGameManager::CheckPassEvent(GridPos pos) {
  LocationInstance* cell = MapInstance().GetLocationInstance(pos);
  if (!cell) {
    LogUtils::LogError("地点为空");
    co_return;
  }
  if (!co_await CheckPlayersBattle(cell, true)) co_await RunPassEvents(cell);
}

Task<> MapGameManager::RunPassEvents(LocationInstance* cell) {
  const cfg::Location& place = cell->Location();
  // The flag decides, not the pool: a cell without Pass runs nothing, even if its pool has
  // entries.
  if (!HasFlag(place.TriggerType, TriggerType::Pass)) co_return;
  LogUtils::Log("经过了" + cell->LocationName);
  co_await RunPool(cell, place.PassEventPool_Ref, "存在不匹配事件:" + Join(place.PassEventPool, ","));
}

Task<> MapGameManager::CheckStayEvent(GridPos pos) {
  LocationInstance* cell = MapInstance().GetLocationInstance(pos);
  if (!cell) {
    LogUtils::LogError("地点为空");
    co_return;
  }
  // On the scrolling map the hero walks up to a role, and the view starts the meeting.
  if (mode_ != Mode::Scrolling) co_await CheckPlayersBattle(cell, false);

  if (const cfg::Location& place = cell->Location(); HasFlag(place.TriggerType, TriggerType::Arrive)) {
    LogUtils::Log("到达了" + cell->LocationName);
    co_await RunPool(cell, place.StayEventPool_Ref, "事件为空");
  }
  // This is looked at after the events have run, so a god that one of them puts on the cell or
  // takes away is accounted for.
  if (cell->God) {
    // The record is looked up before the god leaves the cell, so a god without one stays where it
    // is.
    const cfg::God* record = ConfigTables::Tables().TbGods.GetOrDefault(cell->God->Key);
    if (!record) {
      LogUtils::LogError("找不到神{0}的配置", cell->God->Key);
      co_return;
    }
    // The exchange empties the cell before GetGod begins, so a further stop here during its waits
    // does not find the same god again.
    co_await GetGod(CurrentPlayer(), *std::exchange(cell->God, std::nullopt), *record);
  }
  MapGameUI().RefreshPlayerInfo(CurrentPlayer());
}

Task<> MapGameManager::SetPlayerLocation(MapPlayerPtr player, GridPos pos) {
  // The record has to change before the view is told and before the stay check, which reads the
  // hero's position from it.
  player->CurrentLocation = pos;
  co_await MapGameUI().MovePlayer(player, 0);
  co_await CheckStayEvent(CurrentPlayer()->CurrentLocation);
}

MapPlayerPtr MapGameManager::GetPlayerInLocation(const LocationInstance* location, bool includeCurrentPlayer) {
  if (!location) return nullptr;
  for (const auto& [id, role] : GameData().Players) {
    // Leaving out the current player finds a role that shares the hero's cell, where the hero
    // himself might otherwise be returned.
    if (role->CurrentLocation == location->Position && (includeCurrentPlayer || role != CurrentPlayer())) return role;
  }
  return nullptr;
}

std::vector<LocationInstance*> MapGameManager::GetPlayerOnwerLocations(const MapPlayer& player,
                                                                       std::optional<LocationType> locationType) {
  // This is a copy of the list, so the filter below leaves the map untouched.
  std::vector<LocationInstance*> cells = MapInstance().LocationList();
  std::erase_if(cells, [&](const LocationInstance* cell) {
    // Ownership is compared by the role's Key. Without a location type, cells of any type are
    // kept.
    return cell->Owner != player.Key || (locationType && cell->LocationType() != *locationType);
  });
  return cells;
}

int MapGameManager::GetPlayerOnwerLocationCount(const MapPlayer& player) {
  return CountOf(GetPlayerOnwerLocations(player));
}

}  // namespace kalvor
