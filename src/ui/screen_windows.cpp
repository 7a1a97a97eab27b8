#include "ui/screen_windows.hpp"

#include "ui/show_window.hpp"

namespace kalvor {

// --- Choices, shops and checks

Task<> ScreenWindows::ShowBonusChoice(std::shared_ptr<BonusChoice>) { throw std::logic_error("No such window."); }

Task<> ScreenWindows::ShowShop(std::shared_ptr<ShopVisit>) { throw std::logic_error("No such window."); }

Task<> ScreenWindows::ShowPawnshop(std::shared_ptr<PawnshopVisit>) { throw std::logic_error("No such window."); }

Task<std::optional<std::size_t>> ScreenWindows::ShowItemChoice(std::string, std::vector<BonusCard>) {
  throw std::logic_error("No such window.");
}

Task<> ScreenWindows::ShowPropertyCheck(std::shared_ptr<PropertyCheck>) { throw std::logic_error("No such window."); }

// --- The skill board

Task<> ScreenWindows::ShowSkillMerge(std::shared_ptr<SkillMerge>) { throw std::logic_error("No such window."); }

Task<> ScreenWindows::ShowBoardExpansion(std::shared_ptr<BoardExpansion>) { throw std::logic_error("No such window."); }

Task<> ScreenWindows::ShowBattlePreparation(std::shared_ptr<BattlePreparation>) {
  throw std::logic_error("No such window.");
}

// --- Battles

Task<BattleResultInfo> ScreenWindows::ShowBattle(std::shared_ptr<BattleSession>) {
  throw std::logic_error("No such window.");
}

}  // namespace kalvor
