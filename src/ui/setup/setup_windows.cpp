#include "ui/setup/setup_windows.hpp"

#include "ui/setup/deck_building_panel.hpp"
#include "ui/setup/pick_skill_card_bag_panel.hpp"
#include "ui/setup/prepare_panel.hpp"
#include "ui/show_window.hpp"

namespace kalvor {

Task<HeroChoice> SetupWindows::WaitSelectRole() { return ShowWindowFor(&PreparePanel::WaitSelectRole); }

Task<std::vector<const cfg::SkillBag*>> SetupWindows::WaitSelectSkillCards(std::string roleKey) {
  return ShowWindowFor(&PickSkillCardBagPanel::WaitSelectSkillCards, std::move(roleKey));
}

Task<std::vector<const cfg::MapCard*>> SetupWindows::WaitSelectCards() {
  return ShowWindowFor(&DeckBuildingPanel::WaitSelectCards);
}

}  // namespace kalvor
