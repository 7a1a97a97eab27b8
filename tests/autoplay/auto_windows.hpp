#pragma once

#include "autoplay/journal.hpp"
#include "autoplay/policy.hpp"
#include "rules/game_windows.hpp"

namespace kalvor {

// The dialogs and windows of a run, each answered at once by the policy. They are installed for as long as this lives.
class AutoWindows final : public IDialogs, public IGameWindows {
 public:
  AutoWindows(Policy& policy, Journal& journal);
  ~AutoWindows() override;

  Task<int> Select(DialogRequest request) override;
  Task<> Speak(std::string roleName, std::string content) override;
  void PopInfo(std::string text) override;
  void CloseAll() override {}

  Task<> ShowBonusChoice(std::shared_ptr<BonusChoice> choice) override;
  Task<> ShowShop(std::shared_ptr<ShopVisit> visit) override;
  Task<> ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) override;
  Task<std::optional<std::size_t>> ShowItemChoice(std::string title, std::vector<BonusCard> cards) override;
  Task<> ShowSkillMerge(std::shared_ptr<SkillMerge> merge) override;
  Task<> ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) override;
  Task<> ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) override;
  Task<> ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) override;
  Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session) override;

  // Opens the character panel, where equal skills merge and the board can be arranged.
  Task<> ShowBoard(MapPlayerPtr hero);

 private:
  std::size_t Pick(const std::vector<BonusCard>& cards);

  Policy& policy_;
  Journal& journal_;
};

}  // namespace kalvor
