#pragma once

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Awaits a piece of the run whose failure must not take the rest along: one faulty event should not leave the player
// on a dead map. The failure is logged as a LogType::Exception, and a task with a result then yields false or zero.
template <class T>
Task<T> Survive(Task<T> task) {
  try {
    co_return co_await task;
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Exception, Format("The run goes on after an error: {0}", error.what()));
  }
  co_return T();
}

}  // namespace kalvor
