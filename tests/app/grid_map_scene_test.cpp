/*
 * Plays one move in the GridMap scene and checks that the hero, the pieces on screen and the texts
 * agree afterwards. It is a single run through the scene, so each step builds on the state left by
 * the one before.
 */
#include <QLineF>

#include "app/development_scenes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "map_view/grid_map/simple_map_ui.hpp"
#include "rules/map_player_logic.hpp"
#include "support/screen/shipped_screen.hpp"

namespace kalvor {
namespace {

using GridMapSceneTest = ShippedScreenTest;

TEST_F(GridMapSceneTest, TheHeroWalksTheGridByTheDice) {
  StartDevelopmentScene(*FindDevelopmentScene("GridMap"));
  Step(0.5);
  Screenshot("GridMap-start");
  GameRuntimeData& run = GameRuntimeData::Instance();
  const MapPlayerPtr hero = run.Zhujue();
  // The goal is worked out before the roll, from where the hero stands now. After the move the
  // same call would give a place three steps farther on.
  const LocationInstance& goal =
      *run.MapInstance.GetLocationInstanceAtDistance(*hero->CurrentLocationInstance(), 3, hero->IsClockwise);

  // Fixes the roll to the distance used for the goal.
  run.Dice.SetNextDicePoint(3);
  Click("roll");
  Step(0.5);
  Click("roll");  // too soon to count
  Step(6.0);
  const SceneObject block = Find(Format("Block({0},{1})", goal.Position.x, goal.Position.y));
  EXPECT_EQ(hero->CurrentLocation, goal.Position);
  // Centres are compared by distance, under one canvas unit, because drawn positions need not
  // match to the last digit. The next line asks the same of the board's parent.
  EXPECT_LT(QLineF(Find("Player").ToCanvas({}), block.CanvasRect().center()).length(), 1);
  EXPECT_LT(QLineF(Find("board").Parent().ToCanvas({}), block.CanvasRect().center()).length(), 1);
  EXPECT_EQ(Find("monsters").Children().size(), 1u);
  EXPECT_EQ(Split(Find("debugText").Text(), '\n').at(1), "走了3步，来到" + goal.Location().Name);

  Click(block);
  EXPECT_TRUE(ShowsText("地点名称：" + goal.LocationName));
  MapPlayerLogic::ChangeMoney(hero, 7);
  EXPECT_EQ(Find("moneyText").Text(), ToText(hero->Money()));
  ScreenshotEveryShape("GridMap");

  Click("build");
  Click("backButton");
  Click("roleInfo");
  EXPECT_TRUE(ShowsText("臂力"));

  auto& view = *SceneManager::ActiveScene().GetComponent<SimpleMapUI>();
  // The test steps no frame after this call, so the checks see what InitGameBoard does before it
  // first waits: the pieces are gone and there is one block per cell.
  view.InitGameBoard(run.MapInstance).Forget();
  EXPECT_FALSE(Shows("Player") || Shows("Monster"));
  EXPECT_EQ(std::ssize(Find("blocks").Children()), run.MapInstance.Width * run.MapInstance.Height);
}

}  // namespace
}  // namespace kalvor
