/*
 * Makes the choices that come before a run: the hero with the inheritance, the skill bags and the
 * deck. Each window builds the game's own set-up model, lets the policy choose through it and
 * returns what Confirm yields, so the game's rules decide what is allowed. The drafts passed in
 * are ignored, and a window that cannot reach a valid choice throws.
 */
#include "autoplay/auto_setup.hpp"

#include <stdexcept>

#include "data/global_save_data.hpp"
#include "rules/setup/deck_setup.hpp"
#include "rules/setup/skill_bag_setup.hpp"
#include "run/achievement_manager.hpp"

namespace kalvor {
namespace {

constexpr int kPointsOfAGoodRun = 40;
constexpr int kMostDeckTries = 1000;

}  // namespace

void UnlockEverything() {
  GlobalSaveData& profile = GlobalSaveData::Instance();
  for (const cfg::Achievement& achievement : ConfigTables::Tables().TbAchievement.DataList()) {
    profile.FinishAchievement(achievement.Key);
    AchievementManager::ExecuteAchievementEffect(achievement);
  }
  for (const cfg::SkillBag& bag : ConfigTables::Tables().TbSkillBag.DataList()) profile.UnlockSkillCardPackage(bag.Key);
  profile.RefreshInheritPoints(kPointsOfAGoodRun);
}

Task<HeroChoice> AutoSetup::WaitSelectRole(std::optional<HeroChoice>) {
  const cfg::Tables& tables = ConfigTables::Tables();
  HeroSetup setup;
  HeroSetup::Introduce();
  const auto heroes = HeroSetup::Heroes();
  if (heroes.empty()) throw std::runtime_error("The tables have no hero.");
  // With five heroes, seed 7 takes index 7 % 5 = 2, the third hero. A hero named in the options
  // goes before the seed.
  setup.ClickHero(options_.hero.empty() ? *heroes.at(options_.seed % heroes.size())
                                        : tables.TbSelectRole.Get(options_.hero));
  setup.OpenInheritTab();
  // Every item is switched off first, so that only the difficulty and what the policy then buys
  // are asked for. The difficulty comes before the spending, so the policy sees the points with it
  // in place.
  for (const HeroSetup::InheritRow& row : setup.InheritItems()) setup.SetInherit(*row.item, false);
  setup.SetInherit(tables.TbInheritItem.Get(DifficultyItem(options_.difficulty)), true);
  policy_.SpendInheritance(setup);
  co_return setup.Confirm();
}

Task<SetupAnswer<cfg::SkillBag>> AutoSetup::WaitSelectSkillCards(std::string roleKey, SetupDraft<cfg::SkillBag>) {
  SkillBagSetup setup(roleKey);
  // Takes unlocked bags in the policy's order until the set-up can be confirmed, and passes over
  // the rest.
  for (const cfg::SkillBag* bag : policy_.Shuffled(setup.Bags())) {
    if (!setup.CanConfirm() && SkillBagSetup::IsUnlocked(*bag) && !setup.IsChosen(*bag)) setup.Operate(*bag);
  }
  if (!setup.CanConfirm()) throw std::runtime_error("There are too few skill bags to start a run.");
  co_return {.goesOn = true, .chosen = *setup.Confirm()};
}

Task<SetupAnswer<cfg::MapCard>> AutoSetup::WaitSelectCards(SetupDraft<cfg::MapCard>) {
  std::vector<const cfg::MapCard*> liked = DeckSetup::Offered();
  std::erase_if(liked, [&](const cfg::MapCard* card) { return !policy_.Likes(*card); });
  DeckSetup setup;
  std::size_t size = 0;
  // The deck can shrink as well as grow: with 10 cards in it, a card that would break the cost
  // limit makes a random one leave, and 9 remain. The count of tries is what ends the loop if it
  // never fills. A card refused for another reason only uses up a try.
  for (int tries = 0; size < DeckSetup::kDeckSize; ++tries) {
    if (liked.empty() || tries == kMostDeckTries) throw std::runtime_error("No deck fits within the limits.");
    const cfg::MapCard& card = *policy_.AnyOf(liked);
    if (setup.CanAddCard(card)) {
      setup.Add(card);
      ++size;
    } else if (setup.GetTotalCost() + card.Cost > DeckSetup::kCostLimit && size > 0) {
      setup.Remove(*policy_.AnyOf(setup.Entries()).card);
      --size;
    }
  }
  co_return {.goesOn = true, .chosen = *setup.Confirm()};
}

}  // namespace kalvor
