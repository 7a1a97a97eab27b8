/*
 * Runs the configured trigger events of the map, gives out inherited bonuses and counts the rounds
 * that gods stay with a player. ExecuteMapTriggerEvent hands each table row of the asked type to
 * Fire, which checks repetition and conditions and records the id in the run data. Rows and
 * inherited items are wrapped in Survive one by one, so a failing one leaves the rest to run.
 */
#include <algorithm>

#include "config/tables.hpp"
#include "engine/core/transform.hpp"
#include "interpreter/command_manager.hpp"
#include "interpreter/condition_manager.hpp"
#include "interpreter/story_manager.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapGameManager");

Task<> Fire(const cfg::TriggerEvent& event) {
  GameRuntimeData& run = MapGameManager::GameData();
  std::vector<int>& executed = run.ExecutedTriggerEvents;
  if (!event.Repeat && std::ranges::find(executed, event.Id) != executed.end()) co_return;
  if (!ConditionExtension::IsConditionsTrue(event.Condition)) co_return;

  // One that fails halfway counts as run: trying again would repeat its first half every time.
  if (event.CommandEvent_Ref) {
    const auto context = CommandContext::Of(run.CurrentPlayer());
    co_await Survive(CommandManager::Instance().ExecuteCommand(context, event.CommandEvent_Ref->Commands));
  } else if (event.CommandStory_Ref) {
    co_await Survive(StoryManager::ExecuteCommand(*event.CommandStory_Ref));
  } else {
    kLogger.Error("The trigger event {0} has neither an event nor a story.", event.Id);
    co_return;
  }
  // Repeating events are recorded too, so an id can stand here several times. A row with nothing
  // to run has returned before this.
  executed.push_back(event.Id);
}

Task<> Inherit(MapPlayerPtr hero, const cfg::InheritItem& item) {
  if (item.BonusType == "获取所有") {
    for (const cfg::BonusContainer& container : item.Container) {
      // A container with a Cnt of 3 gives its bonus three times, one with 0 not at all.
      for (int copy = 0; copy < container.Cnt; ++copy) co_await BonusLogic::AddBonusItemEffect(hero, container.Bonus);
    }
    co_return;
  }
  LogUtils::LogError("目前只实现了获取所有，其他的没实现功能！");
  for (const auto* bonus : BonusLogic::DrawEntries(AddressesOf(item.Container), 1))
    co_await BonusLogic::AddBonusItemEffect(hero, *bonus);
}

}  // namespace

Task<> MapGameManager::ExecuteMapTriggerEvent(TriggerEventType eventType) {
  for (const cfg::TriggerEvent& event : ConfigTables::Tables().TbTriggerEvent.DataList()) {
    if (event.Type == eventType) co_await Survive(Fire(event));
  }
}

Task<> MapGameManager::ExecuteInheritEvent() {
  const MapPlayerPtr hero = CurrentPlayer();
  const std::vector<std::string> chosen = GameData().GetAllInherit();
  for (const cfg::InheritItem& item : ConfigTables::Tables().TbInheritItem.DataList()) {
    if (std::ranges::find(chosen, item.Key) != chosen.end()) co_await Survive(Inherit(hero, item));
  }
  // Comes last, so that a bonus which raised MaxHealth counts in the refill.
  hero->Health = hero->MaxHealth();
}

Task<> MapGameManager::GameStartEffect() { return TurnOneEnemyElite(EliteOccasion::RunStart); }

void MapGameManager::ExecuteGodTime(const MapPlayerPtr& player) {
  std::vector<std::string> ended;
  for (auto& [god, rounds] : player->GodsRoundLeft) {
    if (rounds <= 0) continue;
    // The count goes down inside the arguments, so this is more than logging: 2 rounds become 1,
    // and 1 becomes 0, which ends the god.
    kLogger.Debug("小神仙{0}剩余回合数:{1}", god, --rounds);
    if (rounds == 0) ended.push_back(god);
  }
  // Removal waits until the walk over GodsRoundLeft is done, and InitTriggers then runs once for
  // all that ended.
  for (const std::string& god : ended) {
    player->RemoveGod(god);
    kLogger.Debug("小神仙{0}已经结束了", god);
  }
  if (!ended.empty()) player->InitTriggers();
}

// The god is taken by value, so its key stays valid across the await even if the cell's own God is
// reset.
Task<> MapGameManager::GetGod(MapPlayerPtr player, LocationGod god, const cfg::God& godTable) {
  player->AddGod(god.Key, godTable.Time);
  co_await MapGameUI().RemoveGod(god.Key, false);
}

}  // namespace kalvor
