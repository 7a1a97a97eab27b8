#include "app/play.hpp"

#include <QGuiApplication>

#include "app/development_scenes.hpp"
#include "app/start_game.hpp"
#include "app/wiring.hpp"
#include "data/dialogs.hpp"
#include "engine/core/engine_core.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/scope_exit.hpp"
#include "platform/error_window.hpp"
#include "platform/game_window.hpp"
#include "platform/platform_services.hpp"
#include "ui/setup/setup_windows.hpp"

namespace kalvor {
namespace {

Task<> TurnSecondCopyAway() {
  co_await UITools::ShowMessageAsync("游戏已在另一个窗口中运行。", "退出");
  QCoreApplication::exit(EXIT_FAILURE);
}

}  // namespace

int Play(int argc, char** argv, const DevelopmentScene* scene) {
  // Painted items run game code, which belongs on the main thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  // Declared in the order of their need: the singletons go after the scene, which still calls them as it closes.
  const ScopeExit releaseSingletons(ResetProcessState);
  const PlatformServices services;
  if (const std::optional<std::string> reason = ReadTables()) {
    if (HasDisplay()) ErrorWindow(*reason).RunUntilClosed();
    return EXIT_FAILURE;
  }
  GameWindow window;

  RegisterViews();
  InstallWindows();
  if (services.IsSecondCopy())
    TurnSecondCopyAway().Forget();
  else if (scene)
    StartDevelopmentScene(*scene);
  else
    StartGame(std::make_shared<SetupWindows>());
  window.Open();
  const int exitCode = QGuiApplication::exec();

  CancelAllTasks();
  EngineCore::Instance().Shutdown();
  return exitCode;
}

}  // namespace kalvor
