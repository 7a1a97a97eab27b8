/*
 * Pays out a battle that was not lost. Experience and money follow from the enemies' average
 * level, the hero's own ratios and a random factor. They are credited first, then the player may
 * choose a bonus, then talents add their gains. One closing message gathers the lines that these
 * steps return.
 */
#include "rules/battle_result_logic.hpp"

#include <cmath>

#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/text.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor::BattleResultLogic {
namespace {

int AverageLevel(const std::vector<MapPlayerPtr>& roles) {
  double sum = 0;
  for (const MapPlayerPtr& role : roles) sum += role->Level;
  // No enemies count as level 0, which also avoids dividing by zero.
  return roles.empty() ? 0 : ToInt(sum / CountOf(roles));
}

int WithRandomFactor(float reward) { return ToInt(ToolsShared::GetRandom(0.9, 1.1) * static_cast<double>(reward)); }

// Yields the summary's line about the bonus taken.
Task<std::string> OfferBonus(MapPlayerPtr hero, std::string bonusFunc, int avgLevel) {
  if (bonusFunc.empty()) co_return "";
  // Rounded up: a ratio of 1.5 at average level 5 gives 7.5, so the bonus is of level 8.
  const int bonusLevel = CeilToInt(hero->GetBonusPackageBenefitRatio() * static_cast<float>(avgLevel));
  const auto collections = BonusLogic::GetBonus(bonusFunc, bonusLevel);
  if (collections.empty()) co_return "";
  // A collection may turn out to hold nothing, and an earlier reward must not be named then.
  hero->LastGetBonus.clear();
  co_await GameWindows::SelectBonus(collections, "战后奖励！");
  co_return hero->LastGetBonus.empty() ? "" : "获得" + hero->LastGetBonus;
}

// Yields the summary's lines about them.
std::string ApplyVictoryTalents(const MapPlayerPtr& hero) {
  std::string text;
  if (hero->HasTalent("无尽饥渴")) {
    MapPlayerLogic::ChangeMaxHealth(hero, 30);
    text += "\n天赋「无尽饥渴」生效：最大生命值+30！";
  }
  if (hero->HasTalent("冒险启程")) {
    const RoleProperty attribute =
        ToolsShared::GetRandomElement({RoleProperty::Bili, RoleProperty::Shenfa, RoleProperty::Gengu});
    hero->AdjustAttribute(attribute, 3);
    text += Format("\n天赋「冒险启程」生效：获得属性加成：{0}+3", attribute);
  }
  return text;
}

}  // namespace

int CalculateMoney(int avgLevel, const MapPlayerPtr& player) {
  // Level 10 with a ratio of 1 gives 4 * 10 + 10 = 50, which the random factor spreads over 45 to
  // 55.
  return WithRandomFactor(player->GetMoneyBenefitRatio() * (4 * static_cast<float>(avgLevel) + 10));
}

int CalculateExp(int avgLevel, const MapPlayerPtr& player) {
  const auto level = static_cast<float>(avgLevel);
  // Level 8 with a ratio of 1 gives 20 * 4 + 32 + 15 = 127 before the random factor.
  return WithRandomFactor((20 * std::sqrt(2 * level) + 4 * level + 15) * player->GetExpBenefitRatio());
}

Task<> ProcessBattleResult(std::vector<MapPlayerPtr> enemys, std::string bonusFunc, BattleResultInfo resultInfo) {
  const MapPlayerPtr hero = GameRuntimeData::Instance().CurrentPlayer();
  // Done before the check for defeat, so the counters start from zero again whatever the result.
  for (const SkillInstancePtr& skill : hero->EquippedSkills) skill->SkillCounter = 0;
  if (resultInfo.Result == BattleResult::Player2Wins) co_return;

  AudioManager::Instance().StopBGM(0);
  // Runs when the coroutine ends, also by an exception, so the earlier music returns only after
  // the closing message has been dismissed.
  const ScopeExit restoreMusic([] { AudioManager::Instance().RePlayLastBGM(); });
  AudioManager::Instance().PlayEffect("战斗胜利.mp3");

  const int avgLevel = AverageLevel(enemys);
  const int exp = CalculateExp(avgLevel, hero);
  const int money = CalculateMoney(avgLevel, hero);
  MapPlayerLogic::ChangeExp(hero, exp);
  MapPlayerLogic::ChangeMoney(hero, money);
  // Health is set before the bonus and the talents, so a maximum raised by them does not enter
  // this product.
  MapPlayerLogic::SetHealth(hero, ToInt(resultInfo.RestHpRate * static_cast<float>(hero->MaxHealth())));

  const std::string bonusLine = co_await OfferBonus(hero, bonusFunc, avgLevel);
  const std::string talentLines = ApplyVictoryTalents(hero);
  MapPlayerLogic::AnnounceChange(hero);
  co_await UITools::ShowMessageAsync(
      Format("战斗胜利\n获得经验+{0}\n获得金钱+{1}\n{2}{3}", exp, money, bonusLine, talentLines));
}

}  // namespace kalvor::BattleResultLogic
