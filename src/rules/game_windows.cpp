/*
 * Lets the rules open windows and wait for the player's answer without knowing how the windows are
 * drawn. Each function packs its arguments into a model or a list of cards, awaits the installed
 * IGameWindows, and reads the outcome from the model or the returned value. Install has to come
 * before any window is asked for. Both kinds of battle share one slot, openBattle, through which
 * Win reaches the fight in progress.
 */
#include "rules/game_windows.hpp"

#include <algorithm>
#include <stdexcept>

#include "data/game_runtime_data.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/transform.hpp"
#include "rules/models/battle_preparation.hpp"
#include "rules/models/battle_session.hpp"
#include "rules/models/board_expansion.hpp"
#include "rules/models/bonus_choice.hpp"
#include "rules/models/property_check.hpp"
#include "rules/models/skill_merge.hpp"

namespace kalvor::GameWindows {
namespace {

// Not owned: whoever installs the windows must keep them alive until they are replaced or the
// process state is reset.
IGameWindows* installed = nullptr;
// Null when no battle is open. OpenBattle's own shared pointer keeps the session alive while this
// refers to it.
BattleSession* openBattle = nullptr;

IGameWindows& Windows() {
  if (!installed) throw std::logic_error("A game window was asked for, but no windows are installed.");
  return *installed;
}

// Shows one card per item and returns the item picked, or null when none was. Cards keep the order
// of the items, which is what lets the picked index serve for both. The items are held by value,
// so they last through the wait, and none may be null because each is dereferenced for its card.
template <class Item>
Task<Item> ChooseItem(std::string title, std::vector<Item> items, auto describe) {
  std::vector<BonusCard> cards = Transform(items, [&](const Item& item) { return describe(*item); });
  const std::optional<std::size_t> picked = co_await Windows().ShowItemChoice(std::move(title), std::move(cards));
  co_return picked ? items.at(*picked) : nullptr;
}

using BattleWindow = Task<BattleResultInfo> (IGameWindows::*)(std::shared_ptr<BattleSession>);

Task<BattleResultInfo> OpenBattle(BattleWindow window, std::shared_ptr<BattleSession> session) {
  // The battle window is shown once, so a battle asked for while another is fought there waits for its end.
  if (openBattle) co_await WaitUntil([] { return openBattle == nullptr; });
  openBattle = session.get();
  // Runs on an exception too, so a failed battle does not block later ones. The comparison keeps
  // it from clearing the slot when another session has been put there.
  const ScopeExit closed([&] {
    if (openBattle == session.get()) openBattle = nullptr;
  });
  co_return co_await (Windows().*window)(session);
}

}  // namespace

void Install(IGameWindows* windows) {
  installed = windows;
  OnProcessReset([] { installed = nullptr; });
}

IGameWindows* Installed() { return installed; }

Task<> SelectBonus(std::vector<const cfg::BonusCollection*> collections, std::string title, MapPlayerPtr recipient) {
  if (collections.empty()) {
    LogUtils::LogError("Bonus数量不足");
    co_return;
  }
  // A caller that names no recipient gets the player who is current now, not when the choice is
  // made.
  if (!recipient) recipient = GameRuntimeData::Instance().CurrentPlayer();
  co_await Windows().ShowBonusChoice(std::make_shared<BonusChoice>(collections, title, recipient));
}

Task<> ShowShop(ShopOffer offer) { co_await Windows().ShowShop(std::make_shared<ShopVisit>(std::move(offer))); }

Task<> ShowDiandangpu(std::string shopName, ShopItems prizes, MapPlayerPtr buyer) {
  co_await Windows().ShowPawnshop(std::make_shared<PawnshopVisit>(shopName, prizes, buyer));
}

Task<SkillInstancePtr> ShowSkillInstances(std::string title, std::vector<SkillInstancePtr> skills) {
  // ForSkillInstance has a single signature and can be passed as a function; the overloaded
  // ForSkill could not be deduced here.
  return ChooseItem(std::move(title), std::move(skills), BonusCard::ForSkillInstance);
}

Task<const cfg::MapCard*> ShowMapCard(std::string title, std::vector<const cfg::MapCard*> cards) {
  return ChooseItem(std::move(title), std::move(cards), BonusCard::ForMapCard);
}

Task<SkillInstancePtr> ShowSkillLevelUp(MapPlayerPtr player, std::vector<SkillInstancePtr> costs,
                                        std::vector<const cfg::Skill*> candidates) {
  // With nothing to merge into, no window opens and the caller gets null.
  if (candidates.empty()) co_return nullptr;
  const auto merge = std::make_shared<SkillMerge>(player, costs, candidates);
  co_await Windows().ShowSkillMerge(merge);
  // The window works on the same model, so the result is read only once the wait is over.
  co_return merge->Result();
}

Task<bool> ShowCheck(MapPlayerPtr player, RoleProperty property, int diceCnt, int targetValue) {
  // Forwards with a propertyNum of 0, so both forms of the check run through the same model.
  return ShowCheck(std::move(player), property, 0, diceCnt, targetValue);
}

Task<bool> ShowCheck(MapPlayerPtr player, RoleProperty property, int propertyNum, int diceCnt, int targetValue) {
  const auto check = std::make_shared<PropertyCheck>(player, property, propertyNum, diceCnt, targetValue);
  co_await Windows().ShowPropertyCheck(check);
  co_return check->Succeeded();
}

Task<> ExpandDantian(MapPlayerPtr player, int cellCount) {
  // The limit at 0 comes before the cast, since a negative count would become an enormous size. A
  // count of 3 gives three single cells; -3 gives none, and the window is still shown.
  const std::vector<BlockShape> cells(static_cast<std::size_t>(std::max(cellCount, 0)), BlockShape("X"));
  co_await Windows().ShowBoardExpansion(std::make_shared<BoardExpansion>(player, cells));
}

Task<> WaitForClickStartBattle(MapPlayerPtr player, std::vector<MapPlayerPtr> enemies) {
  co_await Windows().ShowBattlePreparation(std::make_shared<BattlePreparation>(player, enemies));
}

Task<BattleResultInfo> StartBattle(std::vector<MapPlayerPtr> players, std::vector<MapPlayerPtr> enemys,
                                   std::string bonusFunc) {
  // Differs from the scroll map battle only in the window it names. They wait for each other,
  // because both pass through OpenBattle.
  co_return co_await OpenBattle(&IGameWindows::ShowBattle, std::make_shared<BattleSession>(players, enemys, bonusFunc));
}

Task<BattleResultInfo> StartScrollMapBattle(std::vector<MapPlayerPtr> players, std::vector<MapPlayerPtr> enemys,
                                            std::string bonusFunc) {
  co_return co_await OpenBattle(&IGameWindows::ShowScrollMapBattle,
                                std::make_shared<BattleSession>(players, enemys, bonusFunc));
}

// Ends nothing and returns false when no battle is open.
bool Win(int team) {
  if (openBattle) openBattle->Win(team);
  return openBattle != nullptr;
}

}  // namespace kalvor::GameWindows
