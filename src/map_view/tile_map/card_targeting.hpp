#pragma once

#include <optional>

#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

class MapPointer;
class TileMap;

// Aiming a map card: lights the cells, and plays the card on the one that is pressed. Only the cell already marked can
// be confirmed, so a finger taps once to see the area and again to play. Its object is the prompt with the cancel
// button. The marks stay while the card takes effect and, when it is refused, until the player cancels.
class CardTargeting : public UIWindowWidget {
 public:
  // Both belong to the scene, which outlasts the window.
  void Bind(TileMap& highlight, MapPointer& pointer);

  void ReadyForApplyMapCard(const MapCardInstancePtr& card);
  void Cancel();

  // Told which card is being aimed, or null.
  std::function<void(const MapCardInstancePtr&)> onAimChanged;

 private:
  enum class Phase { Idle, Aiming, Playing, Refused };

  void Update() override;
  void Poll();
  void OnPress();
  void Aim(LocationInstance* location);
  void MarkCandidates();

  QPointer<TileMap> highlight_;
  QPointer<MapPointer> pointer_;
  Phase phase_ = Phase::Idle;
  MapCardInstancePtr card_;
  std::optional<GridPos> targetCell_;
  double readyAt_ = 0;
  double nextPollAt_ = 0;
};

}  // namespace kalvor
