#include "app/development_scenes.hpp"

#include <algorithm>
#include <vector>

#include "commands/game_logic.hpp"
#include "config/tables.hpp"

namespace kalvor {

std::span<const DevelopmentScene> DevelopmentScenes() {
  static const std::vector<DevelopmentScene> scenes{};
  return scenes;
}

const DevelopmentScene* FindDevelopmentScene(std::string_view name) {
  const auto scenes = DevelopmentScenes();
  const auto scene = std::ranges::find(scenes, name, &DevelopmentScene::name);
  return scene == scenes.end() ? nullptr : &*scene;
}

void StartDevelopmentScene(const DevelopmentScene& scene) {
  ConfigTables::Init(false);
  InstallGameLogic();
  scene.start();
}

}  // namespace kalvor
