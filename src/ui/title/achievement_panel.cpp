/*
 * Fills the window with one entry per achievement in the config table and shows the details of the
 * selected one. OnSpawn builds the list and takes the finished marks from the global save;
 * Describe moves the selection and writes the detail texts.
 */
#include "ui/title/achievement_panel.hpp"

#include "config/tables.hpp"
#include "data/global_save_data.hpp"

namespace kalvor {
namespace {

bool IsFinished(const cfg::Achievement& achievement) {
  return GlobalSaveData::Instance().IsAchievementFinished(achievement.Key);
}

}  // namespace

void AchievementPanel::OnSpawn() {
  UIExtension::BindWayOut(Part("close"), [this] { Close(); });
  const std::vector<cfg::Achievement>& achievements = ConfigTables::Tables().TbAchievement.DataList();
  for (const cfg::Achievement& achievement : achievements) {
    const SceneObject entry = Part("achievements").Add().SetText(achievement.ShowName);
    entry.Set("finished", IsFinished(achievement));
    UIExtension::BindButton(entry, [this, &achievement, entry] { Describe(achievement, entry); });
    // Comparing addresses picks out the first record, so the details are filled before any click.
    // An empty table describes nothing.
    if (&achievement == &achievements.front()) Describe(achievement, entry);
  }
}

void AchievementPanel::Describe(const cfg::Achievement& achievement, const SceneObject& entry) {
  for (const SceneObject& other : Part("achievements").Children()) other.Set("selected", other == entry);
  Object().Set("shownName", achievement.ShowName).Set("shownFinished", IsFinished(achievement));
  Part("description").SetText(achievement.Desc + "\n\n" + (IsFinished(achievement) ? "已解锁" : "未解锁"));
}

}  // namespace kalvor
