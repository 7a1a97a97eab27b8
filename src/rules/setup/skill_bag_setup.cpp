/*
 * Lets the player enable common skill bags for a hero and unlock bags with achievement points.
 * Only the common bags live in enabled_; the hero's own are recognised by their role key and join
 * the result in Confirm. Operate moves a bag through its states, one press at a time, and
 * OperationText tests in the same order, so the two must change together. Unlocks go to the global
 * save record, while Confirm puts the enabled keys in the preferences.
 */
#include "rules/setup/skill_bag_setup.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "rules/eligible_rows.hpp"

namespace kalvor {
namespace {

constexpr char kRememberedBags[] = "LastSelectedSkillBags";

bool IsCommon(const cfg::SkillBag& bag) { return bag.SpecificRole.empty(); }

void Unlock(const cfg::SkillBag& bag) {
  GlobalSaveData& record = GlobalSaveData::Instance();
  if (record.AchievementPoints < bag.UnlockPoint) {
    UITools::ShowInfoAsync("成就点数不足").Forget();
    return;
  }
  record.AchievementPoints -= bag.UnlockPoint;
  record.UnlockSkillCardPackage(bag.Key);  // Saves the points with it.
}

}  // namespace

SkillBagSetup::SkillBagSetup(std::string roleKey, const std::optional<std::vector<const cfg::SkillBag*>>& draft)
    : roleKey_(std::move(roleKey)) {
  if (draft) {
    // Taken over as it is. The draft must hold common bags only, since CanConfirm counts every
    // element.
    enabled_ = *draft;
    return;
  }
  // Bags reads roleKey_, which the initializer list has already set. A remembered bag must still
  // be among those listed to be enabled again.
  const std::vector<const cfg::SkillBag*> listed = Bags();
  for (const std::string& key : Split(Preferences::GetString(kRememberedBags), ',')) {
    const auto bag = std::ranges::find(listed, key, &cfg::SkillBag::Key);
    if (bag != listed.end() && IsCommon(**bag) && IsUnlocked(**bag) && !IsEnabled(**bag)) enabled_.push_back(*bag);
  }
}

std::vector<const cfg::SkillBag*> SkillBagSetup::Bags() const {
  auto bags = WhoseConditionsHold(ConfigTables::Tables().TbSkillBag.DataList());
  std::erase_if(bags, [&](const cfg::SkillBag* bag) { return !IsCommon(*bag) && bag->SpecificRole != roleKey_; });
  return bags;
}

bool SkillBagSetup::IsUnlocked(const cfg::SkillBag& bag) {
  // A bag with an unlock price of zero or less is open from the start, with no entry in the save
  // record.
  return bag.UnlockPoint <= 0 || GlobalSaveData::Instance().IsSkillCardPackageUnlocked(bag.Key);
}

bool SkillBagSetup::IsChosen(const cfg::SkillBag& bag) const { return IsEnabled(bag) || bag.SpecificRole == roleKey_; }

std::vector<const cfg::Skill*> SkillBagSetup::SkillsOf(const cfg::SkillBag& bag, int rare) {
  std::vector<const cfg::Skill*> skills;
  for (const std::string& key : bag.Skills) {
    // Looks at the one-star row of each skill; keys without such a row are left out.
    const cfg::Skill* skill = ConfigTables::Tables().TbSkills.Get(key, 1);
    if (skill && skill->Rare == rare) skills.push_back(skill);
  }
  return skills;
}

std::string SkillBagSetup::OperationText(const cfg::SkillBag& bag) const {
  // The lock comes first, so a locked bag of the hero's own offers to be unlocked before it shows
  // as his.
  if (!IsUnlocked(bag)) return "解锁";
  if (!IsCommon(bag)) return "专属";
  return IsEnabled(bag) ? "取消选中" : "选中";
}

bool SkillBagSetup::CanOperate(const cfg::SkillBag& bag) { return IsCommon(bag) || !IsUnlocked(bag); }

void SkillBagSetup::Operate(const cfg::SkillBag& bag) {
  if (!IsUnlocked(bag)) {
    // Unlocking does not enable the bag; a common one needs a second press for that.
    Unlock(bag);
  } else if (IsEnabled(bag)) {
    std::erase(enabled_, &bag);
  } else if (IsCommon(bag)) {
    // Nothing stops at six here. With a seventh bag the count reads 7/6 and CanConfirm is false
    // until one is disabled.
    enabled_.push_back(&bag);
  }
}

std::string SkillBagSetup::AchievementPointsText() {
  return Format("成就点数：{0}", GlobalSaveData::Instance().AchievementPoints);
}

std::string SkillBagSetup::CountText() const {
  return Format("启用技能卡包数：{0}/{1}", enabled_.size(), kCommonBagCount);
}

std::optional<std::vector<const cfg::SkillBag*>> SkillBagSetup::Confirm() const {
  if (!CanConfirm()) {
    UITools::ShowInfoAsync("请选择6个技能卡包").Forget();
    return std::nullopt;
  }
  Preferences::SetString(kRememberedBags, Join(Transform(enabled_, &cfg::SkillBag::Key), ","));

  std::vector<const cfg::SkillBag*> bags = enabled_;
  for (const cfg::SkillBag& bag : ConfigTables::Tables().TbSkillBag.DataList()) {
    // These follow the six and are neither counted nor remembered. The role key must not be empty,
    // or the common bags, whose SpecificRole is empty, would match it.
    if (bag.SpecificRole == roleKey_) bags.push_back(&bag);
  }
  return bags;
}

bool SkillBagSetup::IsEnabled(const cfg::SkillBag& bag) const { return std::ranges::count(enabled_, &bag) > 0; }

}  // namespace kalvor
