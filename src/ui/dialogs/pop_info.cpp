/*
 * Finds a free spot for a notice, then fades it in, lets it rest and fades it out. Show sets the
 * text before FindRestingPlace measures the plate, and stores the resting rectangle before Pass
 * starts to move it. Other notices read that rectangle in their own search, so one still drifting
 * is avoided where it will rest.
 */
#include "ui/dialogs/pop_info.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine_util.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"

namespace kalvor {
namespace {

constexpr double kDrift = 24;
// Seconds it takes to come in, to rest and to go.
constexpr double kComing = 0.5;
constexpr double kResting = 1;
constexpr double kGoing = 0.5;
constexpr double kRowHeight = 112;
constexpr int kRows = 8;
constexpr double kMargin = 12;

// The middle of the free stretch of the band nearest to `wanted` that is `width` wide, if there is one.
std::optional<double> NearestFreeX(double wanted, double width, const QRectF& band,
                                   const std::vector<QRectF>& obstacles) {
  std::vector<std::pair<double, double>> taken;
  for (const QRectF& obstacle : obstacles)
    if (obstacle.top() < band.bottom() && obstacle.bottom() > band.top())
      taken.emplace_back(obstacle.left() - kMargin, obstacle.right() + kMargin);
  // The sweep below goes from left to right and needs the intervals in that order.
  std::ranges::sort(taken);

  std::optional<double> best;
  double from = kMargin;
  // Wanted 500, width 200, stage 1000 and an obstacle from 450 to 550, taken as 438 to 562: the
  // left gap offers 338, the right one 662. Both are 162 away, and the first found stays.
  const auto consider = [&](double to) {
    if (to - from < width) return;
    const double x = std::clamp(wanted, from + width / 2, to - width / 2);
    if (!best || std::abs(x - wanted) < std::abs(*best - wanted)) best = x;
  };
  for (const auto& [left, right] : taken) {
    consider(left);
    // Obstacles may overlap: a short one inside a long one must not move the start back.
    from = std::max(from, right);
  }
  consider(Stage::Instance().Width() - kMargin);
  return best;
}

}  // namespace

void PopInfo::Show(std::string_view title) {
  Part("text").SetText(title);
  restingRect_ = FindRestingPlace();
  RunAsync([this] { return Pass(); });
}

Task<> PopInfo::Pass() {
  Object().Set("drift", kDrift);
  Tweens::Fade(Object(), 1, kComing);
  co_await Tweens::To(Object(), "drift", 0.0, kComing);
  co_await Delay(kResting);
  Tweens::Fade(Object(), 0, kGoing);
  co_await Tweens::To(Object(), "drift", -kDrift, kGoing);
  Close();
}

QRectF PopInfo::FindRestingPlace() {
  const SceneObject plate = Part("plate");
  // With the offsets at zero, the plate measures at its usual place.
  Object().Set("restX", 0).Set("restY", 0).Set("drift", 0);
  const QRectF usual = plate.CanvasRect();

  std::vector<QRectF> obstacles = UIManager::Instance().ControlRects(this);
  for (const PopInfo* other : EngineUtil::GetComponentsInChildren<PopInfo>(UIManager::Root()))
    if (other != this && other->restingRect_) obstacles.push_back(*other->restingRect_);

  // Rows go downward and the first with room wins, even if a lower one has a gap nearer the
  // middle.
  for (int row = 0; row < kRows; ++row) {
    const QRectF band = usual.translated(0, row * kRowHeight).adjusted(0, -kMargin, 0, kMargin);
    if (band.bottom() > Stage::Instance().Height()) break;
    const std::optional<double> x = NearestFreeX(usual.center().x(), usual.width(), band, obstacles);
    if (!x) continue;
    Object().Set("restX", *x - usual.center().x()).Set("restY", row * kRowHeight);
    return plate.CanvasRect();
  }
  return usual;  // nowhere is clear: at least it stays in its usual place
}

}  // namespace kalvor
