#pragma once

#include "app/wiring.hpp"
#include "commands/game_logic.hpp"
#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "rules/setup/run_setup.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {

// A screen with the game's own tables, logic and windows.
class ShippedScreenTest : public ScreenTest {
 protected:
  ShippedScreenTest() {
    ConfigTables::Init(false);
    InstallGameLogic();
    InstallWindows();
  }

  static const cfg::Tables& Tables() { return ConfigTables::Tables(); }

  // A run of the first hero with every common skill bag. The run loop is not started.
  static MapPlayerPtr StartRun() {
    RunChoices choices{.hero = {.roleKey = Tables().TbSelectRole.DataList().front().Key}};
    for (const cfg::SkillBag& bag : Tables().TbSkillBag.DataList())
      if (bag.SpecificRole.empty()) choices.bags.push_back(&bag);
    CreateRun(choices);
    return GameRuntimeData::Instance().Zhujue();
  }

  // Pictures at 4:3, at 21:9 and at 16:9, where the screen then stays.
  void ScreenshotEveryShape(const std::string& name) {
    Resize(1440, 1080);
    Screenshot(name + "-narrow");
    Resize(2520, 1080);
    Screenshot(name + "-wide");
    Resize(1920, 1080);
    Screenshot(name);
  }

  SceneObject Child(std::string_view list, std::size_t index) { return Find(list).Children().at(index); }
};

}  // namespace kalvor
