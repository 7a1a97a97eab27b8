#pragma once

#include <QEasingCurve>
#include <functional>
#include <memory>

#include "engine/core/task.hpp"
#include "engine/scene/scene_object.hpp"

namespace kalvor {

// A change over game time. It runs whether or not this handle is kept, and ends with the object it belongs to.
//   co_await Tweens::Fade(banner, 0, 0.3).SetDelay(1.0);
// A sequence is a coroutine that awaits one tween after another.
class Tween {
 public:
  struct State;
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo };

  Tween() = default;
  explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

  Tween SetEase(QEasingCurve::Type ease) const;  // OutQuad unless set
  Tween SetDelay(double seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsRunning() const;
  // Stops where it is. OnComplete is not called, but whoever waits goes on.
  void Kill() const;

  // Cancelled if the object is destroyed first.
  Task<> Wait() const;
  auto operator co_await() const {
    struct Awaiter {
      Task<> task;
      bool await_ready() { return task.operator co_await().await_ready(); }
      void await_suspend(detail::AnyPromise waiter) { task.operator co_await().await_suspend(waiter); }
      void await_resume() { task.Result(); }
    };
    return Awaiter{Wait()};
  }

 private:
  std::shared_ptr<State> state_;
};

namespace Tweens {

// Takes a number, point or colour property from the value it has when the delay is over, and takes it over from any
// earlier tween. `property` must be a literal.
Tween To(const SceneObject& object, const char* property, const QVariant& to, double seconds);
Tween Move(const SceneObject& object, QPointF position, double seconds);
inline Tween MoveX(const SceneObject& object, double x, double seconds) { return To(object, "x", x, seconds); }
inline Tween MoveY(const SceneObject& object, double y, double seconds) { return To(object, "y", y, seconds); }
inline Tween Fade(const SceneObject& object, double to, double seconds) { return To(object, "opacity", to, seconds); }
inline Tween Scale(const SceneObject& object, double to, double seconds) { return To(object, "scale", to, seconds); }

// Anything else: `apply` gets the eased progress from 0 to 1 every frame.
Tween Run(const SceneObject& owner, double seconds, std::function<void(double)> apply);

// A timer.
Tween After(const SceneObject& owner, double seconds, std::function<void()> callback);

void Kill(const SceneObject& object);

// For the stage.
void Update(double seconds);
void Reset();

}  // namespace Tweens
}  // namespace kalvor
