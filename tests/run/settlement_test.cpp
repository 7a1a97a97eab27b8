/*
 * Checks what the settlement of a period changes, mostly by calling SettleXun directly without the
 * run loop. Each test fills the tables with the rows it needs before StartRun, sets up the hero
 * and the board, settles one or more times, and compares dialogs and state after each settlement.
 * Several results depend on the order inside a settlement, above all on whether a step sees the
 * period number before or after it advances.
 */
#include <set>

#include "data/global_save_data.hpp"
#include "run/run_fixture.hpp"

namespace kalvor {
namespace {

class SettlementTest : public RunTest {
 protected:
  // The first task, then every skill but the strong fists it is measured by, with its star.
  std::string SettleAndTellThePuppy() {
    // Settles once and puts the state into one string, such as "小狗跟随2 小狗跟随★2". With no task left,
    // the string begins with a space.
    Finish(game.SettleXun());
    std::string state = Runtime().Tasks.empty() ? "" : Runtime().Tasks[0]->TaskId;
    for (const SkillInstancePtr& skill : hero->GetAllSkills()) {
      if (skill->Key != "直拳") state += Format(" {0}★{1}", skill->Key, skill->Star);
    }
    return state;
  }
};

TEST_F(SettlementTest, EndsWhatLastsOnePeriod) {
  tables.Row<cfg::God>("财神");
  tables.Talent("存款达人");
  // The number advances within the settlement: triggers before it still see 1, those after it see
  // 2.
  On(TriggerEventType::BeforeXunSettle, {Marks("前")}).Condition = {{"当前旬", {"=", "1"}}};
  On(TriggerEventType::AfterXunSettle, {Marks("后")}).Condition = {{"当前旬", {"=", "2"}}};
  GameRuntimeData& run = StartRun();
  const MapPlayerPtr bandit = AddEnemy(1);
  const MapPlayerPtr pedlar = AddEnemy(2, kPasserBy);
  CellAt(3).God = LocationGod{"财神"};
  // One settlement takes a turn off each trigger and removes those with none left: 0 and 1 go, and
  // 3 stays as 2.
  CellAt(4).TriggersMap = {{"零", 0}, {"一", 1}, {"三", 3}};
  CellAt(5).LocationId = 2;
  run.AddXunTrigger({"经验收益百分比", "50"});
  hero->AddTalent("存款达人");
  hero->SetMoney(105);
  // A settlement gives back 10 health: 15 short becomes 5 short, and the next one stops at the
  // maximum.
  hero->Health = hero->MaxHealth() - 15;

  Finish(game.SettleXun());
  EXPECT_THAT(marks, ElementsAre("前", "后"));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("玩家陆青禾获得了31金钱"));
  EXPECT_EQ(hero->Health, hero->MaxHealth() - 5);
  EXPECT_TRUE(view.Saw("RemoveGod 财神 True"));
  EXPECT_FALSE(CellAt(3).God || run.HasXunTrigger("经验收益百分比"));
  ASSERT_EQ(CellAt(4).TriggersMap.size(), 1u);
  EXPECT_EQ(CellAt(4).TriggersMap[0].StayTurn, 2);
  EXPECT_EQ(CellAt(5).LocationId, CellAt(5).OriginLocationId);

  Finish(game.SettleXun());
  EXPECT_TRUE(dialogs.Saw(pedlar->PlayerName + "已经离开了"));
  EXPECT_THAT(run.GetPlayers(), ElementsAre(hero, bandit));
  EXPECT_EQ(hero->Health, hero->MaxHealth());
}

TEST_F(SettlementTest, DrawsUnlessTheHandIsFullAndTheRollTrimsItToTheLastFour) {
  for (const char* card : {"甲", "乙", "丙"}) tables.Row<cfg::MapCard>(card);
  tables.Talent("手牌专家");
  StartRun();
  hero->AddTalent("手牌专家");
  Deal({"丙", "丙", "丙", "丙"});
  // Swapping turns the four dealt cards into the deck, so the hand can then be dealt separately.
  std::swap(hero->HandCards, hero->Deck);
  Deal({"甲", "乙", "甲", "乙", "甲"});

  Finish(game.SettleXun());
  Finish(game.SettleXun());
  // The first settlement draws three cards onto the five, and the second finds the hand full at
  // eight. Discarding then drops the four oldest, leaving 甲 and three 丙, so a second discard has
  // nothing to announce.
  EXPECT_EQ(hero->HandCards.size(), 8u);
  Finish(game.ProcessDiscardCard(hero));
  Finish(game.ProcessDiscardCard(hero));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("玩家陆青禾手牌已满，无法抽牌", "玩家陆青禾弃掉了甲,乙,甲,乙"));
}

TEST_F(SettlementTest, GrantsEachAchievementOnce) {
  tables.Add(cfg::Achievement{.Key = "二旬",
                              .Type = AchievementType::Xun,
                              .Condition = {{"当前旬", {">=", "2"}}},
                              .Unlock = {AchievementUnlockType::GainExtraInheritPoint, "10"},
                              .HintInfo = "撑过了两旬"});
  tables.Add(cfg::Achievement{.Key = "一战", .Type = AchievementType::Battle});
  StartRun();
  Finish(game.SettleXun());
  // Achievements are checked before the period number advances, so the first settlement still sees
  // 1. The second sees 2 and grants 二旬; the third meets the condition too but must not grant it
  // again.
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  Finish(game.SettleXun());
  Finish(game.SettleXun());
  EXPECT_THAT(dialogs.Texts(), ElementsAre("撑过了两旬"));
  EXPECT_THAT(GlobalSaveData::Instance().UnlockedAchievements, ElementsAre("二旬"));
  EXPECT_EQ(GlobalSaveData::Instance().GetExtraInheritPoints(), 10);
}

