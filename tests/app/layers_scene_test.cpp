/*
 * Plays the ladder of layers on screen: a layer won, a layer lost and the last one. The fixture
 * installs trimmed tables before it starts the scene, and the helpers equip a skill and clear
 * bonus panels. Where a later layer is needed, the tests write it straight into RogueLikeManager.
 */
#include "app/development_scenes.hpp"
#include "rules/game_windows.hpp"
#include "run/map_game_manager.hpp"
#include "run/rogue_like_manager.hpp"
#include "support/screen/shipped_screen.hpp"
#include "support/test_tables.hpp"
#include "ui/choices/select_bonus_panel.hpp"

namespace kalvor {
namespace {

class LayersSceneTest : public ShippedScreenTest {
 protected:
  LayersSceneTest() {
    // Every other bonus is taken by clicks alone.
    TestTables tables = TestTables::OfTheGame();
    // One matching entry removes the whole collection. TakeABonus knows only the choose and close
    // buttons, so a bonus that needs more than those would hold it up.
    std::erase_if(tables.Rows<cfg::BonusCollection>(), [](const cfg::BonusCollection& collection) {
      return std::ranges::any_of(collection.Container,
                                 [](const auto& entry) { return entry.Bonus.Type == "扩展丹田"; });
    });
    tables.Install();
    StartDevelopmentScene(*FindDevelopmentScene("Layers"));
    StepFrames();
  }

  // Tries cell after cell, as a new player would.
  void PlaceASkill() {
    const Dantian& board = ladder.Player->Dantian;
    for (const auto* cell : board.GetEmptyBlocks()) {
      // Cells are named row first: X 2 and Y 1 give "Cell1_2". A drag that does not fit leaves
      // EquippedSkills empty, and the next cell is tried.
      Drag(Child("skillContainer", 0), Format("board/Cell{0}_{1}", cell->Y, cell->X));
      if (!ladder.Player->EquippedSkills.empty()) return;
    }
    ADD_FAILURE() << "The skill fits nowhere.";
  }

  void TakeABonus() {
    // Several panels may follow one another, so this goes on until none is open.
    while (IsOpen<SelectBonusPanel>()) {
      Step(0.5);
      Click(Shows("choose") ? "choose" : "close");
    }
  }

  RogueLikeManager& ladder = RogueLikeManager::Instance();
};

TEST_F(LayersSceneTest, ALayerIsFoughtAndTheFourthLeadsThroughTheShop) {
  PlaceASkill();
  Click("startBattleButton");
  Step(2.0);
  Screenshot("Layers-battle");
  // The later clicks need the end of the battle, so the test stops here if it does not come within
  // the limit.
  ASSERT_TRUE(StepUntil([this] { return ShowsText("获得经验"); }, 200));
  ClickText("确认");
  TakeABonus();
  EXPECT_TRUE(ShowsText("你升级了，当前等级:1"));
  ClickText("确认");
  EXPECT_EQ(Find("layerText").Text(), "第2层");
  EXPECT_EQ(Find("moneyText").Text(), "5");

  // Jumps to the fourth layer with money to spend, without playing the ones between.
  ladder.CurrentLayer = 4;
  ladder.Money = 30;
  Click("testBattleButton");
  TakeABonus();
  Click(Child("goods", 0));
  Screenshot("Layers-shop");
  Click("buy");
  Click("dantian");
  EXPECT_TRUE(ShowsText("小虾米"));
  Click("backButton");
  Click("close");
  while (ShowsText("确认")) ClickText("确认");
  EXPECT_EQ(Find("layerText").Text(), "第5层");
  EXPECT_LT(ladder.Money, 40);
  // The label is compared with the manager's value, as the sum left depends on the price of the
  // first item.
  EXPECT_EQ(Find("moneyText").Text(), ToText(ladder.Money));
  Screenshot("Layers");
}

TEST_F(LayersSceneTest, ALostLayerCanBeTriedAgainOrLeftForTheMap) {
  const auto lose = [this] {
    Click("startBattleButton");
    // The comma runs Win(2) at each poll and then yields Shows("resume"), so the call is repeated
    // until the panel is up.
    StepUntil([this] { return GameWindows::Win(2), Shows("resume"); });
  };
  lose();
  Screenshot("Layers-lost");
  Click("resume");
  EXPECT_EQ(Find("layerText").Text(), "第1层");
  lose();
  Click("start");
  EXPECT_TRUE(MapGameManager::Instance().IsRunning());
  EXPECT_FALSE(ladder.HasInit);
  // This fixture has no teardown of its own, so the map run started here is reset by hand.
  MapGameManager::Instance().Reset();
}

TEST_F(LayersSceneTest, TheLastLayerEndsTheLadder) {
  // The last row of the table stands for the last layer, so the test follows the table if layers
  // are added at its end.
  ladder.CurrentLayer = Tables().TbBattleLevel.DataList().back().Id;
  Click("testBattleButton");
  TakeABonus();
  // The shop is closed only if it shows up, so the test holds with or without one after the last
  // layer.
  if (Shows("goods")) Click("close");
  while (ShowsText("确认")) ClickText("确认");
  ClickText("重新闯关");
  EXPECT_EQ(Find("layerText").Text(), "第1层");
}

}  // namespace
}  // namespace kalvor
