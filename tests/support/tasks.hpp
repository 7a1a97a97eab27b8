#pragma once

#include <stdexcept>

#include "engine/core/game_clock.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Steps the game clock until the task ends, and yields its result. Raises when it is cancelled or never ends.
template <class T>
T Finish(Task<T> task) {
  constexpr int kMostFrames = 100'000;
  for (int frame = 0; task.IsPending() && frame < kMostFrames; ++frame) GameClock::Step(0.1);
  if (task.IsPending()) throw std::runtime_error("The task waits for something that never comes.");
  if (task.IsCancelled()) throw std::runtime_error("The task was cancelled.");
  return task.Result();
}

}  // namespace kalvor
