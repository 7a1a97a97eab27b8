/*
 * Plays the game's windows without showing them: each Show method records the window, then works
 * the real model behind it until the window can close. Card windows take their choice from
 * NextPick, which uses up the scripted picks before it asks `otherwise`. The other windows hand
 * their model to a replaceable hook, use scripted dice, or run the battle with a display that can
 * fell one side.
 */
#include "support/scripted_windows.hpp"

#include <algorithm>
#include <stdexcept>

#include "battle/battle_role.hpp"
#include "data/map_player.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "rules/models/bonus_choice.hpp"
#include "rules/models/property_check.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/models/skill_merge.hpp"
#include "support/instant_battle_ui.hpp"

namespace kalvor {
namespace {

// Sets the losers' health to 0 at the start and again at every step, so that health gained in
// between keeps none of them standing. With an empty team it changes nothing.
class RiggedBattleUI : public InstantBattleUI {
 public:
  explicit RiggedBattleUI(BattleTeam losers) : losers_(std::move(losers)) {}

  Task<> InitBattleUI() override { return FellLosers(); }
  Task<> WaitNextStep() override { return FellLosers(); }

 private:
  Task<> FellLosers() {
    for (const BattleRolePtr& loser : losers_) loser->CurHp = 0;
    return {};
  }

  BattleTeam losers_;
};

std::vector<MapPlayerPtr> OwnersOf(const BattleTeam& team) {
  std::vector<MapPlayerPtr> owners;
  for (const BattleRolePtr& fighter : team) owners.push_back(fighter->Owner);
  return owners;
}

}  // namespace

ScriptedWindows::~ScriptedWindows() {
  // Another set of windows may have been installed since; that one must stay.
  if (GameWindows::Installed() == this) GameWindows::Install(nullptr);
}

int ScriptedWindows::Count(Kind kind) const {
  return static_cast<int>(std::ranges::count(opened, kind, &Opened::kind));
}

void ScriptedWindows::EquipWhatFits(const MapPlayerPtr& role) {
  SkillBoardEditor editor(role);
  // Goes through a copy, so the loop stays valid if placing changes the role's list. Earlier
  // skills get the room first, and one that no longer fits is skipped.
  for (const SkillInstancePtr& skill : std::vector(role->Skills)) {
    if (const auto spot = editor.FindPlacement(skill)) editor.Place(*spot);
  }
}

void ScriptedWindows::PlaceAllShapes(BoardExpansion& expansion) {
  while (!expansion.IsFinished()) {
    // Only the first shape is tried. If it has no room the expansion stays unfinished, even if a
    // later shape would fit, and ShowBoardExpansion then announces nothing.
    const auto spot = expansion.FindPlacement(0);
    if (!spot) return;
    expansion.Place(0, *spot);
  }
}

Task<> ScriptedWindows::ShowBonusChoice(std::shared_ptr<BonusChoice> choice) {
  // An index, not a reference: windows opened during the wait below add to `opened` and may move
  // its elements.
  const std::size_t entry = opened.size();
  opened.push_back({.kind = Kind::Bonus, .title = choice->Title()});
  while (!choice->IsDone() && !choice->CanClose()) {
    const int pick = NextPick(choice->Cards());
    if (pick == kClose) throw std::runtime_error("The bonus choice shows no close button.");
    co_await choice->Choose(static_cast<std::size_t>(pick));
    opened[entry].cards = choice->Cards();
  }
}

Task<> ScriptedWindows::ShowShop(std::shared_ptr<ShopVisit> visit) {
  // The goods are noted before the script trades, so the entry shows what was on offer at the
  // start.
  opened.push_back({.kind = Kind::Shop, .title = visit->Name(), .goods = visit->Listed()});
  inShop(*visit);
  while (!visit->TryLeave()) {
    // The script may have left the shop in another mode, so selling is set on each pass. If the
    // shop still refuses and nothing is listed, at(0) throws, which keeps the loop from running
    // forever.
    visit->SetMode(ShopVisit::OperationType::Sell);
    visit->Sell(visit->Listed().at(0));
  }
  co_return;
}

Task<> ScriptedWindows::ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) {
  opened.push_back({.kind = Kind::Pawnshop, .title = visit->Name(), .goods = visit->Listed()});
  inPawnshop(*visit);
  co_return;
}

