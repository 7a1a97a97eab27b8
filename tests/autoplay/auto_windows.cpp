/*
 * Answers every dialog and window of a run without a player. The game reaches AutoWindows through
 * the process-wide hooks that its constructor sets; each window asks the policy for a decision,
 * applies it to the window's model and tells the journal. The shop and the battle preparation also
 * go through ShowBoard, which merges and arranges the hero's skills. Battles run under a
 * WatchedBattle, which counts hits and stops those without end.
 */
#include "autoplay/auto_windows.hpp"

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "data/game_runtime_data.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/numbers.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/models/battle_preparation.hpp"
#include "rules/models/battle_session.hpp"
#include "rules/models/board_expansion.hpp"
#include "rules/models/bonus_choice.hpp"
#include "rules/models/property_check.hpp"
#include "rules/models/shop_visit.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/models/skill_merge.hpp"
#include "support/instant_battle_ui.hpp"

namespace kalvor {
namespace {

// Most battles take about ten. Nobody would sit through this many.
constexpr int kMostActions = 2000;

// How many skills the hero holds beyond the bag: 12 skills in a bag of 10 give 2, and a negative
// result means room. The subtraction saturates because the bag size can be extreme: 3 less
// -2147483648 would not fit an int.
int SurplusSkills() { return SaturatingSub(CountOf(TheHero()->Skills), GameRuntimeData::Instance().SkillBagSize); }

class WatchedBattle final : public InstantBattleUI {
 public:
  WatchedBattle(const BattleSession& session, Journal& journal) : session_(session), journal_(journal) {}

  Task<> WaitNextStep() override {
    if (session_.Manager().CurrentRound() > kMostActions)
      journal_.Stall("The battle against " + session_.EnemyFighters().front()->PlayerName() + " does not end.");
    return {};
  }
  Task<> TaskDamage(BattleRolePtr role, RoleValueChange) override { return Hit(*role); }
  Task<> RoleDodge(BattleRolePtr role) override { return Hit(*role); }

 private:
  // Damage and dodges both end here, so a dodged blow counts as a hit too, with the target's
  // health as it stands.
  Task<> Hit(const BattleRole& target) {
    journal_.NoteHit(target.CurHp);
    return {};
  }

  const BattleSession& session_;
  Journal& journal_;
};

}  // namespace

// The hooks hold a plain pointer to this object, and the destructor sets them to null whoever is
// installed. Two of these must therefore not live at once.
AutoWindows::AutoWindows(Policy& policy, Journal& journal) : policy_(policy), journal_(journal) {
  UITools::SetDialogs(this);
  GameWindows::Install(this);
}

AutoWindows::~AutoWindows() {
  UITools::SetDialogs(nullptr);
  GameWindows::Install(nullptr);
}

Task<int> AutoWindows::Select(DialogRequest request) {
  journal_.Note("dialog", request.text);
  if (request.buttons.empty()) journal_.Stall("This dialog has no button: " + request.text);
  // A single button leaves nothing to decide, so the policy is not asked and no answer is noted. A
  // dialog without buttons also gets 0, after the stall has been reported.
  if (request.buttons.size() <= 1) return Task<int>(0);
  const int answer = policy_.Answer(request);
  journal_.Note("answer", request.buttons[answer]);
  return Task<int>(answer);
}

Task<> AutoWindows::Speak(std::string roleName, std::string content) {
  journal_.Note(roleName, content);
  return {};
}

void AutoWindows::PopInfo(std::string text) { journal_.Note("notice", text); }

// Needs at least one card, since the chosen one is read for the journal.
std::size_t AutoWindows::Pick(const std::vector<BonusCard>& cards) {
  const std::size_t pick = policy_.Pick(cards);
  journal_.Note("pick", cards[pick].title + " " + cards[pick].description);
  return pick;
}

// Stops as soon as the window may be closed, even if more could be chosen. The cards are read
// again for each choice, because the last one may have changed them.
Task<> AutoWindows::ShowBonusChoice(std::shared_ptr<BonusChoice> choice) {
  while (!choice->IsDone() && !choice->CanClose()) co_await choice->Choose(Pick(choice->Cards()));
}

Task<> AutoWindows::ShowShop(std::shared_ptr<ShopVisit> visit) {
  journal_.Note("shop", visit->Name() + " " + visit->MoneyText());
  policy_.Shop(*visit);
  // Comes after the buying and before the selling, so that skills which merge are no longer
  // counted as surplus.
  co_await ShowBoard(TheHero());
  do {
    if (SurplusSkills() > 0) visit->SetMode(ShopVisit::OperationType::Sell);
    // The mode is read back instead of taken for granted, and an empty list ends the selling even
    // with a surplus left. If the shop then refuses to let the hero go, the outer loop tries
    // again.
    while (visit->Mode() == ShopVisit::OperationType::Sell && SurplusSkills() > 0 && !visit->Listed().empty())
      policy_.MakeRoom(*visit);
    co_await Task<>();  // Where a stalled run ends.
  } while (!visit->TryLeave());
  journal_.Note("leaves with", visit->MoneyText());
}

Task<> AutoWindows::ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) {
  policy_.Gamble(*visit);
  journal_.Note("pawnshop", visit->MoneyText());
  co_return;
}

