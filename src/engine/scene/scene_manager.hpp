#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task.hpp"
#include "engine/scene/scene_object.hpp"

namespace kalvor {

// A scene is what lies behind the windows. Its looks are the layout of its name in the scenes folder and its
// behaviour is a set-up function; it needs at least one of the two.
namespace SceneManager {

// The set-up gets the scene's root object, which fills the canvas, to attach components to.
void Register(std::string name, std::function<void(const SceneObject& root)> setUp);

// In place of the current scene; windows stay. An unknown name is logged and changes nothing.
void LoadScene(std::string_view name);
Task<> LoadSceneAsync(std::string name);

// Destroys the windows and all that outlives scenes, releases the retained singletons and loads the first scene again.
void ReStart();

// Empty before the first load.
std::string ActiveSceneName();
SceneObject ActiveScene();

}  // namespace SceneManager
}  // namespace kalvor
