/*
 * Starts the two scenes of the scrolling map, one with a whole run and one that only loads its
 * scene.
 */
#include "app/development/scroll_scenes.hpp"

#include "app/development/sample_run.hpp"
#include "app/development/way_back.hpp"
#include "app/main_procedure.hpp"
#include "app/start_game.hpp"
#include "engine/scene/scene_manager.hpp"
#include "map_view/scroll_map/scroll_map_scenes.hpp"
#include "run/map_game_manager.hpp"
#include "ui/setup/setup_windows.hpp"

namespace kalvor {

void StartScrollMapScene() {
  CreateSampleRun();
  SceneManager::LoadScene(kScrollMapScene);
  // Takes the place of the main procedure: when the title is asked for, the run is ended before
  // StartGame opens the title. It is attached before the game loop starts, so the request has a
  // listener from the beginning.
  SceneManager::ActiveScene().AddComponent<WayBack>([] {
    MainProcedure::LeaveRun();
    StartGame(std::make_shared<SetupWindows>());
  });
  MapGameManager::PlayBigMapBGM();
  MapGameManager::Instance().StartGameLoopInScrollMapMode(true);
}

void StartPuppetScene() { SceneManager::LoadScene(kPuppetScene); }

}  // namespace kalvor
