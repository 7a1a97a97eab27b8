#pragma once

#include <vector>

#include "config/records/map.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Playing the hero's map cards, one at a time; MapGameManager::CardPlay() is the run's. A card that needs a target is
// picked, aimed, and then confirmed or cancelled. The tasks yield whether the card took effect; one that did not says
// "执行失败" and stays in the hand.
class MapCardPlay {
 public:
  static bool NeedsTarget(const cfg::MapCard& card);
  // The cells that any card may be aimed at.
  static std::vector<LocationInstance*> Candidates();
  // The cells to mark while the card is aimed at that candidate.
  static std::vector<LocationInstance*> AreaOf(const cfg::MapCard& card, LocationInstance& target);

  // The run waits for the player, the card is in the hand and no other card is taking effect.
  bool CanPick(const MapCardInstancePtr& card) const;
  // Ignored unless CanPick. Drops an earlier aim; then a card without a target plays at once, and any other is aimed.
  Task<bool> Pick(MapCardInstancePtr card);
  // Plays the aimed card on the cell. The aim is over either way, also when the cell is no candidate or the card has
  // left the hand meanwhile.
  Task<bool> Confirm(LocationInstance* target);
  void Cancel() { aimed_ = nullptr; }

  // Null while none is. An aim outlasts the wait in which it began, but not the run.
  const MapCardInstancePtr& AimedCard() const { return aimed_; }
  bool IsTakingEffect() const { return takingEffect_; }
  bool IsInPlay() const { return aimed_ || takingEffect_; }

 private:
  Task<bool> Play(MapCardInstancePtr card, LocationInstance* target);

  MapCardInstancePtr aimed_;
  bool takingEffect_ = false;
};

}  // namespace kalvor