Task<std::optional<std::size_t>> AutoWindows::ShowItemChoice(std::string title, std::vector<BonusCard> cards) {
  journal_.Note("choice", title);
  // With no card there is nothing to pick, so this must come before Pick.
  if (cards.empty() || policy_.ClosesItemChoice()) co_return std::nullopt;
  co_return Pick(cards);
}

Task<> AutoWindows::ShowSkillMerge(std::shared_ptr<SkillMerge> merge) {
  merge->Choose(Pick(merge->Cards()));
  co_return;
}

Task<> AutoWindows::ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) {
  check->Roll();
  journal_.Note("check", check->TargetValueText() + " " + check->RolledValueText());
  co_await check->Announce();
}

Task<> AutoWindows::ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) {
  policy_.Expand(*expansion);
  // The policy may leave the expansion unfinished, and then nothing is announced.
  if (expansion->IsFinished()) co_await expansion->Announce();
}

Task<> AutoWindows::ShowBoard(MapPlayerPtr hero) {
  // Merges until a call reports that nothing more was done. The editor is opened only afterwards,
  // so that it arranges the final skills.
  while (co_await MapPlayerLogic::AutoLevelUpSkills(hero)) {
  }
  SkillBoardEditor board(hero);
  policy_.Arrange(board);
  std::string placed;
  for (const SkillInstancePtr& skill : hero->EquippedSkills) placed += Format("{0}*{1} ", skill->Key, skill->Star);
  journal_.Note("board", placed);
}

Task<> AutoWindows::ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) {
  BattlePreparation::Introduce().Forget();
  journal_.Note("enemy", preparation->EnemyAttrText());
  // The board is arranged before the first attempt to start, and again after each refusal.
  do {
    co_await ShowBoard(preparation->Player());
  } while (!preparation->TryStart());
}

Task<BattleResultInfo> AutoWindows::ShowBattle(std::shared_ptr<BattleSession> session) {
  const BattleRole& hero = *session->PlayerFighters().at(0);
  // Filled in before the fight, while the hero still has the health he came with.
  BattleRecord record{.enemy = session->EnemyFighters().at(0)->Owner->Key,
                      .round = GameRuntimeData::Instance().CurrentRound,
                      .heroLevel = hero.Owner->Level,
                      .healthLost = hero.HpShare()};
  WatchedBattle window(*session, journal_);
  const BattleResultInfo result = co_await session->Run(window);
  record.actions = result.Round;
  // What he came with less what is left: 0.9 before and 0.4 after make a loss of 0.5. A hero who
  // ends healthier than he began gets a negative loss.
  record.healthLost -= result.RestHpRate;
  record.won = result.Result == BattleResult::Player1Wins;
  journal_.NoteBattle(std::move(record));
  co_return result;
}

}  // namespace kalvor
