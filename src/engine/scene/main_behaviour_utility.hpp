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

// A listener is called until its owner removes it or goes. The fixed step is a fiftieth of a second of game time.
void AddFrameListener(const Trackable& owner, std::function<void()> listener);
void AddFixedStepListener(const Trackable& owner, std::function<void()> listener);
void AddLateFrameListener(const Trackable& owner, std::function<void()> listener);
void RemoveFrameListener(const Trackable& owner);
void RemoveFixedStepListener(const Trackable& owner);
void RemoveLateFrameListener(const Trackable& owner);

}  // namespace kalvor::MainBehaviourUtility
