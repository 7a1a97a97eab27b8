#include "app/development_scenes.hpp"

#include <algorithm>
#include <vector>

#include "commands/game_logic.hpp"
#include "config/tables.hpp"
#include "ui/battle_tools/battle_launcher.hpp"
#include "ui/battle_tools/debug_battle_panel.hpp"

namespace kalvor {

std::span<const DevelopmentScene> DevelopmentScenes() {
  static const std::vector<DevelopmentScene> scenes{
      {"DebugBattle", "A battle in plain text, step by step, or the last one again.", DebugBattlePanel::OpenScene},
      {"BattleLauncher", "Test battles with the fighters of Assets/Data/battleTest.json.", BattleLauncher::OpenScene},
  };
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
