/*
 * Keeps the undo actions as a stack, so that later state is undone before the state it may rest
 * on.
 */
#include "engine/core/process_state.hpp"

#include <vector>

#include "engine/core/game_clock.hpp"
#include "engine/core/task.hpp"

namespace kalvor {
namespace {

std::vector<std::function<void()>>& UndoActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

}  // namespace

void OnProcessReset(std::function<void()> undo) { UndoActions().push_back(std::move(undo)); }

void ResetProcessState() {
  CancelAllTasks();
  // An action may wake a singleton, which registers itself again.
  for (auto& actions = UndoActions(); !actions.empty();) {
    // Taken off the list before it runs, since an action that registers another may move the
    // vector's storage.
    const std::function<void()> undo = std::move(actions.back());
    actions.pop_back();
    undo();
  }
  // Ends tasks that the undo actions may have started.
  CancelAllTasks();
  GameClock::Reset();
}

}  // namespace kalvor
