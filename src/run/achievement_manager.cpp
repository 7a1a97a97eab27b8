/*
 * Unlocks achievements whose conditions hold and applies their rewards at once. Trigger leads the
 * ten-day moment to TriggerXun, which walks the table, marks each newly met achievement in the
 * profile, runs ExecuteAchievementEffect and then waits for the player to close a dialog. The
 * finished mark in GlobalSaveData keeps a later pass from granting the same reward again.
 */
#include "run/achievement_manager.hpp"

#include <stdexcept>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/text.hpp"
#include "interpreter/condition_manager.hpp"

namespace kalvor::AchievementManager {

Task<> Trigger(AchievementType type) {
  if (type == AchievementType::Xun) {
    // Battle and Event are accepted but do nothing. Other types throw.
    co_await TriggerXun();
  } else if (type != AchievementType::Battle && type != AchievementType::Event) {
    throw std::out_of_range("No achievements are checked for this \"type\".");
  }
}

Task<> TriggerXun() {
  for (const cfg::Achievement& achievement : ConfigTables::Tables().TbAchievement.DataList()) {
    GlobalSaveData& profile = GlobalSaveData::Instance();
    if (achievement.Type != AchievementType::Xun || profile.IsAchievementFinished(achievement.Key)) continue;
    if (!ConditionExtension::IsConditionsTrue(achievement.Condition)) continue;
    // Marked before the dialog is awaited, so a check that starts while it is open skips this
    // achievement.
    profile.FinishAchievement(achievement.Key);
    ExecuteAchievementEffect(achievement);
    co_await UITools::ShowDialogAsync("成就解锁", achievement.HintInfo);
  }
}

void ExecuteAchievementEffect(const cfg::Achievement& achievement) {
  GlobalSaveData& profile = GlobalSaveData::Instance();
  switch (achievement.Unlock.Type) {
    // What these unlock carries a condition on the finished achievement.
    case AchievementUnlockType::TalentAddToPool:
    case AchievementUnlockType::EnableBuySkillBag:
    case AchievementUnlockType::UnlockStrategyCard:
    case AchievementUnlockType::UnlockInherit: return;
    case AchievementUnlockType::GainExtraInheritPoint:
      return profile.AddExtraInheritPoints(ParseInt(achievement.Unlock.Value));
    case AchievementUnlockType::GainExtraCardGroupCostLimit:
      return profile.AddExtraCardGroupCostLimit(ParseInt(achievement.Unlock.Value));
  }
  // Reached only by a value that no case above handles.
  throw std::out_of_range("The achievement " + achievement.Key + " has an unknown kind of unlock.");
}

}  // namespace kalvor::AchievementManager
