#include "engine/scene/component.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/scene/guarded.hpp"

namespace kalvor {

void Component::Remove() {
  if (std::exchange(destroyed_, true)) return;
  Guarded([this] { OnDestroy(); });
  EndLifetime();
}

Task<> Component::Delay(double seconds) { return WhileAlive(kalvor::Delay(seconds)); }

Task<> Component::NextFrame() { return WhileAlive(kalvor::NextFrame()); }

Task<> Component::WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace kalvor
