/*
 * Checks the ring of road cells that a run's map is built from: how it is walked, which boards are
 * refused, and what it answers about streets, distances and occupants. The fixture starts a run
 * before each test body, and the tests name cells by their number of steps along the road.
 */
#include <gmock/gmock.h>

#include "data/game_board.hpp"
#include "engine/core/text_assets.hpp"
#include "support/small_run.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MapTest : public SmallRunTest {
 protected:
  // The reference points into the current run, so it must not be used once another run has taken
  // its place.
  MapInstance& map = StartRun().MapInstance;
};

// Counting up goes against the clock: the clockwise neighbour of cell 1 is cell 0. The last pass
// asks for cell kRingLength, which has to wrap round to cell 0 to close the ring.
TEST_F(MapTest, TheRingRunsBothWaysWithTheLastRowAtTheBottom) {
  for (int steps = 0; steps < kRingLength; ++steps) {
    EXPECT_EQ(CellAt(steps).LocationId, LocationAt(steps).Id);
    EXPECT_EQ(CellAt(steps + 1).ClockwiseLocation, CellAt(steps).Position);
  }
  EXPECT_EQ(CellAt(4).LocationName, "Location (3, 1)");
  // Ids run along a column before the next one starts. With four cells to a column, (3, 1) gets 3
  // * 4 + 1 = 13.
  EXPECT_EQ(CellAt(4).LocationInstanceId, 13);
  EXPECT_EQ(map.GetLocationInstance(4, 0), nullptr);
}

TEST_F(MapTest, AFaultyBoardSaysWhatIsWrong) {
  // Each board breaks one rule. In the fifth, for instance, the two blocks of four tiles are each
  // a sound ring, but only one of them holds the start.
  const std::pair<const char*, const char*> boards[] = {
      {R"({"rows": [[2,2,2], [2,0,2], [2,2,2]]})", "no tile is an initial location"},
      {R"({"rows": [[2,2,2], [2,0,2], [100,2]]})", "row 3 is not as long"},
      {R"({"rows": [[2,2,2], [2,55,2], [100,2,2]]})", "unknown location 55"},
      {R"({"rows": [[2,0,2], [2,0,2], [100,2,2]]})", "row 1, column 1 has 1 open neighbours"},
      {R"({"rows": [[2,2,0,2,2], [100,2,0,2,2]]})", "more than one ring"},
      {R"({"initialDirection": "Left", "rows": [[2,2], [100,2]]})", "does not lead along the road"},
      {R"({"rows": [[2,2], )", "parse error"},
  };
  for (const auto& [text, complaint] : boards) {
    TextAssets::Substitute(kGameBoardAddress, text);
    EXPECT_THAT([] { GameRuntimeData::CreateNew(kHero); }, ThrowsMessage<BoardError>(HasSubstr(complaint)));
    // A refused board must leave the running game in place, with the very same hero.
    EXPECT_EQ(Runtime().Zhujue(), hero);
  }
}

TEST_F(MapTest, ARoadThatCirclesElsewhereDoesNotHang) {
  // The start touches a single road tile, and the other four tiles form a loop without it. A walk
  // that waits to return to the start would go round for good.
  const Tile start{100, LocationType::InitialLocation}, road{2, LocationType::EmptyLand}, off{};
  GameBoard board{.tiles = {{off, start}, {road, road}, {road, road}}};
  EXPECT_THROW(MapFactory::CreateMapInstance(board), BoardError);

  const ExpectLoggedError expected{"初始位置设置错误"};
  // No road lies that way. A board file with such a direction is refused, but a board built in
  // code only gets the error logged.
  board.initialDirection = GameBoard::Direction::Left;
  MapFactory::CreateMapInstance(board);
  EXPECT_TRUE(log.Contains("初始位置设置错误"));
}

TEST_F(MapTest, StreetsAndDistances) {
  // The cell itself comes first, then one side outwards to the corner, then the other side. Cell 3
  // is a corner and so belongs to both of the first two streets.
  EXPECT_THAT(map.GetStreet(CellAt(2).Position), ElementsAre(&CellAt(2), &CellAt(1), &CellAt(0), &CellAt(3)));
  EXPECT_THAT(map.GetStreet(CellAt(4).Position), ElementsAre(&CellAt(4), &CellAt(3), &CellAt(5), &CellAt(6)));
  EXPECT_THAT(map.GetStreet({0, 0}), ElementsAre(&CellAt(0), &CellAt(1), &CellAt(2), &CellAt(3)));
  EXPECT_THAT(map.GetStreet({1, 1}), ElementsAre());

  // The cell itself uses up the first unit of distance: 0 finds nothing, and 2 reaches one step
  // each way.
  EXPECT_THAT(map.GetLocationDistance(CellAt(0), 0), ElementsAre());
  EXPECT_THAT(map.GetLocationDistance(CellAt(0), 2), ElementsAre(&CellAt(0), &CellAt(11), &CellAt(1)));
  // The shorter way counts: 1, 0, 11, 10 is three steps, against nine the other way. A cell off
  // the road has no distance and gives -1.
  EXPECT_EQ(map.GetDistance(CellAt(1), CellAt(10)), 3);
  EXPECT_EQ(map.GetDistance(CellAt(1), *map.GetLocationInstance(1, 1)), -1);
}

TEST_F(MapTest, KnowsWhoStandsWhere) {
  AddEnemy(1);
  AddEnemy(2, kPasserBy);
  // Gods fill cells 4 and up, and the hero and two others stand on 0 to 2. Only cell 3 is left,
  // which makes the random pick predictable.
  for (int steps = 4; steps < kRingLength; ++steps) CellAt(steps).God = {"财神", 1};

  EXPECT_TRUE(map.HasEnemyInLocation(CellAt(1).Position));
  EXPECT_FALSE(map.HasEnemyInLocation(CellAt(2).Position));
  EXPECT_TRUE(map.HasPlayerWithOutZhujueInLocation(CellAt(2).Position));
  EXPECT_FALSE(map.HasPlayerWithOutZhujueInLocation(CellAt(0).Position));
  EXPECT_EQ(map.GetRandomLocationInstanceWithOutGodAndPlayers(), &CellAt(3));
  AddEnemy(3);
  EXPECT_EQ(map.GetRandomLocationInstanceWithOutGodAndPlayers(), nullptr);
}

}  // namespace
}  // namespace kalvor
