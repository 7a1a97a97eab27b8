/*
 * Carries a map card from the player's choice to its effect. A card without a target goes straight
 * from Pick to Play, while any other waits in aimed_ until Confirm supplies the cell. Play
 * executes the card's commands and discards it only once they have succeeded. While takingEffect_
 * is set, no other card can be picked and the hero's round does not move on.
 */
#include "run/map_card_play.hpp"

#include <algorithm>
#include <stdexcept>

#include "data/dialogs.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scope_exit.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/map_card_logic.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

bool IsInHand(const MapCardInstancePtr& card) {
  const auto& hand = MapGameManager::CurrentPlayer()->HandCards;
  // The search is for this very instance, so another card of the same kind in the hand does not
  // count.
  return std::ranges::find(hand, card) != hand.end();
}

// The talent 不留余地 pays for every card that is aimed.
Task<> RewardAimedCard(MapPlayerPtr hero) {
  // At level 5 this is 40 experience, and the product stops at the limit of an int instead of
  // overflowing.
  const int exp = SaturatingMul(8, hero->Level);
  MapPlayerLogic::ChangeExp(hero, exp);
  const RoleProperty attribute = ToolsShared::GetRandomElement(kAttributes);
  hero->AdjustAttribute(attribute, 2);
  MapPlayerLogic::AnnounceChange(hero);
  co_await UITools::ShowMessageAsync(Format("不留余地的效果获得了{0}经验，{1}+2", exp, attribute), "确定");
  // The experience may have raised the hero's level, and the reward for that is paid before the
  // card leaves the hand.
  co_await MapGameManager::Instance().CheckPlayerLevelUp();
}

}  // namespace

bool MapCardPlay::NeedsTarget(const cfg::MapCard& card) {
  switch (card.EffectType) {
    case MapCardEffectType::Point:
    case MapCardEffectType::Three:
    case MapCardEffectType::Street: return true;
    case MapCardEffectType::Self: return false;
  }
  // The switch has no default, so a compiler can warn about an enumerator that lacks a case. A
  // value outside the enumeration ends up here.
  throw std::out_of_range("The map card " + card.Key + " has an unknown effect type.");
}

std::vector<LocationInstance*> MapCardPlay::Candidates() { return MapGameManager::MapInstance().GetValidLocations(); }

std::vector<LocationInstance*> MapCardPlay::AreaOf(const cfg::MapCard& card, LocationInstance& target) {
  MapInstance& map = MapGameManager::MapInstance();
  std::vector<LocationInstance*> area{&target};
  if (card.EffectType == MapCardEffectType::Three) area = map.GetLocationDistance(target, 2);
  if (card.EffectType == MapCardEffectType::Street) area = map.GetStreet(target.Position);
  // Point and Self cards keep the target alone. The filter comes last and applies to the target
  // too, so a closed target is not marked.
  std::erase_if(area, [](const LocationInstance* cell) { return !cell->IsOpen(); });
  return area;
}

bool MapCardPlay::CanPick(const MapCardInstancePtr& card) const {
  return MapGameManager::Instance().IsWaitingForOperation() && !takingEffect_ && IsInHand(card);
}

Task<bool> MapCardPlay::Pick(MapCardInstancePtr card) {
  if (!CanPick(card)) co_return false;
  Cancel();
  if (NeedsTarget(card->Data())) {
    aimed_ = std::move(card);
    co_return false;
  }
  // Running it as a task of the game ties it to the run's life and blocks saving until it is done.
  co_return co_await MapGameManager::Instance().RunTask(
      [&] { return Play(card, MapGameManager::CurrentPlayer()->CurrentLocationInstance()); });
}

Task<bool> MapCardPlay::Confirm(LocationInstance* target) {
  const MapCardInstancePtr card = std::exchange(aimed_, nullptr);
  if (!card || !IsInHand(card) || !target || !target->IsOpen()) return Task<bool>(false);
  // The lambda refers to locals that end with this function. It relies on RunTask calling it at
  // once and on Play taking both arguments by value; a delayed call would read dead variables.
  return MapGameManager::Instance().RunTask([&] { return Play(card, target); });
}

Task<bool> MapCardPlay::Play(MapCardInstancePtr card, LocationInstance* target) {
  takingEffect_ = true;
  // The flag is cleared on every way out, exceptions included. If it stayed set, AskForOperation
  // would wait without end and no card could be picked.
  const ScopeExit done([this] { takingEffect_ = false; });
  const MapPlayerPtr hero = MapGameManager::CurrentPlayer();
  const cfg::MapCard& record = card->Data();

  if (!co_await Survive(
          CommandManager::Instance().ExecuteCommand(CommandContext::Aimed(hero, target), record.Commands))) {
    UITools::ShowMessage("执行失败", "确认");
    co_return false;
  }
  // The reward is kept apart by Survive, so its failure does not leave a card that has already
  // worked in the hand.
  if (NeedsTarget(record) && hero->HasTalent("不留余地")) co_await Survive(RewardAimedCard(hero));
  MapCardLogic::DiscardCard(hero, card);
  MapGameManager::Instance().MapGameUI().RefreshPlayerInfo(hero);
  co_return true;
}

}  // namespace kalvor
