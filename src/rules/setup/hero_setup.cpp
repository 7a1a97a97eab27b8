/*
 * Lets the player pick a hero and spend inheritance points on attribute steps and inherit items.
 * The state is the hero's key, the list of chosen items and a step count for each attribute; the
 * points left are computed anew from these and the global save record, so nothing has to be
 * refunded when a choice is undone. Confirm turns the state into a HeroChoice and remembers the
 * items. A later HeroSetup gets hero and steps back from the draft, but the items from the
 * preferences.
 */
#include "rules/setup/hero_setup.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/text.hpp"
#include "rules/eligible_rows.hpp"

namespace kalvor {
namespace {

constexpr char kRememberedItems[] = "LastSelectedInheritItems";
constexpr char kDefaultItem[] = "难度选项1";
constexpr int kSecretClicks = 10;
constexpr int kSecretPoints = 10;

struct Adjustable {
  const char* field;  // of the role record
  const char* trigger;
  int step;
  int costFactor;
};

// A row's position is the attribute index that Raise and Lower take and the index into steps_, so
// the rows and steps_ must stay in the same order.
constexpr Adjustable kAdjustables[HeroSetup::kAttributeCount] = {
    {"BaseBili", "臂力加成", 1, 1},     {"BaseShenfa", "身法加成", 1, 1}, {"BaseGengu", "根骨加成", 1, 1},
    {"BaseWuxing", "悟性加成", 1, 3},   {"BaseFuyuan", "福缘加成", 1, 3}, {"BaseHp", "最大生命值加成", 5, 1},
    {"BaseMp", "最大内力值加成", 2, 1}, {"RecoverMp", "内力恢复", 1, 3},
};

// Each step costs one point more once it is past another of these.
constexpr int kTierEnds[] = {5, 10, 15, 20, 30, 40};

// The total price of all steps, not of the last one. 12 steps cost 12 + 7 + 2 = 21 points, since 7
// of them lie past 5 and 2 past 10; with a cost factor of 3 that makes 63.
int CostOfSteps(const Adjustable& attribute, int steps) {
  int cost = steps;
  for (const int tierEnd : kTierEnds) cost += std::max(0, steps - tierEnd);
  return cost * attribute.costFactor;
}

void NarrateOnce(const std::string& flag, std::string line) {
  GlobalSaveData& record = GlobalSaveData::Instance();
  if (record.KeyValues.Contains(flag)) return;
  UITools::ShowDialog("旁白", std::move(line));
  record.AddKeyValues(flag, 1);
}

std::vector<const cfg::InheritItem*> OfferedItems() {
  return WhoseConditionsHold(ConfigTables::Tables().TbInheritItem.DataList());
}

}  // namespace

HeroSetup::HeroSetup(const std::optional<HeroChoice>& draft) {
  if (const auto heroes = Heroes(); !heroes.empty()) selectedRole_ = heroes.front()->Key;
  // The draft's own items are not read below. Confirm and Back both store the chosen items, so
  // loading the remembered ones brings them back.
  LoadLastInherit();
  if (!draft) return;
  selectedRole_ = draft->roleKey;
  for (const Trigger& trigger : draft->attributeTriggers) {
    const auto row = std::ranges::find(kAdjustables, std::string_view(trigger.Key), &Adjustable::trigger);
    // The trigger holds the amount, not the steps: 15 extra health at 5 a step is 3 steps.
    // Triggers that match no row are passed over.
    if (row != std::end(kAdjustables)) steps_.at(row - std::begin(kAdjustables)) = trigger.GetParamInt(0) / row->step;
  }
}

void HeroSetup::Introduce() {
  NarrateOnce("FirstShow",
              "感谢大家游玩我们的游戏！你可以在本界面选择角色进入正式游戏，也可以点开传承通过传承点强化自己。");
}

std::vector<const cfg::SelectRole*> HeroSetup::Heroes() {
  std::vector<const cfg::SelectRole*> heroes;
  for (const cfg::SelectRole& hero : ConfigTables::Tables().TbSelectRole.DataList()) heroes.push_back(&hero);
  return heroes;
}

void HeroSetup::ClickHero(const cfg::SelectRole& hero) {
  selectedRole_ = hero.Key;
  GlobalSaveData& record = GlobalSaveData::Instance();
  // Clicks on different heroes add up. The count rises even while the points bar the gift, because
  // the increment stands first in the test. With 4 extra points the tenth click brings them to 14,
  // and from then on this line returns until they fall below 10.
  if (++clickRoleCnt_ < kSecretClicks || record.GetExtraInheritPoints() >= kSecretPoints) return;
  UITools::ShowMessage("旁白", "你点击了10次角色，看来你是知道点什么，获得10点传承点数！");
  clickRoleCnt_ = 0;
  record.AddExtraInheritPoints(kSecretPoints);
}

std::vector<const cfg::Talent*> HeroSetup::Talents() const {
  const cfg::Tables& tables = ConfigTables::Tables();
  std::vector<const cfg::Talent*> talents;
  // The selected hero's key must also be the key of a row in the role table.
  for (const std::string& key : tables.TbRole.Get(selectedRole_).InitTalents)
    talents.push_back(&tables.TbTalent.Get(key));
  return talents;
}

std::vector<HeroSetup::AttributeRow> HeroSetup::Attributes() const {
  const cfg::Tables& tables = ConfigTables::Tables();
  const cfg::Role& role = tables.TbRole.Get(selectedRole_);
  std::vector<AttributeRow> rows;
  for (std::size_t i = 0; i < kAttributeCount; ++i) {
    const Adjustable& attribute = kAdjustables[i];
    // A field without an entry in the table of words shows under its own field name, with no
    // description.
    const cfg::ConstValues* words = tables.TbConstValues.GetOrDefault(attribute.field);
    const std::string name = words ? words->Value : attribute.field;
    rows.push_back({.name = name,
                    .description = words ? words->Desc : "",
                    .text = Format("{0} : {1}", name, role.GetFieldText(attribute.field)),
                    .adjustment = steps_[i] * attribute.step});
  }
  return rows;
}

// The checked access stops a bad index here; Adjust itself indexes without a check.
bool HeroSetup::Raise(std::size_t attribute) { return Adjust(attribute, steps_.at(attribute) + 1); }

bool HeroSetup::Lower(std::size_t attribute) {
  // At zero steps this returns false without a message, and Adjust is not reached.
  return steps_.at(attribute) > 0 && Adjust(attribute, steps_[attribute] - 1);
}

void HeroSetup::OpenInheritTab() {
  NarrateOnce("FirstShowInherit",
              "这里是传承界面，当你进行完一局游戏时，将可以获得传承点数，传承点数可以用来获得各种强力的效果，"
              "以增加你游戏的进程。");
  // Remembered items are loaded without a test against each other, so conflicts among them are
  // settled here.
  DropExcludedItems();
}

std::vector<HeroSetup::InheritRow> HeroSetup::InheritItems() const {
  std::vector<InheritRow> rows;
  for (const cfg::InheritItem* item : OfferedItems()) {
    rows.push_back({.item = item,
                    .label = IsExcluded(*item) ? "<color=#808080>" + item->ShowName + "</color>" : item->ShowName,
                    .chosen = IsChosen(*item)});
  }
  return rows;
}

void HeroSetup::SetInherit(const cfg::InheritItem& item, bool chosen) {
  // Setting an item to the state it already has does nothing, which keeps the list free of
  // duplicates.
  if (chosen == IsChosen(item)) return;
  if (!chosen) {
    std::erase(inheritItems_, &item);
  } else if (IsExcluded(item)) {
    UITools::PopInfo("互斥传承点已经选择");
  } else if (RemainingPoints() < item.Cost) {
    UITools::PopInfo("传承点数不足");
  } else {
    inheritItems_.push_back(&item);
    // The new item itself stays, as it has just been found not to be excluded; only earlier ones
    // can go.
    DropExcludedItems();
  }
}

int HeroSetup::RemainingPoints() const {
  const GlobalSaveData& record = GlobalSaveData::Instance();
  int used = 0;
  for (const cfg::InheritItem* item : inheritItems_) used += item->Cost;
  for (std::size_t i = 0; i < kAttributeCount; ++i) used += CostOfSteps(kAdjustables[i], steps_[i]);
  // With 20 points and 10 extra, an item of cost 8 and 6 steps of the first attribute (7 points)
  // leave 15.
  return SaturatingSub(SaturatingAdd(record.GetInheritPoints(), record.GetExtraInheritPoints()), used);
}

std::string HeroSetup::PointsText() const {
  const GlobalSaveData& record = GlobalSaveData::Instance();
  return Format("传承点数：{0} 总传承点数：{1}+{2}", RemainingPoints(), record.GetInheritPoints(),
                record.GetExtraInheritPoints());
}

HeroChoice HeroSetup::Confirm() const {
  HeroChoice choice{.roleKey = selectedRole_};
  for (const cfg::InheritItem* item : inheritItems_) choice.inheritItems.push_back(item->Key);
  for (std::size_t i = 0; i < kAttributeCount; ++i) {
    const Adjustable& attribute = kAdjustables[i];
    // Attributes left at zero get no trigger. The amount is written in the attribute's own unit,
    // which the constructor divides by the step again.
    if (steps_[i] != 0) choice.attributeTriggers.emplace_back(attribute.trigger, ToText(steps_[i] * attribute.step));
  }
  Preferences::SetString(kRememberedItems, Join(choice.inheritItems, ","));
  return choice;
}

HeroChoice HeroSetup::Back() const {
  HeroChoice choice = Confirm();
  // The empty key is what tells SetUpNewRun that the player went back. It is cleared only after
  // Confirm has stored the items.
  choice.roleKey.clear();
  return choice;
}

bool HeroSetup::Adjust(std::size_t attribute, int steps) {
  const Adjustable& row = kAdjustables[attribute];
  // Only the difference between the two totals has to be affordable. Going from 5 to 6 steps at
  // factor 1 costs 7 - 5 = 2 points; going down gives a negative difference.
  if (RemainingPoints() < CostOfSteps(row, steps) - CostOfSteps(row, steps_[attribute])) {
    UITools::PopInfo("传承点数不足");
    return false;
  }
  steps_[attribute] = steps;
  return true;
}

bool HeroSetup::IsChosen(const cfg::InheritItem& item) const { return std::ranges::count(inheritItems_, &item) > 0; }

bool HeroSetup::IsExcluded(const cfg::InheritItem& item) const {
  // Looks in one direction only: at what the chosen items exclude, not at what this item excludes.
  // An item does not exclude itself.
  return std::ranges::any_of(inheritItems_, [&](const cfg::InheritItem* chosen) {
    return chosen != &item && std::ranges::count(chosen->MutexInherit, item.Key) > 0;
  });
}

// Exclusion need not be mutual, so a newly chosen item can push out an earlier one.
void HeroSetup::DropExcludedItems() {
  // Each removal counts at once for the items after it. If A and B exclude each other and A comes
  // first in the table, A is dropped and B then stays. Erasing is possible inside the loop because
  // it runs over a separate list.
  for (const cfg::InheritItem* item : OfferedItems()) {
    if (!IsChosen(*item) || !IsExcluded(*item)) continue;
    UITools::PopInfo("互斥传承点已经选择");
    std::erase(inheritItems_, item);
  }
}

void HeroSetup::LoadLastInherit() {
  const std::string remembered = Preferences::GetString(kRememberedItems);
  for (const std::string& key : Split(remembered.empty() ? kDefaultItem : remembered, ',')) {
    const cfg::InheritItem* item = ConfigTables::Tables().TbInheritItem.GetOrDefault(key);
    // Keys that are unknown, repeated or whose condition no longer holds are skipped one by one;
    // the rest are still loaded.
    if (item && !IsChosen(*item) && ConditionExtension::IsConditionsTrue(item->Condition))
      inheritItems_.push_back(item);
  }
}

}  // namespace kalvor
