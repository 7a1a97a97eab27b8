#pragma once

#include <functional>

namespace kalvor {

// Whatever creates or changes process-wide state registers how to undo that. Each action runs once.
void OnProcessReset(std::function<void()> undo);

// Cancels every task, runs the registered actions, newest first, and rewinds the game clock.
void ResetProcessState();

}  // namespace kalvor
