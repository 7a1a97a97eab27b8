/*
 * Governs the stay on the map, from loading its scene to the return to the title. Entering starts
 * a task that loads the scene and then the game loop, while an event listener notes the wish to
 * leave. The next update acts on that note: it ends the run and changes to StartProcedure.
 */
#include "app/main_procedure.hpp"

#include "app/start_procedure.hpp"
#include "data/dialogs.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_manager.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MainProcedure");

Task<> EnterMap(ProcedureOwner& owner) {
  co_await SceneManager::LoadSceneAsync(MainProcedure::kScene);
  // The flag is taken out once read, so that it does not linger for a later entry. The map's
  // windows are set before the loop starts, which may need them from its first step.
  const bool isNewGame = owner.GetData<bool>(MainProcedure::kIsNewGame);
  owner.RemoveData(MainProcedure::kIsNewGame);
  MapGameManager::Instance().SetMapGameUI();
  MapGameManager::Instance().StartGameLoop(isNewGame);
}

}  // namespace

void MainProcedure::LeaveRun() {
  // The run ends first, so that no task of it meets a closed window.
  MapGameManager::Instance().Reset();
  UITools::CloseAllDialogs();
  UIManager::Instance().CloseAllWindows();
  // A run may have left the clock at another speed, which would otherwise carry over to the title.
  GameClock::SetTimeScale(1);
}

void MainProcedure::OnInit(ProcedureOwner&) { kLogger.Debug("MainProcedure OnInit"); }

void MainProcedure::OnEnter(ProcedureOwner& owner) {
  kLogger.Debug("MainProcedure OnEnter");
  entry_.Run([&] { return EnterMap(owner); }).Forget();
  GameEventManager::Instance().AddEventListener(GameEventID::OnReturnToMainPanel, this,
                                                &MainProcedure::OnReturnToMainPanel);
}

void MainProcedure::OnUpdate(ProcedureOwner& owner, float, float) {
  // Reads and clears the flag in one step, so one request leads to one change of procedure. Acting
  // here keeps the teardown out of the event handler, whose sender may belong to the run.
  if (!std::exchange(returnToMainPanel_, false)) return;
  LeaveRun();
  ChangeState<StartProcedure>(owner);
}

void MainProcedure::OnLeave(ProcedureOwner&, bool) {
  kLogger.Debug("MainProcedure OnLeave");
  // If the player leaves while the scene is still loading, EnterMap must not go on to start a game
  // loop behind the title.
  entry_.Cancel();
  // Undoes the registration of OnEnter; without it each new entry would add another listener.
  GameEventManager::Instance().RemoveEventListener(GameEventID::OnReturnToMainPanel, this,
                                                   &MainProcedure::OnReturnToMainPanel);
}

void MainProcedure::OnReturnToMainPanel() {
  kLogger.Debug("OnReturnToMainPanel");
  returnToMainPanel_ = true;
}

}  // namespace kalvor
