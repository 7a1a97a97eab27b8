/*
 * Serves the game's requests for a window by passing each one to the panel that handles it. The
 * member pointer given to ShowWindowFor or ShowLayoutFor names both the window class and the
 * method to run, and the task that comes back is returned as it is. No state is kept here.
 */
#include "ui/screen_windows.hpp"

#include "ui/battle/battle_window.hpp"
#include "ui/battle/expand_xinfa_panel.hpp"
#include "ui/choices/select_bonus_panel.hpp"
#include "ui/choices/select_item_panel.hpp"
#include "ui/choices/skill_level_up_panel.hpp"
#include "ui/dice/property_check_panel.hpp"
#include "ui/role/player_panel.hpp"
#include "ui/shop/shop_panel.hpp"
#include "ui/show_window.hpp"

namespace kalvor {

// --- Choices, shops and checks

Task<> ScreenWindows::ShowBonusChoice(std::shared_ptr<BonusChoice> choice) {
  return ShowWindowFor(&SelectBonusPanel::WaitSelectBonus, choice);
}

Task<> ScreenWindows::ShowShop(std::shared_ptr<ShopVisit> visit) { return ShowWindowFor(&ShopPanel::ShowShop, visit); }

Task<> ScreenWindows::ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) {
  // The pawnshop shares the ShopPanel class with the shop, so it has to name its own layout.
  return ShowLayoutFor(ShopPanel::kPawnshopLayout, &ShopPanel::ShowDiandangpu, visit);
}

Task<std::optional<std::size_t>> ScreenWindows::ShowItemChoice(std::string title, std::vector<BonusCard> cards) {
  // The number is optional, so the caller must allow for an answer without one.
  return ShowWindowFor(&SelectItemPanel::WaitSelectItem, std::move(title), std::move(cards));
}

Task<> ScreenWindows::ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) {
  return ShowWindowFor(&PropertyCheckPanel::ShowCheck, check);
}

// --- The skill board

Task<> ScreenWindows::ShowSkillMerge(std::shared_ptr<SkillMerge> merge) {
  return ShowWindowFor(&SkillLevelUpPanel::ShowBonus, std::move(merge));
}

Task<> ScreenWindows::ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) {
  return ShowWindowFor(&ExpandXinfaPanel::Show, std::move(expansion));
}

Task<> ScreenWindows::ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) {
  // The same panel also serves as the plain character sheet; here its task ends after a successful
  // start.
  return ShowWindowFor(&PlayerPanel::WaitForClickStartBattle, std::move(preparation));
}

// --- Battles

Task<BattleResultInfo> ScreenWindows::ShowBattle(std::shared_ptr<BattleSession> session) {
  return ShowLayoutFor(BattleUI::kLayout, &BattleUI::ShowBattle, std::move(session));
}

}  // namespace kalvor
