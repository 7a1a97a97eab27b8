#pragma once

#include "app/wiring.hpp"
#include "engine/scene/scene_manager.hpp"
#include "map_view/tile_map/follow_target.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "map_view/tile_map/tile_map_scene.hpp"
#include "map_view/tile_map/tile_map_ui.hpp"
#include "support/screen/screen.hpp"
#include "support/small_game.hpp"

namespace kalvor {

// The small game on the real map, with the real dialogs.
class TileMapTest : public WithScreen<SmallGameTest> {
 protected:
  // After StartRun. Plays up to the first wait.
  void OpenMap() {
    InstallWindows();
    SceneManager::LoadScene(kTileMapScene);
    game.Init(false);
    Step(2.0);
  }

  void TearDown() override {
    game.Reset();
    WithScreen::TearDown();
  }

  static TileMapUI& Map() { return *UIManager::Instance().GetWindow<TileMapUI>(); }
  static SceneObject Scene(std::string_view path) { return SceneManager::ActiveScene()[path]; }
  static FollowTarget& Camera() { return *Scene("Camera").GetComponent<FollowTarget>(); }
  static QPointF PointOf(int steps) { return Scene("Grid").ToCanvas(IsoGrid::TopCentre(CellAt(steps).Position)); }
  static std::string Hint() { return Map().Part("hint").Text(); }

  // How many steps from the start lie the cells that have this marker.
  static std::vector<int> Marked(std::string_view marker, std::string_view layer = "Highlight") {
    std::vector<int> cells;
    for (int steps = 0; steps < kRingLength; ++steps)
      if (Scene(layer).GetComponent<TileMap>()->GetTile(CellAt(steps).Position) == marker) cells.push_back(steps);
    return cells;
  }

  void WalkALap() {
    Click("roll");
    StepUntil([this] { return game.IsWaitingForOperation(); });
  }
};

}  // namespace kalvor
