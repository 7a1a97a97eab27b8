#include "map_view/tile_map/follow_target.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_clock.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

// How far the camera leans towards its target even though the whole map is in sight.
constexpr QSizeF kLean(36, 10);

constexpr std::pair<Qt::Key, QPointF> kDirections[] = {
    {Qt::Key_W, {0, -1}}, {Qt::Key_S, {0, 1}}, {Qt::Key_A, {-1, 0}}, {Qt::Key_D, {1, 0}}};

QPointF Clamp(QPointF point, const QRectF& box) {
  return {std::clamp(point.x(), box.left(), box.right()), std::clamp(point.y(), box.top(), box.bottom())};
}

}  // namespace

void FollowTarget::Frame(const QRectF& range, const QRectF& scenery) {
  range_ = range;
  scenery_ = scenery;
  position_ = scenery.center();
  Apply();
}

void FollowTarget::Update() {
  Pan();
  Zoom();
  if (target_) Follow(GameClock::DeltaTime());
  Apply();
}

void FollowTarget::Pan() {
  if (!Input::IsAnythingDown()) return;
  target_ = {};
  for (const auto& [key, direction] : kDirections)
    if (Input::IsKeyDown(key)) position_ += direction * moveSpeed * kUnit;
  position_ = Clamp(position_, range_);
}

void FollowTarget::Zoom() {
  if (Input::WheelDelta() != 0 && ground_.Get("hovered").toBool())
    size_ = std::clamp(size_ - Input::WheelDelta(), minDistance, maxDistance);
}

// A critically damped spring.
void FollowTarget::Follow(double seconds) {
  constexpr double kStiffness = 2 / smoothTime;
  const QPointF goal = Goal();
  const QPointF offset = position_ - goal;
  const QPointF push = (velocity_ + offset * kStiffness) * seconds;
  const double decay = std::exp(-kStiffness * seconds);
  velocity_ = (velocity_ - push * kStiffness) * decay;
  position_ = goal + (offset + push) * decay;

  size_ += (defaultDistance - size_) * std::clamp(seconds, 0.0, 1.0);
  // Left to creep, the size would have the whole screen redrawn for ever.
  if (std::abs(size_ - defaultDistance) < 0.02) size_ = defaultDistance;
}

// Cards are aimed anywhere on the ring, so following must not push half of it off the screen.
QPointF FollowTarget::Goal() const {
  const QSizeF hidden = scenery_.size() - Object().Size() * size_ / defaultDistance;
  QRectF reach({}, hidden.expandedTo({0, 0}) + kLean * 2);
  reach.moveCenter(scenery_.center());
  return Clamp(target_.Position(), reach);
}

void FollowTarget::Apply() const {
  const double zoom = defaultDistance / size_;
  // On whole pixels pictures stay sharp and are cheap to draw, and a camera at rest changes nothing.
  const double pixels = Stage::Instance().Scale();
  const QPointF corner = ((Object().Center() - position_ * zoom) * pixels).toPoint();
  world_.SetScale(zoom).SetPosition(corner / pixels);
}

}  // namespace kalvor
