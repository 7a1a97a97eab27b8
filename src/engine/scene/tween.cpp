/*
 * Runs timed changes from one shared list. Tweens::To, Move, Run and After add a State to it, the
 * handles alter that State in place, and Update moves each one on by the frame's time and then
 * drops those that have ended. An end is told through `end`: set when a tween finishes or is
 * killed, cancelled when its owner is gone or on Reset.
 */
#include "engine/scene/tween.hpp"

#include <cmath>
#include <vector>

#include "engine/scene/guarded.hpp"

namespace kalvor {

struct Tween::State {
  SceneObject owner;
  double duration = 0;
  std::function<void(double)> apply;
  std::string_view property;
  QEasingCurve ease = QEasingCurve::OutQuad;
  double elapsed = 0;  // negative during the delay
  int loops = 1;
  Loop loop = Loop::Restart;
  bool begun = false;
  std::function<void()> onComplete;
  CompletionSource<> end;
};

namespace {

using StatePtr = std::shared_ptr<Tween::State>;

// Keeps a sum of frame times that falls a hair short from costing a whole frame more.
constexpr double kTimeSlack = 1e-9;

std::vector<StatePtr>& Running() {
  static std::vector<StatePtr> tweens;
  return tweens;
}

Tween Begin(const SceneObject& owner, double seconds, std::string_view property, std::function<void(double)> apply) {
  return Tween(Running().emplace_back(std::make_shared<Tween::State>(
      Tween::State{.owner = owner, .duration = seconds, .apply = std::move(apply), .property = property})));
}

// The type of `to` alone picks the blend: a QPointF, a QColor, or else a plain number. Colour
// channels are clamped because an ease such as OutBack passes 1 on its way; numbers and points
// keep that overshoot.
QVariant Blend(const QVariant& from, const QVariant& to, double progress) {
  if (to.typeId() == QMetaType::QPointF) return from.toPointF() + (to.toPointF() - from.toPointF()) * progress;
  if (to.typeId() != QMetaType::QColor) return std::lerp(from.toDouble(), to.toDouble(), progress);
  const auto channel = [&](float (QColor::*read)() const) {
    const double blended = std::lerp((from.value<QColor>().*read)(), (to.value<QColor>().*read)(), progress);
    return static_cast<float>(std::clamp(blended, 0.0, 1.0));
  };
  return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                          channel(&QColor::alphaF));
}

// Runs as the tween's delay ends, so one still waiting displaces nothing and is not displaced.
// Names must match exactly: a Move ("position") and a MoveX ("x") do not end each other.
void TakeOverProperty(const StatePtr& tween) {
  if (tween->property.empty()) return;
  for (const StatePtr& other : std::vector(Running()))
    if (other != tween && other->begun && other->owner == tween->owner && other->property == tween->property)
      Tween(other).Kill();
}

void Advance(const StatePtr& tween, double seconds) {
  tween->elapsed += seconds;
  if (tween->elapsed < 0) return;
  if (!std::exchange(tween->begun, true)) TakeOverProperty(tween);

  // With a duration of 0.5 and three loops, 1.2 seconds make 2.4 laps: lap 2 at progress 0.4,
  // which Yoyo plays forwards because 2 is even.
  const double laps = tween->duration > 0 ? (tween->elapsed + kTimeSlack) / tween->duration : 0;
  const bool finished = tween->duration <= 0 || (tween->loops != Tween::kForever && laps >= tween->loops);
  // A late frame may run past the end, so the last lap is pinned to its full progress. Two Yoyo
  // loops finish on lap 1, backwards, and so land on the starting value.
  const double lap = finished ? std::max(0, tween->loops - 1) : std::floor(laps);
  const double progress = finished ? 1 : laps - lap;
  const bool backwards = tween->loop == Tween::Loop::Yoyo && std::fmod(lap, 2) == 1;
  if (tween->apply) Guarded([&] { tween->apply(tween->ease.valueForProgress(backwards ? 1 - progress : progress)); });

  // `apply` may have killed the tween, and then OnComplete must stay silent.
  if (!finished || !tween->end.IsPending()) return;
  if (tween->onComplete) Guarded(tween->onComplete);
  tween->end.SetResult();
}

}  // namespace

Tween Tween::SetEase(QEasingCurve::Type ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

// Starts the clock below zero. It replaces an earlier delay rather than adding to it, and sets
// back a tween already under way.
Tween Tween::SetDelay(double seconds) const {
  if (state_) state_->elapsed = -seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (state_) std::tie(state_->loops, state_->loop) = std::pair(count, loop);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsRunning() const { return state_ && state_->end.IsPending(); }

void Tween::Kill() const {
  if (state_) state_->end.SetResult();
}

Task<> Tween::Wait() const { return state_ ? state_->end.Wait() : Task<>(); }

namespace Tweens {

Tween To(const SceneObject& object, const char* property, const QVariant& to, double seconds) {
  return Begin(object, seconds, property, [=, from = QVariant()](double progress) mutable {
    // Read at the first step, after the earlier tween of this property was killed, so the change
    // goes on from where that one stopped. Later loops reuse the value.
    if (!from.isValid()) from = object.Get(property);
    object.Set(property, Blend(from, to, progress));
  });
}

Tween Move(const SceneObject& object, QPointF position, double seconds) {
  return Begin(object, seconds, "position", [=, from = QVariant()](double progress) mutable {
    if (!from.isValid()) from = object.Position();
    object.SetPosition(Blend(from, position, progress).toPointF());
  });
}

Tween Run(const SceneObject& owner, double seconds, std::function<void(double)> apply) {
  return Begin(owner, seconds, {}, std::move(apply));
}

Tween After(const SceneObject& owner, double seconds, std::function<void()> callback) {
  return Run(owner, seconds, nullptr).OnComplete(std::move(callback));
}

void Kill(const SceneObject& object) {
  for (const StatePtr& tween : std::vector(Running()))
    if (tween->owner == object) Tween(tween).Kill();
}

void Update(double seconds) {
  // Walks a copy, since callbacks may start tweens. Those wait for the next Update, and one killed
  // earlier in this walk is skipped by the check below.
  for (const StatePtr& tween : std::vector(Running())) {
    if (!tween->owner) tween->end.Cancel();
    if (tween->end.IsPending()) Advance(tween, seconds);
  }
  std::erase_if(Running(), [](const StatePtr& tween) { return !tween->end.IsPending(); });
}

void Reset() {
  // The list is emptied first, so the walk does not touch what is added meanwhile.
  for (const StatePtr& tween : std::exchange(Running(), {})) tween->end.Cancel();
}

}  // namespace Tweens
}  // namespace kalvor
