/*
 * Reads the configuration tables and sets the game going on a machine of two procedures. StartGame
 * installs the logic, registers a factory for each procedure and a builder for the start scene,
 * and only then loads that scene, since all three are found by name. The builder adds the
 * component that begins with StartProcedure, and starts the music.
 */
#include "app/start_game.hpp"

#include "app/main_procedure.hpp"
#include "app/start_procedure.hpp"
#include "commands/game_logic.hpp"
#include "config/config_error.hpp"
#include "config/tables.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/scene/procedure_component.hpp"
#include "engine/scene/scene_manager.hpp"

namespace kalvor {
namespace {

void SetUpStartScene(const SceneObject& root) {
  const std::vector<std::string> procedures{StartProcedure::kTypeName, MainProcedure::kTypeName};
  SceneObject::Create("Procedures", root).AddComponent<ProcedureComponent>(procedures, StartProcedure::kTypeName);
  AudioManager::Instance().PlayBGM("Assets/BuildSource/Music/Main Theme.mp3", 1, true);
}

}  // namespace

std::optional<std::string> ReadTables() {
  try {
    ConfigTables::Init(false);
    return std::nullopt;
  } catch (const ConfigError& error) {
    std::string reason = Format("配置表加载失败: {0}", error.what());
    LogUtils::LogError(reason);
    return reason;
  }
}

void StartGame(std::shared_ptr<ISetupWindows> setupWindows) {
  InstallGameLogic();
  // The factory shares ownership of the set-up windows, so they outlive this call.
  ProcedureComponent::RegisterProcedure(StartProcedure::kTypeName,
                                        [setupWindows] { return std::make_shared<StartProcedure>(setupWindows); });
  ProcedureComponent::RegisterProcedure(MainProcedure::kTypeName, [] { return std::make_shared<MainProcedure>(); });
  SceneManager::Register(StartProcedure::kScene, SetUpStartScene);
  SceneManager::LoadScene(StartProcedure::kScene);
}

}  // namespace kalvor
