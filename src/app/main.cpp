#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

#include "app/start_game.hpp"
#include "app/wiring.hpp"
#include "data/dialogs.hpp"
#include "engine/core/engine_core.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/scope_exit.hpp"
#include "platform/game_window.hpp"
#include "platform/platform_services.hpp"

namespace kalvor {
namespace {

constexpr char kDescription[] =
    "Kalvor, a martial-arts roguelike. Play it with mouse or touch.\n"
    "\n"
    "Saves, preferences and logs are kept in the XDG folders, under kalvor/.\n"
    "KALVOR_ASSETS names another folder of assets.";

// Runs before the application exists, so that it needs no display. Yields the exit code if the game is not to start.
std::optional<int> ReadCommandLine(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  parser.addOption({{"h", "help"}, "Shows this help."});
  parser.process(application);
  if (parser.isSet("help")) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return EXIT_SUCCESS;
  }
  if (parser.positionalArguments().isEmpty()) return std::nullopt;
  std::fprintf(stderr, "kalvor: Unexpected argument '%s'.\n", qPrintable(parser.positionalArguments().first()));
  return EXIT_FAILURE;
}

Task<> TurnSecondCopyAway() {
  co_await UITools::ShowMessageAsync("游戏已在另一个窗口中运行。", "退出");
  QCoreApplication::exit(EXIT_FAILURE);
}

int Play(int argc, char** argv) {
  // Painted items run game code, which belongs on the main thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  // Declared in the order of their need: the singletons go after the scene, which still calls them as it closes.
  const ScopeExit releaseSingletons(ResetProcessState);
  const PlatformServices services;
  GameWindow window;

  RegisterViews();
  InstallWindows();
  if (services.IsSecondCopy())
    TurnSecondCopyAway().Forget();
  else
    StartGame(nullptr);
  window.Open();
  const int exitCode = QGuiApplication::exec();

  CancelAllTasks();
  EngineCore::Instance().Shutdown();
  return exitCode;
}

}  // namespace
}  // namespace kalvor

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("kalvor");
  if (const auto exitCode = kalvor::ReadCommandLine(argc, argv)) return *exitCode;
  return kalvor::Play(argc, argv);
}
