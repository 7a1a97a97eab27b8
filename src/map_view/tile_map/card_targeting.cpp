/*
 * Takes a picked map card from the pick to its effect. ReadyForApplyMapCard offers the card to the
 * shared CardPlay and starts aiming only if it becomes the aimed card. From then on Update polls
 * the pointer, and OnPress either moves the aim or confirms it. After that Update watches CardPlay
 * until the card has left the hand or turns out to be refused. Bind must come first, as it
 * supplies the highlight layer and the pointer.
 */
#include "map_view/tile_map/card_targeting.hpp"

#include <algorithm>

#include "engine/core/game_clock.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/ui_extension.hpp"
#include "map_view/tile_map/map_pointer.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

// Keeps the second half of a double click from playing the card.
constexpr double kPreparation = 0.5;
constexpr double kPollInterval = 0.1;

MapCardPlay& CardPlay() { return MapGameManager::Instance().CardPlay(); }

void SetOff(const std::function<Task<bool>()>& play) { RunUngrouped(play).Forget(); }

}  // namespace

void CardTargeting::Bind(TileMap& highlight, MapPointer& pointer) {
  highlight_ = &highlight;
  pointer_ = &pointer;
  Show(false);
  UIExtension::BindWayOut(Part("cancel"), [this] { Cancel(); });
  pointer.Object().On(PointerEventType::Down, [self = QPointer(this)] {
    if (self && self->phase_ == Phase::Aiming) self->OnPress();
  });
}

void CardTargeting::ReadyForApplyMapCard(const MapCardInstancePtr& card) {
  // A card that cannot be picked leaves the present aim alone. Cancel has to precede Pick: run
  // after it, with the same card picked again, it would drop the new pick.
  if (!CardPlay().CanPick(card)) return;
  Cancel();
  SetOff([&] { return CardPlay().Pick(card); });
  if (CardPlay().AimedCard() != card) return;

  card_ = card;
  phase_ = Phase::Aiming;
  readyAt_ = GameClock::Time() + kPreparation;
  highlight_->ClearAllTiles();
  MarkCandidates();
  Object().Set("title", card->Data().ShowName).SetText(card->Data().Desc).Set("byTouch", Input::IsTouch());
  Object().Set("refused", false);
  Show(true);
  onAimChanged(card);
}

void CardTargeting::Cancel() {
  // The phase goes idle first, so a call that comes back here during the steps below returns at
  // once.
  if (std::exchange(phase_, Phase::Idle) == Phase::Idle) return;
  // CardPlay may hold another card by now, and that one must stay aimed.
  if (CardPlay().AimedCard() == card_) CardPlay().Cancel();
  card_ = nullptr;
  targetCell_.reset();
  highlight_->ClearAllTiles();
  Show(false);
  onAimChanged(nullptr);
}

void CardTargeting::Update() {
  if (phase_ == Phase::Idle) return;
  if (Input::WasPointerPressed(Qt::RightButton)) return Cancel();
  switch (phase_) {
    case Phase::Aiming: return CardPlay().AimedCard() == card_ ? Poll() : Cancel();
    // A card that took effect has left the hand; one that was refused is still in it.
    case Phase::Playing:
      if (CardPlay().IsTakingEffect()) return;
      if (std::ranges::count(MapGameManager::CurrentPlayer()->HandCards, card_) == 0) return Cancel();
      phase_ = Phase::Refused;
      Object().Set("refused", true);
      return;
    default: return;
  }
}

void CardTargeting::Poll() {
  const double now = GameClock::Time();
  // A card picked at 10.0 is first polled at 10.5, and then at 10.6 at the earliest.
  if (now < readyAt_ || now < nextPollAt_) return;
  nextPollAt_ = now + kPollInterval;
  if (pointer_->IsOnMap()) Aim(pointer_->LocationUnderPointer());
}

void CardTargeting::OnPress() {
  LocationInstance* location = pointer_->LocationUnderPointer();
  if (!location || GameClock::Time() < readyAt_) return;
  // An empty targetCell_ differs from any cell, and Aim turns closed locations away, so a press
  // confirms only a cell that was aimed before. With a mouse, Poll may have done that already.
  if (location->Position != targetCell_) return Aim(location);
  phase_ = Phase::Playing;
  SetOff([&] { return CardPlay().Confirm(location); });
}

void CardTargeting::Aim(LocationInstance* location) {
  if (!location || !location->IsOpen() || location->Position == targetCell_) return;
  targetCell_ = location->Position;
  // The candidates are painted first, so that the new area's markers end up on top of them.
  MarkCandidates();
  for (const LocationInstance* cell : MapCardPlay::AreaOf(card_->Data(), *location))
    highlight_->SetTile(cell->Position, Tiles::kSelectMarker);
}

void CardTargeting::MarkCandidates() {
  for (const LocationInstance* cell : MapCardPlay::Candidates())
    highlight_->SetTile(cell->Position, Tiles::kEffectMarker);
}

}  // namespace kalvor
