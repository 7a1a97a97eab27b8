#pragma once

#include "engine/scene/component.hpp"

namespace kalvor {

// The map's camera: W, A, S and D pan, the wheel zooms, and until a key or button is held it glides after a target.
// It works by moving and scaling the world, so that its own position appears at the middle of its object.
class FollowTarget : public Component {
 public:
  // A size is half the height of the view in camera units. At the default the world is drawn at its natural size.
  static constexpr double minDistance = 10;
  static constexpr double maxDistance = 20;
  static constexpr double defaultDistance = 11;
  static constexpr double kUnit = 540 / defaultDistance;
  static constexpr double smoothTime = 0.3;
  static constexpr double moveSpeed = 0.1;  // camera units a frame

  // The wheel counts only while `ground` is hovered, as lists scroll by it too.
  FollowTarget(SceneObject world, SceneObject ground) : world_(std::move(world)), ground_(std::move(ground)) {}

  // Panning stays within `range`. Following shows as much of `scenery` as fits, and starts at its middle.
  void Frame(const QRectF& range, const QRectF& scenery);
  // An object of the world; none stops following.
  void SetTarget(SceneObject target) { target_ = std::move(target); }

  const SceneObject& Target() const { return target_; }
  QPointF Position() const { return position_; }
  double Size() const { return size_; }

 private:
  void Update() override;
  void Pan();
  void Zoom();
  void Follow(double seconds);
  QPointF Goal() const;
  void Apply() const;

  SceneObject world_, ground_, target_;
  QRectF range_, scenery_;
  QPointF position_, velocity_;
  double size_ = defaultDistance;
};

}  // namespace kalvor
