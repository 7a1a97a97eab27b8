/*
 * Keeps the table of development scenes, looks them up by name and starts them. The help text and
 * the lookup read the same table, so a new row is enough to make a scene both listed and
 * startable.
 */
#include "app/development_scenes.hpp"

#include <algorithm>
#include <vector>

#include "app/development/command_runner.hpp"
#include "app/development/grid_map_scene.hpp"
#include "app/development/layers_scene.hpp"
#include "app/development/scroll_scenes.hpp"
#include "commands/game_logic.hpp"
#include "config/tables.hpp"
#include "ui/battle_tools/battle_launcher.hpp"
#include "ui/battle_tools/debug_battle_panel.hpp"

namespace kalvor {

std::span<const DevelopmentScene> DevelopmentScenes() {
  // Static, because the returned span and the pointers from FindDevelopmentScene refer to these
  // elements for the rest of the program. Nothing may be added to the vector after it is built.
  static const std::vector<DevelopmentScene> scenes{
      {"DebugBattle", "A battle in plain text, step by step, or the last one again.", DebugBattlePanel::OpenScene},
      {"BattleLauncher", "Test battles with the fighters of Assets/Data/battleTest.json.", BattleLauncher::OpenScene},
      {"Layers", "The layered battle mode, with its shop and board editor.", StartLayersScene},
      {"Commands", "The test title, and the command runner over the tile map.", StartCommandsScene},
      {"GridMap", "The map as a plain grid of buttons.", StartGridMapScene},
      {"ScrollMap", "A run on the scrolling map, walked with the arrow keys.", StartScrollMapScene},
      {"Puppet", "The role views and the skeletal controller under the keyboard.", StartPuppetScene},
  };
  return scenes;
}

const DevelopmentScene* FindDevelopmentScene(std::string_view name) {
  const auto scenes = DevelopmentScenes();
  // Compares the whole name with case: "Layers" is found, "layers" is not.
  const auto scene = std::ranges::find(scenes, name, &DevelopmentScene::name);
  return scene == scenes.end() ? nullptr : &*scene;
}

void StartDevelopmentScene(const DevelopmentScene& scene) {
  // The tables and the game's logic come before the scene, whose start function uses them at once;
  // sample runs, for one, are built from the tables.
  ConfigTables::Init(false);
  InstallGameLogic();
  scene.start();
}

}  // namespace kalvor
