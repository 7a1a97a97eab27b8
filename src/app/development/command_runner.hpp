#pragma once

#include "engine/scene/ui_window.hpp"

namespace kalvor {

// The scene "Commands": the test title, and then the tile map with the runner over it.
void StartCommandsScene();

// Runs any command on the hero of a running map game, and remembers the last one.
class CommandRunner : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "CommandRunner";

  bool NeedCenterUI() const override { return false; }

 private:
  void OnSpawn() override;
  void ListCommands();
  void ExecuteCommand();
  void SetNextDice();
};

}  // namespace kalvor
