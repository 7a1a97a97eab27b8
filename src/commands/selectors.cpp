/*
 * Serves the general commands with curses, skill rewards, price scaling and a filter for ten-day
 * events, reading the state of the run directly.
 */
#include "commands/selectors.hpp"

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "interpreter/condition_manager.hpp"

namespace kalvor {

void CurseHero(int stacks) {
  GameRuntimeData& run = GameRuntimeData::Instance();
  run.AddCounter(kCurseCounter, stacks);
  // Rebuilds the triggers after the counter has changed, so that they see the new number.
  run.Zhujue()->InitTriggers();
}

Task<> SelectSkillReward(MapPlayerPtr player, int count) {
  constexpr int kSkillsOffered = 3;
  std::vector<const cfg::Skill*> pool = GameRuntimeData::Instance().GetCanGetSkills();
  // The reward has one star, and some skills exist only at three.
  std::erase_if(pool, [](const cfg::Skill* skill) { return skill->Star != 1; });
  if (pool.empty()) co_return;

  // The pool is not reduced between picks, so a skill already taken can be offered again.
  for (int pick = 0; pick < count; ++pick) {
    const auto offered = ToolsShared::GetRandomElementListInList(pool, kSkillsOffered);
    // Keeps the order of offered, whose index the selection yields.
    const auto names = Transform(offered, &cfg::Skill::Name);
    const cfg::Skill* chosen = offered.at(co_await UITools::ShowSelectionsAsync("请选择一个技能", names));
    player->AddSkill(chosen->Key, 1);
    co_await UITools::ShowMessageAsync("你获得了技能：" + chosen->Name + "1星");
  }
}

void ScalePrices(const ShopItems& goods, double factor) {
  // A price of 75 at factor 0.5 becomes 37.
  for (const ShopItemPtr& item : goods) item->Price = ToInt(item->Price * factor);
}

// Events are recognized by name, so two that share one exclude each other.
bool IsXunEventExcluded(const cfg::XunSettleEvent& event) {
  const std::vector<std::string>& executed = GameRuntimeData::Instance().ExecutedXunEvents;
  return !ConditionExtension::IsConditionsTrue(event.Condition) ||
         std::ranges::find(executed, event.Name) != executed.end();
}

}  // namespace kalvor
