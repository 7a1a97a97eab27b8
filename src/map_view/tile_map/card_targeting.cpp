#include "map_view/tile_map/card_targeting.hpp"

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
  UIExtension::BindButton(Part("cancel"), [this] { Cancel(); });
  pointer.Object().On(PointerEventType::Down, [self = QPointer(this)] {
    if (self && self->card_) self->OnPress();
  });
}

void CardTargeting::ReadyForApplyMapCard(const MapCardInstancePtr& card) {
  if (!CardPlay().CanPick(card)) return;
  Cancel();
  SetOff([&] { return CardPlay().Pick(card); });
  if (CardPlay().AimedCard() != card) return;

  card_ = card;
  readyAt_ = GameClock::Time() + kPreparation;
  highlight_->ClearAllTiles();
  MarkCandidates();
  Object().Set("title", card->Data().ShowName).SetText(card->Data().Desc).Set("byTouch", Input::IsTouch());
  Show(true);
  onAimChanged(card);
}

void CardTargeting::Cancel() {
  if (!std::exchange(card_, nullptr)) return;
  CardPlay().Cancel();
  targetCell_.reset();
  highlight_->ClearAllTiles();
  Show(false);
  onAimChanged(nullptr);
}

void CardTargeting::Update() {
  if (!card_) return;
  if (CardPlay().AimedCard() != card_ || Input::WasPointerPressed(Qt::RightButton)) return Cancel();

  const double now = GameClock::Time();
  if (now < readyAt_ || now < nextPollAt_) return;
  nextPollAt_ = now + kPollInterval;
  if (pointer_->IsOnMap()) Aim(pointer_->LocationUnderPointer());
}

void CardTargeting::OnPress() {
  LocationInstance* location = pointer_->LocationUnderPointer();
  if (!location || GameClock::Time() < readyAt_) return;
  if (location->Position != targetCell_) return Aim(location);
  SetOff([&] { return CardPlay().Confirm(location); });
  Cancel();
}

void CardTargeting::Aim(LocationInstance* location) {
  if (!location || !location->IsOpen() || location->Position == targetCell_) return;
  targetCell_ = location->Position;
  MarkCandidates();
  for (const LocationInstance* cell : MapCardPlay::AreaOf(card_->Data(), *location))
    highlight_->SetTile(cell->Position, Tiles::kSelectMarker);
}

void CardTargeting::MarkCandidates() {
  for (const LocationInstance* cell : MapCardPlay::Candidates())
    highlight_->SetTile(cell->Position, Tiles::kEffectMarker);
}

}  // namespace kalvor
