/*
 * Declares the on-screen implementation of IGameWindows, held as a lazily made singleton. Callers
 * can work through the interface alone and await the returned task, without knowing a panel class.
 */
#pragma once

#include "engine/core/singleton.hpp"
#include "rules/game_windows.hpp"

namespace kalvor {

// The windows of a run, on screen. Each operation only names the window that serves it.
class ScreenWindows : public IGameWindows, public LazySingleton<ScreenWindows> {
 public:
  Task<> ShowBonusChoice(std::shared_ptr<BonusChoice> choice) override;
  Task<> ShowShop(std::shared_ptr<ShopVisit> visit) override;
  Task<> ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) override;
  // Together with ShowBattle the only operation whose task carries a value; the others just report
  // that they are done.
  Task<std::optional<std::size_t>> ShowItemChoice(std::string title, std::vector<BonusCard> cards) override;
  Task<> ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) override;

  Task<> ShowSkillMerge(std::shared_ptr<SkillMerge> merge) override;
  Task<> ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) override;
  Task<> ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) override;

  Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session) override;
};

}  // namespace kalvor
