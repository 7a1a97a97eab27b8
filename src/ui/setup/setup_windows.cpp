/*
 * Answers the three setup questions by opening a panel for each through ShowWindowFor, which
 * awaits the given panel method and closes the window when that ends. The arguments are moved
 * along, so a draft is handed over rather than kept here.
 */
#include "ui/setup/setup_windows.hpp"

#include "ui/setup/deck_building_panel.hpp"
#include "ui/setup/pick_skill_card_bag_panel.hpp"
#include "ui/setup/prepare_panel.hpp"
#include "ui/show_window.hpp"

namespace kalvor {

Task<HeroChoice> SetupWindows::WaitSelectRole(std::optional<HeroChoice> draft) {
  return ShowWindowFor(&PreparePanel::WaitSelectRole, std::move(draft));
}

Task<SetupAnswer<cfg::SkillBag>> SetupWindows::WaitSelectSkillCards(std::string roleKey,
                                                                    SetupDraft<cfg::SkillBag> draft) {
  return ShowWindowFor(&PickSkillCardBagPanel::WaitSelectSkillCards, std::move(roleKey), std::move(draft));
}

Task<SetupAnswer<cfg::MapCard>> SetupWindows::WaitSelectCards(SetupDraft<cfg::MapCard> draft) {
  return ShowWindowFor(&DeckBuildingPanel::WaitSelectCards, std::move(draft));
}

}  // namespace kalvor
