/*
 * Holds a table of set-up functions by scene name and swaps what lies under the stage's scene
 * root. A load checks that the name has a layout or a set-up, clears the root, builds the new root
 * object, and only then runs the set-up on it. The name of the first scene loaded is kept for
 * ReStart.
 */
#include "engine/scene/scene_manager.hpp"

#include <map>

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/procedure.hpp"
#include "engine/core/singleton.hpp"
#include "engine/scene/canvas_util.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor::SceneManager {
namespace {

struct Scenes : LazySingleton<Scenes> {
  std::map<std::string, std::function<void(const SceneObject&)>, std::less<>> setUps;
  SceneObject active;
  std::string first;
};

}  // namespace

void Register(std::string name, std::function<void(const SceneObject&)> setUp) {
  Scenes::Instance().setUps[std::move(name)] = std::move(setUp);
}

void LoadScene(std::string_view name) {
  Scenes& scenes = Scenes::Instance();
  const std::string address = Format("{0}{1}.prefab", ConStr::ScenePath, name);
  const bool hasLayout = ResourceLoader::TemplateExists(address);
  const auto setUp = scenes.setUps.find(name);
  if (!hasLayout && setUp == scenes.setUps.end()) return LogUtils::LogError("No scene named '{0}'.", name);

  // Comes after the check above, so an unknown name never becomes the scene that ReStart returns
  // to.
  if (scenes.first.empty()) scenes.first = name;
  Stage::Instance().SceneRoot().ClearChildren();
  scenes.active = hasLayout ? ResourceLoader::CreateAssetInstance(address) : SceneObject::Create(name);
  CanvasUtil::SetMax(scenes.active.SetName(name));
  // Runs last, when ActiveScene() already gives the new root, so a set-up may call it.
  if (setUp != scenes.setUps.end() && setUp->second) setUp->second(ActiveScene());
}

// The name is taken by value because the coroutine reads it after the wait, when a caller's string
// may be gone.
Task<> LoadSceneAsync(std::string name) {
  co_await NextFrame();
  LoadScene(name);
}

void ReStart() {
  Stage::Instance().UIRoot().ClearChildren();
  Stage::Instance().PersistentRoot().ClearChildren();
  ProcedureManager::Instance().Destroy();
  SingletonManager::Release();
  LoadScene(Scenes::Instance().first);
}

std::string ActiveSceneName() { return ActiveScene().Name(); }

SceneObject ActiveScene() { return Scenes::Instance().active; }

}  // namespace kalvor::SceneManager