Task<std::optional<std::size_t>> ScriptedWindows::ShowItemChoice(std::string title, std::vector<BonusCard> cards) {
  opened.push_back({.kind = Kind::Item, .title = title, .cards = cards});
  // Without cards the window is closed and no scripted pick is used up.
  const int pick = cards.empty() ? kClose : NextPick(cards);
  co_return pick == kClose ? std::nullopt : std::optional<std::size_t>(pick);
}

Task<> ScriptedWindows::ShowSkillMerge(std::shared_ptr<SkillMerge> merge) {
  opened.push_back({.kind = Kind::Merge, .cards = merge->Cards()});
  merge->Choose(static_cast<std::size_t>(NextPick(merge->Cards())));
  co_return;
}

Task<> ScriptedWindows::ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) {
  opened.push_back({.kind = Kind::Check, .title = check->PropertyText()});
  if (!throws_.empty()) {
    std::vector<double> draws;
    // Aims at the middle of the sixth of the range 0 to 1 that belongs to the point, away from its
    // edges: 1 becomes about 0.083 and 6 about 0.917. The draws must be forced before Roll uses
    // them.
    for (const int point : throws_.front()) draws.push_back((point - 0.5) / 6);
    EngineRandom::Generator().Force(draws);
    throws_.pop_front();
  }
  check->Roll();
  co_await check->Announce();
}

Task<> ScriptedWindows::ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) {
  opened.push_back({.kind = Kind::Expansion});
  inExpansion(*expansion);
  if (expansion->IsFinished()) co_await expansion->Announce();
}

Task<> ScriptedWindows::ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) {
  opened.push_back({.kind = Kind::Preparation});
  beforeBattle(*preparation);
  if (!preparation->TryStart()) throw std::runtime_error("The script has left the hero unable to start the battle.");
  co_return;
}

Task<BattleResultInfo> ScriptedWindows::ShowBattle(std::shared_ptr<BattleSession> session) {
  opened.push_back({.kind = Kind::Battle});
  const std::size_t entry = battles.size();
  // The owners are noted before the fight, so the entry is there while the battle runs; its result
  // keeps the default until the end.
  battles.push_back({OwnersOf(session->PlayerFighters()), OwnersOf(session->EnemyFighters())});

  // Stays empty when no winner is set, and the battle then takes its own course.
  BattleTeam losers;
  if (winner) losers = winner == Side::Player ? session->EnemyFighters() : session->PlayerFighters();
  RiggedBattleUI ui(losers);
  const BattleResultInfo result = co_await session->Run(ui);
  battles[entry].result = result;
  co_return result;
}

int ScriptedWindows::NextPick(const std::vector<BonusCard>& cards) {
  if (picks_.empty()) return otherwise(cards);
  const Choice choice = picks_.front();
  picks_.pop_front();
  if (const int* index = std::get_if<int>(&choice)) {
    // Only the upper end is checked, so that kClose, which is -1, gets through: ShowItemChoice
    // turns it into no choice, and ShowBonusChoice rejects it.
    if (*index >= CountOf(cards)) throw std::runtime_error(Format("No card {0} among {1}.", *index, cards.size()));
    return *index;
  }
  const std::string& text = std::get<std::string>(choice);
  // The first card that contains the text in either field wins; an exact title further on gets no
  // preference.
  const auto card = std::ranges::find_if(
      cards, [&](const BonusCard& c) { return Contains(c.title, text) || Contains(c.description, text); });
  if (card == cards.end()) throw std::runtime_error("No card says " + text);
  return static_cast<int>(card - cards.begin());
}

}  // namespace kalvor
