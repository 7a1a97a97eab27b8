/*
 * Walks through the windows that lead from the title into a run: choosing a hero, enabling skill
 * bags and building a deck. Each window is a task whose answer holds what was chosen and, for bags
 * and cards, whether the player went on or back. The tests act with clicks, taps and touches, read
 * the counters on the screen, and then compare the answer with the tables. Points in the save
 * record are set beforehand, because they decide what can be bought or unlocked.
 */
#include "ui/setup/setup_windows.hpp"

#include "app/main_procedure.hpp"
#include "app/start_game.hpp"
#include "data/global_save_data.hpp"
#include "engine/scene/scene_manager.hpp"
#include "rules/setup/deck_setup.hpp"
#include "run/map_game_manager.hpp"
#include "support/screen/shipped_screen.hpp"
#include "support/scripted_map_view.hpp"
#include "ui/title/start_panel.hpp"

namespace kalvor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SetupWindowsTest : public ShippedScreenTest {
 protected:
  // Expects that no bag is enabled yet: confirming must stay hidden until the sixth is in.
  // Selecting a bag and enabling it are two separate presses.
  void EnableSixBags() {
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_FALSE(Shows("confirm"));
      Click(Child("bags", i));
      Tap("operation");
    }
  }

  // Presses an offer again for as long as it can be added, so several copies of a card go in
  // before the next offer's turn.
  void FillDeck() {
    for (const SceneObject& offer : Find("offers").Children()) {
      while (offer.Get("addable").toBool() && offer["cost"].Text() <= "费用:3") Click(offer);
    }
  }

  SetupWindows windows;
  GlobalSaveData& record = GlobalSaveData::Instance();
};

TEST_F(SetupWindowsTest, TheTitleLeadsForthAndBackThroughTheThreeWindowsIntoARun) {
  Publisher::Install(std::make_shared<LocalPublisher>());
  ScriptedMapView view;
  SceneManager::Register(MainProcedure::kScene, nullptr);
  StartGame(std::make_shared<SetupWindows>());
  // The opener hands out the address of a local view, so the run is reset at the end of the test
  // while that view still exists.
  MapGameManager::Instance().SetMapGameUIOpener([&] { return &view; });
  StepFrames();
  Click("login");
  Click("start");
  Click(FindText("感谢大家游玩我们的游戏"));
  Click("back");
  Click("start");
  Click("confirm");
  const std::string& firstBag = Tables().TbSkillBag.DataList().front().ShowName;
  ClickText(firstBag);
  Tap("operation");
  Tap("back");
  EXPECT_FALSE(ShowsText("感谢大家游玩我们的游戏"));
  Tap(Child("heroes", 1));
  Click("confirm");
  // Going back to change the hero must not lose the bag enabled before.
  EXPECT_TRUE(ShowsText("启用技能卡包数：1/6")) << "what was chosen in this set-up stays";
  Tap("back");
  EXPECT_TRUE(Child("heroes", 1).Get("selected").toBool()) << "so does the hero";
  Click("confirm");
  // Pressing the same bag again disables it, since the helper that follows counts from none.
  ClickText(firstBag);
  Tap("operation");
  EnableSixBags();
  Click("confirm");
  FillDeck();
  Click("back");
  EXPECT_TRUE(ShowsText("启用技能卡包数：6/6"));
  Click("confirm");
  EXPECT_TRUE(ShowsText("牌组上限: 10/10")) << "the deck chosen before going back stays";
  Screenshot("DeckBuildingPanel-again");
  Tap("confirm");

  StepUntil([] { return MapGameManager::Instance().IsRunning(); });
  // The second hero was picked, so a run that fell back to the first would be noticed.
  EXPECT_EQ(GameRuntimeData::Instance().Zhujue()->PlayerName, Tables().TbSelectRole.DataList()[1].Name);
  EXPECT_FALSE(Shows("deck"));
  MapGameManager::Instance().Reset();
}

TEST_F(SetupWindowsTest, InheritancePointsBuyAttributesAndItems) {
  record.AddKeyValues("FirstShow", 1);
  record.AddInheritPoints(5);
  Task<HeroChoice> choice = windows.WaitSelectRole();
  StepFrames();
  // Three raises and one lowering leave two raises. They come to an adjustment of 10, so 5 a
  // raise, and cost 2 of the 5 points, which leaves 3.
  for (const char* button : {"raise", "raise", "raise", "lower"}) Click(Child("attributes", 5)[button]);
  EXPECT_EQ(Child("attributes", 5)["adjustment"].Text(), "10");
  EXPECT_TRUE(ShowsText("传承点数：3 总传承点数：5+0"));
  ScreenshotEveryShape("PreparePanel");
  ClickText("臂力 : ");
  EXPECT_TRUE(ShowsText(Tables().TbConstValues.Get("BaseBili").Desc));
  Click(QPointF(100, 60));

  Tap("inheritTab");
  Click(FindText("这里是传承界面"));
  // Looks the row up afresh on every call, because the list is redrawn after a tick and an object
  // kept from before may no longer be the one shown.
  const auto rowOf = [this](std::string_view name) { return FindText(name).Parent(); };
  Tap(rowOf("盘缠")["tick"]);
  Screenshot("PreparePanel-inherit");
  Click(rowOf("盘缠")["label"]);
  ClickText("确认");
  Click(rowOf("护身符")["tick"]);
  EXPECT_TRUE(ShowsText("传承点数不足"));
  EXPECT_GT(Find("inheritItems").Get("contentY").toDouble(), 0) << "the list keeps its place when it is redrawn";

  Click("confirm");
  const HeroChoice hero = choice.Result();
  EXPECT_THAT(hero.inheritItems, ElementsAre("难度选项1", "盘缠"));
  // Four presses on one attribute end up as a single trigger that carries the net change.
  ASSERT_EQ(hero.attributeTriggers.size(), 1u);
  EXPECT_EQ(hero.attributeTriggers[0].Value, "10");
}

