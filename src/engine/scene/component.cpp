#include "engine/scene/component.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/scene/guarded.hpp"

namespace kalvor {

void Component::Remove() {
  if (std::exchange(destroyed_, true)) return;
  Guarded([this] { OnDestroy(); });
  EndLifetime();
}

// A component that is destroyed between two frames, by a click for one, keeps its tasks to the end of the next. They
// must not wake in it: the run that they showed may be gone.
Task<> Component::WaitOnClock(Task<> wait) {
  co_await WhileAlive(std::move(wait));
  if (destroyed_) co_await CancelCurrentTask();
}

Task<> Component::Delay(double seconds) { return WaitOnClock(kalvor::Delay(seconds)); }

Task<> Component::NextFrame() { return WaitOnClock(kalvor::NextFrame()); }

Task<> Component::WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace kalvor
