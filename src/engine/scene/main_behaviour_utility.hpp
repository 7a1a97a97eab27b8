#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.hpp"
#include "engine/core/trackable.hpp"

// Frame calls and routines for code that is not a component. They run on a hidden object that outlives scenes and
// windows.
namespace kalvor::MainBehaviourUtility {

using Routine = std::weak_ptr<TaskGroup>;

// `start` calls a coroutine, which runs until it ends or is stopped.
Routine StartRoutine(const std::function<Task<>()>& start);
void StopRoutine(const Routine& routine);
void StopAllRoutines();

enum class Phase { FixedStep, Frame, LateFrame };

// Called until it is removed or its owner goes.
void AddListener(Phase phase, const Trackable& owner, std::function<void()> listener);
void RemoveListeners(Phase phase, const Trackable& owner);

}  // namespace kalvor::MainBehaviourUtility