TEST_F(SetupWindowsTest, ARefusalNoticeCoversNoControl) {
  record.AddKeyValues("FirstShow", 1);
  Task<HeroChoice> choice = windows.WaitSelectRole();
  StepFrames();
  // No inheritance points were granted in this test, so the raises are refused and notices appear.
  for (int raise = 0; raise < 3; ++raise) Click(Child("attributes", 0)["raise"]);
  Step(0.3);
  EXPECT_TRUE(ShowsText("传承点数不足"));
  EXPECT_THAT(ControlsUnderNotices(), IsEmpty());
  // The narrow shape is checked while the notices are still up, before the wait that follows.
  Resize(1440, 1080);
  EXPECT_THAT(ControlsUnderNotices(), IsEmpty()) << "on a narrow screen";
  Resize(1920, 1080);
  Screenshot("PreparePanel-notice");
  Step(2.0);
  Click("back");
}

TEST_F(SetupWindowsTest, ABagIsLookedIntoUnlockedAndEnabled) {
  const cfg::SkillBag& locked = Tables().TbSkillBag.Get("叠浪");
  // Exactly the price of the locked bag, so the counter must read 0 once it is unlocked.
  record.AchievementPoints = locked.UnlockPoint;
  Task<SetupAnswer<cfg::SkillBag>> bags = windows.WaitSelectSkillCards("陆青禾");
  StepFrames();
  EnableSixBags();
  ScreenshotEveryShape("PickSkillCardBagPanel");
  Click(Child("rarities", 0).Children().front());
  EXPECT_TRUE(Shows("shape"));
  ClickText("确认");

  ClickText("青禾剑谱");
  EXPECT_EQ(Find("operation").Text(), "专属");
  ClickText(locked.ShowName);
  ClickText("解锁");
  EXPECT_TRUE(ShowsText("成就点数：0"));
  ClickText("选中");
  // One bag too many blocks confirming just as too few do, so one has to be disabled again.
  EXPECT_FALSE(Shows("confirm")) << "seven bags are enabled";
  Click(Child("bags", 0));
  ClickText("取消选中");
  Click("confirm");
  // Six bags remain enabled by hand, and the answer holds seven.
  EXPECT_THAT(bags.Result().chosen, testing::AllOf(testing::SizeIs(7), Contains(&locked)));
}

TEST_F(SetupWindowsTest, AShortPressMovesACardAndALongOneExplainsIt) {
  Task<SetupAnswer<cfg::MapCard>> deck = windows.WaitSelectCards();
  StepFrames();
  const cfg::MapCard& card = *DeckSetup::Offered().front();
  TouchDown(Child("offers", 0));
  // Held long enough to count as a long press, which explains the card instead of adding it.
  Step(0.4);
  TouchUp();
  EXPECT_EQ(Find("dialogText").Text(), card.Desc);
  ClickText("确认");
  // Begins on one offer and ends on another, so it has to be taken as scrolling and not as a press
  // on either.
  TouchDrag(Child("offers", 7), Child("offers", 1));
  Step(0.4);
  EXPECT_TRUE(ShowsText("牌组上限: 0/10")) << "neither holding nor scrolling adds a card";
  Click("confirm");
  EXPECT_TRUE(ShowsText("请选择10张卡牌"));
  ClickText("确认");
  Click("back");
  EXPECT_FALSE(deck.Result().goesOn);

  // The same task variable takes the second visit, once the first has been answered.
  deck = windows.WaitSelectCards();
  StepFrames();
  FillDeck();
  ScreenshotEveryShape("DeckBuildingPanel");
  Click(Child("offers", 0));
  EXPECT_TRUE(ShowsText("无法添加该卡牌"));
  ClickText("确认");
  // The deck entry is found by name and count, which works because filling the deck put in as many
  // copies of the first card as are allowed.
  Tap(FindText(Format("{0}x{1}", card.ShowName, card.MaxCount)));
  EXPECT_TRUE(ShowsText("牌组上限: 9/10"));
  // Taken out and put back, the card is now the last one chosen. The answer points to the row of
  // the table itself, so addresses are compared.
  Tap(Child("offers", 0));
  Click("confirm");
  EXPECT_EQ(deck.Result().chosen.back(), &card);
}

TEST_F(SetupWindowsTest, TheTitleListsTheAchievements) {
  const std::vector<cfg::Achievement>& all = Tables().TbAchievement.DataList();
  // The first achievement stays locked and the fourth is finished, so the two descriptions below
  // show both endings.
  for (const int i : {2, 3, 6}) record.FinishAchievement(all[i].Key);
  Open<StartPanel>();
  Click("achievements");
  EXPECT_EQ(Find("description").Text(), all[0].Desc + "\n\n未解锁");
  Tap(FindText(all[3].ShowName));
  EXPECT_EQ(Find("description").Text(), all[3].Desc + "\n\n已解锁");
  ScreenshotEveryShape("AchievementPanel");
  Click("close");
  EXPECT_FALSE(Shows("description"));
}

}  // namespace
}  // namespace kalvor
