/*
 * Drives the run loop against a recording view and scripted dialogs and windows, then checks
 * marks, view calls and counters. A typical test registers content, calls StartRun, then
 * StartLoop, which stops at the wait for the player, and then PlayLap, which answers and walks the
 * hero round the ring. Marks add to one shared list, so its order shows what ran. In scroll mode
 * each step comes instead as an event sent by Walk.
 */
#include "data/game_event_id.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/save_store.hpp"
#include "run/run_fixture.hpp"

namespace kalvor {
namespace {

using RunLoopTest = RunTest;

TEST_F(RunLoopTest, ANewRunOpensAndThenWalksALapWithoutAsking) {
  tables.Row<cfg::MapCard>("闲牌");
  On(TriggerEventType::GameStart, {Marks("开局")});
  On(TriggerEventType::RoundStart, {Marks("始")}).Condition = {{"当前回合", {"<=", "2"}}};
  On(TriggerEventType::RoundEnd, {Marks("终")}).Repeat = false;
  OnPass(1, "路过", {Marks("路过")});
  StartRun();
  for (int card = 0; card < 10; ++card) hero->Deck.push_back(std::make_shared<MapCardInstance>("闲牌"));
  // A health of 1 set here shows that the opening heals to full; set again before the lap, it
  // shows one point coming back per step.
  hero->Health = 1;
  Runtime().SetRoundCounter("加倍", 1);

  StartLoop();
  EXPECT_THAT(view.calls, ElementsAre("InitGameBoard", "InitPlayer 1", "RefreshLocations", "RefreshPlayerInfo 陆青禾",
                                      "WaitingForPlayerOperation"));
  EXPECT_EQ(hero->HandCards.size(), 5u);
  EXPECT_EQ(hero->Health, hero->MaxHealth());

  hero->Health = 1;
  PlayLap();
  // The condition lets 始 run in rounds 1 and 2, Repeat = false holds 终 to a single run, and 路过
  // falls between them because the first step reaches cell 1.
  EXPECT_THAT(marks, ElementsAre("开局", "始", "路过", "终", "始"));
  // Round 1 is open before the lap and each round moves one step, so kRingLength steps leave the
  // next round open.
  EXPECT_EQ(Runtime().CurrentRound, kRingLength + 1);
  EXPECT_EQ(hero->MoveSteps, kRingLength);
  EXPECT_EQ(hero->Health, 1 + kRingLength);
  EXPECT_EQ(hero->HandCards.size(), 4u);
  EXPECT_EQ(view.Count("DisablePlayerOperation"), 1);
  EXPECT_EQ(Runtime().GetRoundCounter("加倍"), 0);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(RunLoopTest, ARunGoesThroughBattlesLevelsAndSettlementsToAWinAndThenNothingRuns) {
  Bandit().MapNpcBattleType = {.BattleType = "经过", .WinNpcInfluence = "消失"};
  // Cell 0 settles the period, so the first lap takes CurrentXun from 1 to 2 and the second to 3,
  // where the AfterXunSettle trigger wins the run.
  OnPass(0, "回乡", {{"结算", {}}});
  On(TriggerEventType::AfterXunSettle, {{"通关", {}}, Marks("通关之后")}).Condition = {{"当前旬", {"=", "3"}}};
  On(TriggerEventType::RoundEnd, {Marks("回合之后")}).Condition = {{"当前旬", {"=", "3"}}};
  StartRun();
  Runtime().SetKeyValue("难度", "3");
  hero->AddSkill("直拳", 3);
  AddEnemy(4, kEnemy, 8);

  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  StartLoop();
  PlayLap();
  EXPECT_EQ(windows.battles.at(0).result.Result, BattleResult::Player1Wins);
  EXPECT_TRUE(dialogs.Saw("恭喜玩家陆青禾升到了2级！"));
  EXPECT_EQ(Runtime().CurrentXun, 2);

  PlayLap();
  // 1.6 × (√32 + 3)
  EXPECT_EQ(dialogs.Count("本局得分：32\n获得传承点:13\n创造了新的传承点记录！"), 1);
  // The sum is 1.6 × 8.657 = 13.85, of which only the whole part is kept.
  EXPECT_EQ(GlobalSaveData::Instance().GetInheritPoints(), 13);
  EXPECT_EQ(Runtime().LifeCount, 3);
  const auto calls = view.calls;
  // Ten more seconds must bring no view call and no second return to the title. The empty marks
  // show that the win also cut off the rest of its own list.
  Finish(Delay(10.0));
  EXPECT_EQ(returnsToTitle, 1);
  EXPECT_EQ(view.calls, calls);
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(RunLoopTest, TheLastDefeatChanceEndsTheRun) {
  Bandit().MapNpcBattleType = {.BattleType = "经过", .LosePlayerInfluence = "GAMEOVER"};
  windows.winner = ScriptedWindows::Side::Enemy;
  StartRun();
  AddEnemy(2);
  GlobalSaveData::Instance().RefreshInheritPoints(50);

  StartLoop();
  // Each lap loses one fight at cell 2 and uses up one of three chances: the first leaves two, and
  // the third ends the run with the hero still on that cell.
  PlayLap();
  EXPECT_THAT(dialogs.Last().buttons, ElementsAre("还剩下2次战败机会"));
  PlayLap();
  EXPECT_EQ(returnsToTitle, 0);
  PlayLap();
  EXPECT_EQ(returnsToTitle, 1);
  EXPECT_TRUE(dialogs.Saw("本局得分：0\n获得传承点:0\n未更新传承点记录"));
  EXPECT_EQ(Runtime().LifeCost, 3);
  EXPECT_EQ(hero->CurrentLocation, CellAt(2).Position);
}

TEST_F(RunLoopTest, AProfileThatCannotBeWrittenCostsNeitherTheScoreNorTheWayBack) {
  const auto disk = std::make_shared<MemorySaveBackend>();
  SaveStore::Install(disk);
  disk->failWrites = true;
  OnPass(2, "通关", {{"游戏结算", {}}});
  StartRun().EnemyScore = 50;
  const ExpectLoggedError expected{"GlobalSaveData:Saving failed: No space left"};
  StartLoop();
  PlayLap();
  EXPECT_TRUE(dialogs.Saw("保存失败"));
  EXPECT_TRUE(dialogs.Saw("本局得分：25\n获得传承点:3\n创造了新的传承点记录！"));
  EXPECT_EQ(returnsToTitle, 1);

  // Once writes work again, granting an achievement saves the profile, and with it the 3 points
  // that until then were held in memory alone.
  disk->failWrites = false;
  GlobalSaveData::Instance().FinishAchievement("初出茅庐");
  ASSERT_TRUE(GlobalSaveData::TryLoad());
  EXPECT_EQ(GlobalSaveData::Instance().GetInheritPoints(), 3);
}

TEST_F(RunLoopTest, SaveLoadAndRollGoesOnInTheSameRound) {
  On(TriggerEventType::GameStart, {Marks("开局")});
  On(TriggerEventType::RoundStart, {Marks("始")}).Condition = {{"当前回合", {"<=", "2"}}};
  StartRun();
  StartLoop();
  hero->LevelUp();
  ASSERT_EQ(game.SaveData(0).message, "保存成功");
  for (int load = 0; load < 2; ++load) ASSERT_EQ(game.LoadData(0).message, "读取成功");

  EXPECT_EQ(Runtime().CurrentRound, 1);
  EXPECT_EQ(view.Count("InitGameBoard"), 3);
  // Declared only now because the reward for the level gained before the save is looked up during
  // the lap; the same error any earlier would fail the test.
  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  PlayLap();
  // Neither load repeats 开局 or the 始 of round 1. A loop surviving from before a load would show up
  // as extra MovePlayer calls.
  EXPECT_THAT(marks, ElementsAre("开局", "始", "始"));
  EXPECT_EQ(view.Count("MovePlayer"), kRingLength);
  EXPECT_EQ(dialogs.Count("升到了2级"), 1);
}

TEST_F(RunLoopTest, ARoundUnderWayCannotBeSavedAndALoadEndsItWithItsDialog) {
  OnPass(3, "拦路", {{"问", {}}, Marks("问过")});
  StartRun();
  StartLoop();
  game.SaveData(0);
  dialogs.hold = true;
  view.Answer();
  ASSERT_EQ(dialogs.OpenCount(), 1);
  EXPECT_FALSE(game.SaveData(0).succeeded);

  // Loading closes the held dialog without resuming the list behind it, so 问过 is not marked, and
  // the loop waits again in the saved round.
  EXPECT_TRUE(game.LoadData(0).succeeded);
  EXPECT_EQ(dialogs.OpenCount(), 0);
  EXPECT_TRUE(view.IsWaiting());
  EXPECT_EQ(Runtime().CurrentRound, 1);
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(RunLoopTest, ALoadFromInsideTheRunEndsTheTaskThatAskedForIt) {
  // This load ends the very task that runs it: the hero takes three steps to cell 3, and neither
  // the mark after 读档 nor a fourth step may follow.
  const auto load = [this](CommandContext, CommandArgs) { return Task<bool>(game.LoadData(0).succeeded); };
  CommandManager::Instance().Register({{"读档", load}});
  OnPass(3, "回溯", {{"读档", {}}, Marks("读档之后")});
  StartRun();
  StartLoop();
  game.SaveData(0);
  PlayLap();
  EXPECT_EQ(Runtime().CurrentRound, 1);
  EXPECT_TRUE(game.CanSave());
  EXPECT_EQ(view.Count("MovePlayer"), 3);
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(RunLoopTest, AFailedSaveOrLoadIsReportedAndTheRunGoesOn) {
  const auto disk = std::make_shared<MemorySaveBackend>();
  SaveStore::Install(disk);
  StartRun();
  StartLoop();
  const ExpectLoggedError expected{"Loading failed: GameRuntimeData0 lacks CurrentXun", "Saving failed: No space left"};
  EXPECT_FALSE(game.LoadData(0).succeeded);
  // This slot has a round but no CurrentXun. The refused load must not leave 3 behind as the
  // current round, which the final count confirms.
  disk->Write(SaveStore::kDefaultFile, {{"GameRuntimeData0", R"({"CurrentRound": 3})"}});
  EXPECT_FALSE(game.LoadData(0).succeeded);
  disk->failWrites = true;
  EXPECT_FALSE(game.SaveData(0).succeeded);

  PlayLap();
  EXPECT_EQ(Runtime().CurrentRound, kRingLength + 1);
}

TEST_F(RunLoopTest, LeavingOrAnsweringLoadEndsTheLoopWhereItWaits) {
  StartRun();
  StartLoop();
  game.Reset();
  EXPECT_FALSE(view.IsWaiting());

  StartLoop(false);
  view.Answer(PlayerOperation::Load);
  EXPECT_FALSE(game.IsRunning());
  EXPECT_FALSE(view.Saw("Disable") || view.Saw("MovePlayer"));
}

TEST_F(RunLoopTest, FaultyContentEndsOnlyItsOwnList) {
  // The failure ends this list before 错后, yet the trigger still counts as executed and, with
  // Repeat off, is not tried in later rounds.
  On(TriggerEventType::RoundStart, {Fails(), Marks("错后")}).Repeat = false;
  On(TriggerEventType::RoundStart, {Marks("条件有错")}).Condition = {{"当前回合", {}}};
  tables.Add(cfg::TriggerEvent{.Id = 99, .Type = TriggerEventType::GameStart});
  OnPass(1, "坏事", {Fails()});
  LocationAt(1).PassEventPool.push_back("无此事");
  OnPass(1, "好事", {Marks("好事")});
  Bandit().MoveLogic = {1, "1", "1"};
  Bandit().LvUpFunction = {"WithStep", "5"};
  StartRun();
  AddEnemy(6);

  const ExpectLoggedError expected{"has neither an event nor a story", "Command 记() failed",
                                   "The run goes on after an error", "存在不匹配事件:坏事,无此事,好事"};
  StartLoop();
  PlayLap();
  EXPECT_THAT(marks, ElementsAre("好事"));
  EXPECT_THAT(Runtime().ExecutedTriggerEvents, ElementsAre(1));
  EXPECT_EQ(hero->MoveSteps, kRingLength);
  // One failure comes from the round trigger and one from 坏事 at cell 1.
  EXPECT_EQ(log.Count("Command 记() failed"), 2);
  EXPECT_TRUE(log.Contains("存在不匹配事件:坏事,无此事,好事"));
}

class ScrollModeTest : public RunTest {
 protected:
  void SetOut() {
    view.isScrolling = true;
    StartRun();
    game.StartGameLoopInScrollMapMode(true);
  }

  // The wait after each event gives the loop time to handle that step before the next is sent.
  static void Walk(int steps) {
    for (int step = 0; step < steps; ++step) {
      GameEventManager::Instance().Send(GameEventID::OnPlayerMoveToNextGrid, Runtime().Zhujue());
      Finish(Delay(1.0));
    }
  }
};

TEST_F(ScrollModeTest, EachLapIsSettledOnceByTheLoop) {
  SetOut();
  Walk(kRingLength - 1);
  EXPECT_EQ(Runtime().CurrentXun, 1);
  Walk(1);
  EXPECT_EQ(Runtime().CurrentXun, 2);
  Walk(kRingLength);
  EXPECT_EQ(Runtime().CurrentXun, 3);
  EXPECT_EQ(Runtime().CurrentRound, 0);
  EXPECT_FALSE(view.Saw("MovePlayer"));
}

TEST_F(ScrollModeTest, ALapThatTheInitialLocationSettlesIsNotSettledAgainEvenAfterALoad) {
  // Two laps from cell 2 pass cell 0 twice, so the period goes from 1 to 3; if the loop settled
  // those laps as well, it would reach 5.
  OnPass(0, "回乡", {{"结算", {}}});
  OnPass(2, "拦路", {{"问", {}}});
  SetOut();
  dialogs.hold = true;
  Walk(2);
  EXPECT_FALSE(game.CanSave());
  dialogs.hold = false;
  dialogs.Press();
  ASSERT_TRUE(game.SaveData(0).succeeded);
  ASSERT_TRUE(game.LoadData(0).succeeded);

  Walk(2 * kRingLength);
  EXPECT_EQ(Runtime().CurrentXun, 3);
  EXPECT_FALSE(view.Saw("WaitingForPlayerOperation"));
}

TEST_F(ScrollModeTest, ABattleIsFoughtBetweenFadesAndYieldsItsRealResult) {
  windows.winner = ScriptedWindows::Side::Enemy;
  SetOut();
  view.calls.clear();
  EXPECT_EQ(Finish(game.BattleWithMapPlayer(AddEnemy(0), Bandit().MapNpcBattleType)).Result, BattleResult::Player2Wins);
  EXPECT_THAT(view.calls, ElementsAre("FadeOut", "FadeIn", "RefreshPlayerInfo 陆青禾"));
  EXPECT_EQ(windows.Count(ScriptedWindows::Kind::Preparation), 0);
}

}  // namespace
}  // namespace kalvor
