#pragma once

#include <QPointer>
#include <optional>

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

class HintBinder;

// What the pointer is on, and the hints that follow from it. Attached to the ground, which lies under every window and
// so hears only of what they let through.
class MapPointer : public Component {
 public:
  static constexpr double checkInterval = 0.1;

  explicit MapPointer(SceneObject grid) : grid_(std::move(grid)) {}

  // The mouse is over the map itself, or a finger lies on it.
  bool IsOnMap() const { return Object().Get("hovered").toBool(); }
  // That of the figure, name or building there, or else of the tile. Null beyond the map's edge.
  LocationInstance* LocationUnderPointer() const;

 private:
  void Awake() override;
  void Update() override;
  void CheckMouseOverTile();
  void CheckMouseOverObject();
  HintBinder* BinderUnderPointer() const;

  SceneObject grid_;
  double sinceCheck_ = 0;
  int lastHoveredTile_ = -1;  // a location's instance id
  QPointer<Component> lastHoveredObject_;
};

}  // namespace kalvor
