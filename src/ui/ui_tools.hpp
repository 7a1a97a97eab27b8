#pragma once

#include <functional>
#include <string>

#include "data/dialogs.hpp"
#include "engine/scene/scene_object.hpp"

// What views use beyond the dialogs.
namespace kalvor::UITools {

// A hint at the pointer, in place of any other. With a cover, a click anywhere closes it.
void ShowHint(std::string title, std::string message, bool showCover = false);
// The texts are read again every `refreshTime` seconds. With an anchor the hint stands at that object.
void ShowHint(std::function<std::string()> title, std::function<std::string()> message, const SceneObject& anchor,
              double refreshTime, bool showCover = false);
void HideHint();

// One arrow bobs over its target until it is hidden; while it does, another target gets none.
void ShowTarget(const SceneObject& target);
void HideTarget();

// Starts a task that belongs to nobody: it outlives the window or the run that started it. `start` calls a coroutine
// and is not one itself.
void RunAsync(const std::function<Task<>()>& start);

}  // namespace kalvor::UITools
