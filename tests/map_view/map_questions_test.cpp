/*
 * Tests how dialogs, hover hints and the task list on the map follow the state of the run. Places
 * and tables are edited before StartRun, then OpenMap plays to the first wait. From there a test
 * starts a dialog or command as a task, steps frames so that the screen catches up, reads the text
 * shown and clicks an answer. The tasks are kept in variables because their result or pending
 * state is checked after that click.
 */
#include "data/game_event_id.hpp"
#include "interpreter/command_manager.hpp"
#include "map_view/tile_map_fixture.hpp"
#include "rules/game_windows.hpp"
#include "rules/models/shop_visit.hpp"
#include "ui/battle/expand_xinfa_panel.hpp"

namespace kalvor {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kAbout[] = "南来北往的歇脚处";

class MapQuestionsTest : public TileMapTest {
 protected:
  void SetUp() override {
    TileMapTest::SetUp();
    LocationAt(0).Desc = kAbout;
  }

  // Returns the first child of the board whose "inviting" flag is set. It throws when there is
  // none, so the drag that needs a target stops there instead of going on without one.
  SceneObject InvitingCell() {
    for (const SceneObject& cell : Find("board").Children())
      if (cell.Get("inviting").toBool()) return cell;
    throw std::logic_error("No cell of the board can be opened.");
  }
};

TEST_F(MapQuestionsTest, OnlyThePlacesOwnQuestionsAreHeadedByThePlace) {
  tables.Xinfa("基础心法").Shape = BlockShape("X,X,1\n1,1,1\n1,1,1");
  StartRun();
  OpenMap();

  Runtime().IsWaitingForOperation = false;  // as while the hero stays at the place
  Task<int> menu = UITools::ShowSelectionsAsync("请选择操作", {"学", "离开"});
  StepFrames();
  EXPECT_TRUE(ShowsText(kAbout));
  ClickText("离开");
  // Choices are numbered from zero, so 离开, the second of two, gives 1.
  EXPECT_EQ(menu.Result(), 1);

  // Five coins do not pay for a refresh, so the click below brings up the notice instead of new
  // goods.
  hero->SetMoney(5);
  Task<> shop = GameWindows::ShowShop({.name = "杂货", .refreshBuyItems = [] { return ShopItems{}; }});
  StepFrames();
  Click("refresh");
  StepFrames();
  EXPECT_TRUE(ShowsText("金钱不足"));
  EXPECT_FALSE(ShowsText("取消")) << "a notice offers nothing to cancel";
  ClickText("确认");
  // Asked while the shop window is still open; the shop is closed after the answer.
  Task<bool> question = UITools::ShowConfirmAsync("买下吗？");
  StepFrames();
  EXPECT_FALSE(ShowsText(kAbout)) << "the shop asks, not the place";
  ClickText("取消");
  Click("close");
  EXPECT_FALSE(shop.IsPending());

  Task<> expansion = GameWindows::ExpandDantian(hero, 1);
  StepFrames();
  Drag(Find("skillContainer").Children().at(0), InvitingCell());
  StepFrames();
  Screenshot("ExpandXinfaPanel-done");
  EXPECT_TRUE(ShowsText("扩展心法成功！"));
  EXPECT_FALSE(ShowsText("取消")) << "what is done cannot be cancelled";
  EXPECT_FALSE(ShowsText(kAbout));
  ClickText("确认");
  StepFrames();
  EXPECT_FALSE(expansion.IsPending());
  EXPECT_FALSE(IsOpen<ExpandXinfaPanel>());
}

// The pointer rests on the building while the level changes, so the open hint has to be rewritten
// without a new mouse move.
TEST_F(MapQuestionsTest, ABuildingsHintFollowsItsLevel) {
  LocationAt(2).Name = "杂货铺";
  LocationAt(2).Desc = "卖些杂货";
  LocationAt(2).Tags = {"可升级"};
  StartRun();
  OpenMap();
  MoveMouse(FindText("杂货铺"));
  Step(0.2);
  EXPECT_EQ(Hint(), "杂货铺\n------------------\n卖些杂货\n等级：0");

  // Run from cell 0 with the arguments 3 and 1, the command takes the place on cell 2 from level 0
  // to 1. Its task is finished by the click on 确认, so Result is read after that.
  Task<bool> change = game.RunTask([] {
    return CommandManager::Instance().ExecuteMethod(CommandContext::At(MapGameManager::CurrentPlayer(), &CellAt(0)),
                                                    "根据距离改变地点等级", std::vector<std::string>{"3", "1"});
  });
  StepFrames();
  EXPECT_TRUE(ShowsText("地点杂货铺等级变化1"));
  Screenshot("TileMapHud-level-changed");
  EXPECT_EQ(Hint(), "杂货铺\n------------------\n卖些杂货\n等级：1");
  ClickText("确认");
  EXPECT_TRUE(change.Result());

  // The pointer now rests on an attribute, and the building changes level behind it. Its refresh
  // must leave the attribute's hint alone.
  MoveMouse("根骨");
  Step(0.2);
  CellAt(2).ChangeLevel(1);
  StepFrames();
  EXPECT_THAT(Hint(), Not(HasSubstr("等级"))) << "another hint is not taken over";
}

TEST_F(MapQuestionsTest, ATaskShowsWhenItsGoalIsReached) {
  StartRun();
  OpenMap();
  Runtime().AddTask(std::make_shared<TaskInstance>(
      TaskInstance{.TaskId = "神秘的宝剑",
                   .TaskName = "<color=#0000cc>神秘的宝剑</color>",
                   .TaskDesc = "<size=24>携带特殊技能进行战斗，也许会发生什么新的事情 {0}/3</size>",
                   .TaskDescKeys = {"skillCnt:剑廿叁"}}));
  // The second pass counts on from the first, adding three uses to the two already there. Two uses
  // read 2/3 without 已达成; five read 3/3, because the number shown stops at the goal.
  for (const auto& [uses, shown] : {std::pair{2, "2/3"}, {5, "3/3"}}) {
    while (Runtime().GetSkillUseCount("剑廿叁") < uses) Runtime().AddSkillUseCount("剑廿叁");
    GameEventManager::Instance().Send(GameEventID::OnPlayerAttributeChanged, hero);
    StepFrames();
    EXPECT_THAT(Find("quests").Text(), HasSubstr(shown));
    EXPECT_EQ(ShowsText("已达成"), uses >= 3);
  }
  Screenshot("TileMapHud-task-reached");
}

}  // namespace
}  // namespace kalvor
