/*
 * Checks what a run keeps besides its map and roles: players, counters, tasks, dice and open
 * dialogs. The counters and skill uses written through the run are read back by the tasks as text
 * parameters, so both sides must agree on the keys.
 */
#include <gmock/gmock.h>

#include "support/small_run.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using RunRecordTest = SmallRunTest;

TEST_F(RunRecordTest, TheFirstUseStartsARunOfTheDefaultHero) {
  // StartRun is left out on purpose, so the tables have to be installed here before Instance
  // creates the run.
  tables.Install();
  const GameRuntimeData& run = GameRuntimeData::Instance();
  EXPECT_EQ(run.CurrentRound, 0);
  EXPECT_EQ(run.LifeCount, 3);
  EXPECT_EQ(run.Zhujue()->CurrentLocationInstance()->LocationType(), LocationType::InitialLocation);
  EXPECT_FALSE(run.Zhujue()->IsClockwise);
  EXPECT_EQ(run.Zhujue()->Health, 150);
}

TEST_F(RunRecordTest, RemovesOnlyTheVeryRoleItIsGiven) {
  GameRuntimeData& run = StartRun();
  const MapPlayerPtr gone = AddEnemy(1);
  EXPECT_TRUE(run.RemovePlayer(gone));
  const MapPlayerPtr heir = AddEnemy(2);
  // The freed id is given out again, so the removed role and its heir share it. Removal has to
  // compare the objects, or the old pointer would remove the heir.
  ASSERT_EQ(heir->Id, gone->Id);

  for (const MapPlayerPtr& role : {gone, hero, MapPlayerFactory::CopyMapPlayer(*heir)}) {
    EXPECT_FALSE(run.RemovePlayer(role));
  }
  EXPECT_THAT(run.GetPlayers(), ElementsAre(hero, heir));
}

TEST_F(RunRecordTest, CountersShareOneTableAndTasksReadIt) {
  GameRuntimeData& run = StartRun();
  run.SetKeyValue("难度", "4");
  run.AddCounter("诅咒", 5);
  EXPECT_EQ(run.AddCounter("诅咒", -2), 3);
  run.AddRoundCounter("诅咒", 1);
  run.AddSkillUseCount("直拳");
  // The round counter has the same name as the lasting one but is stored apart from it, so
  // clearing the round leaves the curse at 3.
  run.RemoveAllRoundCounter();
  EXPECT_THAT(run.KeyValues.Keys(), ElementsAre("难度", "GameCounter_诅咒", "UseSkillCounter_直拳"));

  Equip(*hero, "直拳", 2);
  hero->AddSkill("铁剑", 2);
  hero->AddSkill("铁剑", 1);
  EXPECT_EQ(TaskInstance::GetParam("keyValue:难度"), "4");
  EXPECT_EQ(TaskInstance::GetParam("skillCnt:直拳"), "1");
  // The equipped 直拳 and the spare 铁剑 have two stars, and the other 铁剑 has one. Skills count
  // whether equipped or not.
  EXPECT_EQ(TaskInstance::GetParam("skillStarCnt:2"), "2");
}

TEST_F(RunRecordTest, ATasksProgressStopsAtItsGoalAndTellsWhenAllAreReached) {
  StartRun();
  struct Case {
    std::string desc;
    std::vector<std::string> keys;
    std::string shown;
    bool accomplished;
  };
  // The number behind the slash is the goal: five uses against 3 show as 3/3. Without a goal the
  // plain count is shown and the task is not accomplished. In "{0}/{1}" the second place has no
  // key and stays as it is, so it sets no goal.
  const Case cases[] = {
      {"战斗 {0}/3", {"skillCnt:剑"}, "战斗 2/3", false},
      {"战斗 {0}/3", {"skillCnt:直拳"}, "战斗 3/3", true},
      {"{0}/3，{1}/12", {"skillCnt:直拳", "skillCnt:剑"}, "3/3，2/12", false},
      {"已用{0}次", {"skillCnt:直拳"}, "已用5次", false},
      {"{0}/{1}", {"skillCnt:直拳"}, "5/{1}", false},
      {"没有数字", {}, "没有数字", false},
  };
  for (int use = 0; use < 5; ++use) Runtime().AddSkillUseCount("直拳");
  for (int use = 0; use < 2; ++use) Runtime().AddSkillUseCount("剑");
  for (const Case& c : cases) {
    const TaskInstance task{.TaskId = "任务", .TaskName = "任务", .TaskDesc = c.desc, .TaskDescKeys = c.keys};
    EXPECT_EQ(task.Describe(), c.shown) << c.desc;
    EXPECT_EQ(task.IsAccomplished(), c.accomplished) << c.desc;
  }
}

TEST_F(RunRecordTest, TheDiceUseEachAdjustmentOnce) {
  GameRuntimeData& run = StartRun();
  run.Dice.SetNextDicePoint(40);
  run.Dice.AddDicePoint(-10);
  // The set value wins over the -10 and lies beyond what three dice can show. The next roll must
  // be back within 3 * 6 = 18.
  EXPECT_EQ(run.Dice.Roll(3), 40);
  EXPECT_LE(run.Dice.Roll(3), 18);
  run.SetRoundCounter("本回合骰子点数x2", 1);
  EXPECT_THAT(run.Dice.RollMove(), ElementsAre(1, 1));
}

TEST_F(RunRecordTest, ClosingTheDialogsEndsWhatWaitsOnThem) {
  // Held dialogs stay open, so both tasks wait. The pressed one ends with an answer, the other is
  // cancelled and has none.
  dialogs.hold = true;
  Task<bool> answered = UITools::ShowConfirmAsync("住店吗？");
  Task<bool> abandoned = UITools::ShowConfirmAsync("再住一晚吗？");
  dialogs.Press("取消");
  UITools::CloseAllDialogs();
  EXPECT_FALSE(answered.Result());
  EXPECT_TRUE(abandoned.IsCancelled());
}

}  // namespace
}  // namespace kalvor
