/*
 * Finds what lies under the pointer and sends hints for it. A press hides the old hint and looks
 * afresh, while Update looks again at intervals as long as the pointer is on the map. Both rest on
 * BinderUnderPointer, and the last tile and object are remembered so that staying on one does not
 * send its hint again.
 */
#include "map_view/tile_map/map_pointer.hpp"

#include <QQuickItem>

#include "engine/core/game_clock.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/input.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "map_view/tile_map/binders.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {

void MapPointer::Awake() {
  // A hint stays, so that a long one can be scrolled; a press on the map puts it away, or brings another.
  Object().On(PointerEventType::Down, [this] {
    HintPanel::SendHide();
    // Forgetting both lets a press bring back the hint of a tile or object that the pointer was on
    // already.
    lastHoveredTile_ = -1;
    lastHoveredObject_ = nullptr;
    CheckMouseOverTile();
    if (!Input::IsTouch()) return CheckMouseOverObject();
    if (HintBinder* binder = BinderUnderPointer()) binder->OnTouch();
  });
}

LocationInstance* MapPointer::LocationUnderPointer() const {
  // A figure's picture can cover tiles other than its own, so its binder's cell goes before the
  // tile at that point.
  const HintBinder* binder = BinderUnderPointer();
  const GridPos cell = binder ? binder->Cell() : IsoGrid::TileAt(grid_.FromCanvas(Input::PointerPosition()));
  return MapGameManager::MapInstance().GetLocationInstance(cell);
}

void MapPointer::Update() {
  if (!IsOnMap()) return;
  if (Input::Touches().size() == 1)
    if (HintBinder* binder = BinderUnderPointer()) return binder->OnTouch();

  sinceCheck_ += GameClock::DeltaTime();
  if (sinceCheck_ < checkInterval) return;
  sinceCheck_ = 0;
  CheckMouseOverTile();
  if (!Input::IsTouch()) CheckMouseOverObject();
}

void MapPointer::CheckMouseOverTile() {
  const LocationInstance* location = LocationUnderPointer();
  const int tile = location ? location->LocationInstanceId : -1;
  // The tile is remembered even when it has no hint or lies off the map (-1), so coming back to
  // the former one sends its hint again.
  if (std::exchange(lastHoveredTile_, tile) == tile || !location || location->TriggersMap.empty()) return;
  const auto keys = Transform(location->TriggersMap, &LocationTriggerInstance::Key);
  HintPanel::Send(location->Location().Name, Join(keys, "\n"));
}

void MapPointer::CheckMouseOverObject() {
  HintBinder* binder = BinderUnderPointer();
  if (binder && binder != lastHoveredObject_) binder->OnPointerEnter();
  lastHoveredObject_ = binder;
}

HintBinder* MapPointer::BinderUnderPointer() const {
  HintBinder* front = nullptr;
  for (const SceneObject& object : grid_["Standing"].Children()) {
    HintBinder* binder = object.GetComponent<HintBinder>();
    if (!binder || !binder->Contains(Input::PointerPosition())) continue;
    // On equal z the later child wins, as it is painted over the earlier one.
    if (!front || object.Item()->z() >= front->Object().Item()->z()) front = binder;
  }
  return front;
}

}  // namespace kalvor