TEST_F(SettlementTest, ThePuppyGrowsOneStageAtATime) {
  for (int star : {1, 2}) tables.Skill("小狗跟随", star);
  for (int star : {3, 4}) {
    for (const char* key : {"小狗跟随1", "小狗跟随2"}) tables.Skill(key, star).OriginSkill = "小狗跟随";
  }
  tables.Add(cfg::RoleTrigger{.Key = "防御", .ParamLength = 1, .RandomRange = {{"int", "[1,5]"}}});
  StartRun().AddTask(std::make_shared<TaskInstance>(TaskInstance{.TaskId = "小狗跟随"}));
  Equip(*hero, "小狗跟随");
  hero->AddSkill("直拳", 3);
  // The scripted choice of 1 leads to the branch 小狗跟随2 when the puppy reaches its third star.
  windows.Pick({1});

  EXPECT_EQ(SettleAndTellThePuppy(), "小狗跟随2 小狗跟随★2");
  EXPECT_EQ(SettleAndTellThePuppy(), "小狗跟随3 小狗跟随2★3");
  // This makes three strong fists, still too few for the last stage. The fourth, added below,
  // completes the task and brings the fourth star.
  for (int more = 0; more < 2; ++more) hero->AddSkill("直拳", 3);
  EXPECT_EQ(SettleAndTellThePuppy(), "小狗跟随3 小狗跟随2★3");
  hero->AddSkill("直拳", 3);
  EXPECT_EQ(SettleAndTellThePuppy(), " 小狗跟随2★4");
}

// A star card raised the puppy past its task's stage; a bought puppy of the first star lies in the bag beside it.
TEST_F(SettlementTest, APuppyRaisedByACardCatchesUpOnItsTasks) {
  tables.Skill("小狗跟随", 1);
  for (int star : {3, 4}) tables.Skill("小狗跟随1", star).OriginSkill = "小狗跟随";
  tables.Add(cfg::RoleTrigger{.Key = "防御", .ParamLength = 1, .RandomRange = {{"int", "[1,5]"}}});
  StartRun().AddTask(std::make_shared<TaskInstance>(TaskInstance{.TaskId = "小狗跟随"}));
  hero->AddSkill("小狗跟随", 1);
  Equip(*hero, "小狗跟随1", 3);
  for (int strong = 0; strong < 4; ++strong) hero->AddSkill("直拳", 3);

  // The first two settlements advance only the task, since the equipped puppy already has three
  // stars. The third raises it to four, as four strong fists are there from the start. The puppy
  // in the bag stays at one star throughout.
  EXPECT_EQ(SettleAndTellThePuppy(), "小狗跟随2 小狗跟随★1 小狗跟随1★3");
  EXPECT_EQ(SettleAndTellThePuppy(), "小狗跟随3 小狗跟随★1 小狗跟随1★3");
  EXPECT_EQ(SettleAndTellThePuppy(), " 小狗跟随★1 小狗跟随1★4");
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_FALSE(dialogs.Saw("逐渐成长了"));
}

TEST_F(SettlementTest, AtHighDifficultyAnEnemyTurnsElite) {
  AddEliteTalents();
  tables.Role(kPasserBy).RoleType = RoleType::Npc;
  tables.Role("山贼精英").RoleType = RoleType::EliteEnemy;
  tables.Add(cfg::MapEnemy{.Key = "山贼精英", .NeedBattle = true});
  // Each pair gives a difficulty and the number of distinct talents expected: at 3 the enemy stays
  // ordinary, at 4 it turns elite with two, at 5 with four.
  for (const auto& [difficulty, talents] : {std::pair{"3", 0u}, {"4", 2u}, {"5", 4u}}) {
    StartRun().SetKeyValue("难度", difficulty);
    AddEnemy(2, kPasserBy);
    AddEnemy(5, kEnemy, 7);
    Finish(game.SettleXun());

    // Looked up by cell, because the enemy standing there after the settlement may have another
    // key.
    const MapPlayer& enemy = *game.GetPlayerInLocation(&CellAt(5), false);
    EXPECT_EQ(enemy.Key, talents ? "山贼精英" : "山贼");
    EXPECT_EQ(enemy.Level, 7);
    EXPECT_EQ(std::set(enemy.TalentsKeys.begin(), enemy.TalentsKeys.end()).size(), talents);
    EXPECT_EQ(game.GetCanSpawnLocations().size(), kRingLength - 3u);
  }
  // Counted over all three runs: one evolution each at difficulties 4 and 5, and none for the
  // passer-by.
  EXPECT_EQ(dialogs.Count("进化为精英"), 2);
}

TEST_F(SettlementTest, AGatekeeperNeverTurnsElite) {
  AddEliteTalents();
  tables.Gatekeeper("关主");
  // At this difficulty an ordinary enemy would turn elite, so only being a gatekeeper spares this
  // one.
  StartRun().SetKeyValue("难度", "5");
  const MapPlayerPtr gatekeeper = AddEnemy(5, "关主");
  Finish(game.SettleXun());
  EXPECT_TRUE(Runtime().HasPlayer(gatekeeper));
  EXPECT_EQ(dialogs.Count("进化为精英"), 0);
}

}  // namespace
}  // namespace kalvor
