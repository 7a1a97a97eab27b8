#pragma once

#include <exception>

#include "engine/core/log.hpp"

namespace kalvor {

// Runs game code on behalf of Qt or the frame loop. A failure is logged and ends that call alone.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    EngineLog::Write(LogType::Exception, failure.what());
  }
}

}  // namespace kalvor
