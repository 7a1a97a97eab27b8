/*
 * Drives the Commands scene by clicks and keys and checks that its controls act on the run. The
 * fixture opens the scene, and StartANewRun brings a run to the point where it waits for the
 * player. The tests then cover running a command, saving and loading, the smaller controls, and
 * what Escape closes first.
 */
#include "app/development/command_runner.hpp"
#include "app/development_scenes.hpp"
#include "data/game_event_id.hpp"
#include "interpreter/command_manager.hpp"
#include "run/map_game_manager.hpp"
#include "support/screen/shipped_screen.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/scripted_windows.hpp"

namespace kalvor {
namespace {

class CommandsSceneTest : public ShippedScreenTest {
 protected:
  CommandsSceneTest() {
    StartDevelopmentScene(*FindDevelopmentScene("Commands"));
    StepFrames();
  }
  void TearDown() override {
    // The run lives in a singleton, so without this reset it would carry over into the next test.
    game.Reset();
    ShippedScreenTest::TearDown();
  }

  // Scripted players answer what the opening of a run asks.
  void StartANewRun() {
    {
      const ScriptedDialogs dialogs;
      const ScriptedWindows windows;
      Click("start");
      StepUntil([this] { return game.IsWaitingForOperation(); });
    }
    // The scripted players ended with the block above. The windows are installed again so that the
    // clicks from here on meet them.
    InstallWindows();
    Step(2.0);
  }
  void Fill(std::string_view field, std::string_view text) {
    Click(field);
    Type(text);
  }
  void Escape() {
    KeyDown(Qt::Key_Escape);
    KeyUp(Qt::Key_Escape);
    StepFrames();
  }
  // Looks the hero up on every call, as a pointer kept across a load could refer to the hero from
  // before it.
  static int Money() { return GameRuntimeData::Instance().Zhujue()->Money(); }

  MapGameManager& game = MapGameManager::Instance();
};

TEST_F(CommandsSceneTest, ACommandIsRunAndRememberedAndTheRunIsSavedAndLoaded) {
  Screenshot("StartTestPanel");
  // Nothing has been saved at this point, so the title's load button has to answer with a message.
  Click("load");
  EXPECT_TRUE(ShowsText("没有可用的存档"));
  ClickText("确认");
  StartANewRun();

  GameRuntimeData::Instance().Zhujue()->SetMoney(40);
  Fill("commandName", "金钱翻倍");
  Click("execute");
  EXPECT_EQ(Money(), 80);
  Step(3.0);
  while (ShowsText("确认")) ClickText("确认");
  ScreenshotEveryShape("Commands");
  // The save holds 80 and the next execute doubles the live money to 160. Reading 80 after
  // loadSlot therefore shows that the load took effect.
  Click("saveSlot");
  Click("execute");
  while (ShowsText("确认")) ClickText("确认");
  Click("loadSlot");
  EXPECT_EQ(Money(), 80);

  // Doubles the money once more before leaving for the title, so that the 80 found after its load
  // button comes from the save and not from the run left behind.
  Click("execute");
  GameEventManager::Instance().Send(GameEventID::OnReturnToMainPanel);
  StepFrames(2);
  Click("load");
  EXPECT_EQ(Money(), 80);
  EXPECT_EQ(Find("commandName").Text(), "金钱翻倍");
}

TEST_F(CommandsSceneTest, TheOtherControlsDoTheirJobs) {
  std::vector<std::string> given;
  CommandManager::Instance().Register({{"!echo", [&](CommandContext, CommandArgs args) {
                                          given = args.All();
                                          // The inner lambda captures nothing, so its coroutine
                                          // does not depend on the closure, which is gone once the
                                          // call returns.
                                          return []() -> Task<bool> { co_return true; }();
                                        }}});
  StartANewRun();
  Click("commands");
  Screenshot("Commands-list");
  ClickText("!echo");
  // The empty middle part must survive the split at the commas, which gives three arguments and
  // not two.
  Fill("commandParam", "a,,b");
  Click("execute");
  EXPECT_THAT(given, testing::ElementsAre("a", "", "b"));

  Fill("dicePoint", "17");
  Click("setDice");
  EXPECT_EQ(game.Dice().Roll(1), 17);
  Click("testTables");
  EXPECT_TRUE(ShowsText("配置表可用：" + Tables().TbLocation.Get(1).Name));

  Click("xunBonus");
  Step(3.0);
  Screenshot("Commands-bonus");
  EXPECT_TRUE(Shows("choose"));
  Click("close");
  EXPECT_TRUE(game.CanSave());
  KeyDown(Qt::Key_Escape);
  KeyUp(Qt::Key_Escape);
  StepFrames();
  EXPECT_FALSE(Shows("execute")) << "Escape folds the runner";
  Screenshot("Commands-folded-by-escape");
  const QRectF unfold = Find("unfold").CanvasRect();
  for (const QRectF& control : UIManager::Instance().ControlRects(UIManager::Instance().GetWindow<CommandRunner>()))
    EXPECT_FALSE(unfold.intersects(control)) << "the folded runner lies over a control of the map";
  Click("unfold");
  EXPECT_TRUE(Shows("execute"));
}

// An open list lies in front of the runner: Escape closes the list alone, and only the next one folds the runner.
TEST_F(CommandsSceneTest, EscapeClosesAnOpenListBeforeTheRunnerFolds) {
  StartANewRun();
  Click("commands");
  // Stops the test if the list never opened, since the check after the first Escape would then
  // pass without proving anything.
  ASSERT_TRUE(ShowsText("金钱翻倍"));
  Escape();
  EXPECT_FALSE(ShowsText("金钱翻倍")) << "the list stays open";
  EXPECT_TRUE(Shows("execute")) << "Escape folded the runner beneath the list";
  Screenshot("Commands-list-closed-by-escape");
  Escape();
  EXPECT_FALSE(Shows("execute")) << "the second Escape leaves the runner open";
}

}  // namespace
}  // namespace kalvor
