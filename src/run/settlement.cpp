/*
 * Closes one Xun of the map game: events, departures, buffs, healing and a drawn card, then the
 * after effects. SettleXun fixes the order of these steps, which share the run's state through
 * GameData(). A step wrapped in Survive may fail without stopping those after it.
 */
#include "data/dialogs.hpp"
#include "engine/core/numbers.hpp"
#include "rules/map_player_logic.hpp"
#include "run/achievement_manager.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

constexpr int kSettlementHeal = 10;
constexpr float kInterestRate = 0.3f;

// Says whether the stay is over. Those who must be fought stay until they are beaten.
bool CountDownStay(MapPlayer& role) {
  // Counts down as it answers, so ask once a settlement: a stay of 2 becomes 1 and goes on, then
  // becomes 0 and ends. A stay already below 1 ends at once.
  if (role.PlayerType() != MapPlayer::Type::MapEnemy || role.NeedsBattle()) return false;
  if (role.EnemyStayXun < 1) return true;
  return --role.EnemyStayXun == 0;
}

void AgeCell(LocationInstance& cell) {
  // A group on its last turn goes now, while one with 3 turns is kept and left with 2.
  std::erase_if(cell.TriggersMap, [](const LocationTriggerInstance& group) { return group.StayTurn <= 1; });
  for (LocationTriggerInstance& group : cell.TriggersMap) --group.StayTurn;
  cell.ResetLocationType();
}

}  // namespace

Task<> MapGameManager::SettleXun() {
  const MapPlayerPtr hero = CurrentPlayer();
  co_await ExecuteMapTriggerEvent(TriggerEventType::BeforeXunSettle);
  co_await DismissGods();
  co_await Survive(DismissVisitors());
  co_await Survive(ExecuteMapBuffs(hero, MapBuffExecuteTime::Xun));
  co_await Survive(AchievementManager::Trigger(AchievementType::Xun));
  MapPlayerLogic::ChangeHealth(hero, kSettlementHeal);
  // The steps above still see the old number, the card and the later effects the new one.
  ++GameData().CurrentXun;
  co_await DrawMapCard(hero);
  co_await Survive(ExecuteSettleXunEffect(hero));
  co_await OnFinishSettleXun();
  co_await Survive(ExecuteAfterSettleXunEffect(hero));
}

Task<> MapGameManager::DismissGods() {
  for (LocationInstance* cell : MapInstance().LocationList()) {
    if (!cell->God) continue;
    co_await Survive(MapGameUI().RemoveGod(cell->God->Key, true));
    cell->God.reset();
  }
}

Task<> MapGameManager::DismissVisitors() {
  // Gathered first, so that nobody is taken out of Players while the loop walks it.
  std::vector<MapPlayerPtr> leaving;
  for (const auto& [id, role] : GameData().Players) {
    if (CountDownStay(*role)) leaving.push_back(role);
  }
  for (const MapPlayerPtr& role : leaving) {
    co_await UITools::ShowMessageAsync(role->PlayerName + "已经离开了", "确定");
    co_await DestroyEnemy(role);
  }
}

Task<> MapGameManager::OnFinishSettleXun() {
  co_await ExecuteMapTriggerEvent(TriggerEventType::AfterXunSettle);
  // Cleared only now, so the closing events still find the triggers of this Xun.
  GameData().CurrentXunTriggers = {};
  for (LocationInstance* cell : MapInstance().LocationList()) AgeCell(*cell);
}

Task<> MapGameManager::ExecuteAfterSettleXunEffect(MapPlayerPtr role) {
  if (role->HasTalent("存款达人")) {
    // Rounded down: 15 money yields 4.
    const int interest = FloorToInt(kInterestRate * static_cast<float>(role->Money()));
    MapPlayerLogic::ChangeMoney(role, interest);
    co_await UITools::ShowMessageAsync(Format("玩家{0}获得了{1}金钱", role->PlayerName, interest), "确定");
  }
  co_await TurnOneEnemyElite(EliteOccasion::Settlement);
}

}  // namespace kalvor
