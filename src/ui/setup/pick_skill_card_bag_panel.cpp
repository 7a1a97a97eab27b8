/*
 * Lets the player choose the skill bags of a run and look into them. The rules and the choice live
 * in setup_, while displayed_ only remembers which bag is open for viewing. Display fills the
 * detail side and Refresh redraws the list and buttons, so a change of bag needs Display first and
 * Refresh after it. The back and confirm buttons complete the awaited answer.
 */
#include "ui/setup/pick_skill_card_bag_panel.hpp"

#include "config/records/skills.hpp"
#include "data/dialogs.hpp"
#include "data/skill_instance.hpp"
#include "rules/bonus/bonus_card.hpp"
#include "ui/battle/shape_ui.hpp"

namespace kalvor {
namespace {

using UIExtension::BindButton;
using UIExtension::BindWayOut;

constexpr int kRarities = 5;

void ListSkills(const SceneObject& shelf, const std::vector<const cfg::Skill*>& skills) {
  for (const cfg::Skill* skill : skills) {
    const SceneObject entry = shelf.Add().SetText(skill->Name).SetPicture(IconAddress(skill->Key));
    ShapeUI::Of(entry["shape"]).SetBlockShape(skill->Shape);
    // The skill instance is made only at the click, from the record that the handler points to.
    BindButton(entry, [skill] { UITools::ShowSkillInfoAsync(std::make_shared<SkillInstance>(*skill)).Forget(); });
  }
}

}  // namespace

Task<SetupAnswer<cfg::SkillBag>> PickSkillCardBagPanel::WaitSelectSkillCards(std::string roleKey,
                                                                             SetupDraft<cfg::SkillBag> draft) {
  setup_.emplace(std::move(roleKey), draft);
  BindWayOut(Part("back"), [this] { choice_.SetResult({.chosen = setup_->Enabled()}); });
  BindButton(Part("confirm"), [this] {
    if (const auto bags = setup_->Confirm()) choice_.SetResult({.goesOn = true, .chosen = *bags});
  });
  BindButton(Part("operation"), [this] {
    setup_->Operate(*displayed_);
    Refresh();
  });
  // Opened before Refresh, so that the first bag is already marked as selected. Without bags
  // displayed_ stays null and Refresh hides the operation button, whose handler needs a bag.
  if (const auto bags = setup_->Bags(); !bags.empty()) Display(*bags.front());
  Refresh();
  return choice_.Wait();
}

void PickSkillCardBagPanel::Display(const cfg::SkillBag& bag) {
  displayed_ = &bag;
  Part("bagName").SetText(bag.ShowName);
  Part("bagDescription").SetText(bag.Desc);
  Part("bagIcon").SetPicture(IconAddress(bag.Icon));
  const SceneObject shelves = Part("rarities").Set("contentY", 0);
  shelves.ClearChildren();
  for (int rare = 1; rare <= kRarities; ++rare) {
    const std::vector<const cfg::Skill*> skills = SkillBagSetup::SkillsOf(bag, rare);
    // A rarity without skills gets no shelf: a bag with skills of rarity 1 and 3 shows two.
    if (!skills.empty()) ListSkills(shelves.Add().Set("rare", rare), skills);
  }
}

void PickSkillCardBagPanel::Refresh() {
  Part("points").SetText(SkillBagSetup::AchievementPointsText());
  Part("count").SetText(setup_->CountText());
  Part("confirm").SetActive(setup_->CanConfirm());
  Part("bags").ClearChildren();
  for (const cfg::SkillBag* bag : setup_->Bags()) AddEntry(*bag);

  const SceneObject operation = Part("operation").SetActive(displayed_ != nullptr);
  // Text and state depend on the displayed bag, so they are asked for only when there is one.
  if (displayed_) operation.SetText(setup_->OperationText(*displayed_)).SetEnabled(setup_->CanOperate(*displayed_));
}

void PickSkillCardBagPanel::AddEntry(const cfg::SkillBag& bag) {
  const SceneObject entry = Part("bags").Add().SetText(bag.ShowName).SetPicture(IconAddress(bag.Icon));
  // Selection goes by address, so the bags listed must be the very records that Display was given.
  entry.Set("selected", &bag == displayed_).Set("chosen", setup_->IsChosen(bag));
  entry.Set("locked", !SkillBagSetup::IsUnlocked(bag)).Set("price", bag.UnlockPoint);
  entry.Set("own", !bag.SpecificRole.empty());
  BindButton(entry, [this, &bag] {
    Display(bag);
    Refresh();
  });
}

}  // namespace kalvor
