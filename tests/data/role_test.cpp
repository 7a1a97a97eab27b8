/*
 * Checks how a role's numbers come about: attributes from levels and triggers, maxima from talents
 * and equipped skills, and what a copy or a spawned role takes over. Tests that need special table
 * rows write them before StartRun, since the roles are built from those rows. Most then change the
 * hero through its methods and read the derived values back.
 */
#include <gmock/gmock.h>

#include "data/experience.hpp"
#include "data/hooks.hpp"
#include "support/small_run.hpp"

namespace kalvor {
namespace {

using enum RoleProperty;
using testing::ElementsAre;
using RoleTest = SmallRunTest;

// Negative growth gains nothing, and zero growth still gives one point a level. Beyond fourteen
// level-ups the line is straight: with growth 2 the gain rises from 40 to 76 in six levels, which
// is 6 a level.
TEST(GrowthCurve, BendsUpToFourteenLevelUpsAndThenGoesStraight) {
  const std::tuple<float, int, int> cases[] = {{3, 0, 0},   {-0.5f, 5, 0}, {0, 2, 2},  {2, 4, 9},
                                               {2, 13, 34}, {2, 14, 40},   {2, 20, 76}};
  for (const auto [growth, levelUps, gain] : cases) EXPECT_EQ(MapPlayer::GetAttributeRatio(growth, levelUps), gain);
}

TEST_F(RoleTest, TheCapBindsTheBaseAttributeButNotTheFinalOne) {
  tables.Role(kHero).MaxBili = 100;
  StartRun();
  hero->AddTriggerMap({"身法成长加成", "1.75"});
  hero->SetLevelAttribute(3);
  EXPECT_EQ(hero->GetBaseAttribute(Shenfa), 10 + 2 + 3);

  // The 500 points are cut at the cap of 100. The percentage is applied afterwards to the final
  // value, which may therefore pass the cap.
  hero->AdjustAttribute(Bili, 500);
  hero->AddTriggerMap({"臂力百分比加成", "5"});
  EXPECT_EQ(hero->GetBaseAttribute(Bili), 100);
  EXPECT_EQ(hero->GetFinalAttribute(Bili), 104);  // 1.05f is a little less than 1.05.
  EXPECT_EQ(hero->GetTopTowAttribute(), std::pair(Bili, Shenfa));
}

TEST_F(RoleTest, TriggersAndTalentsRaiseTheMaximaAndCombatNumbers) {
  for (const char* talent : {"九阳之体", "自恋", "天生铁壁"}) tables.Talent(talent);
  StartRun();
  Equip(*hero, "直拳");
  Equip(*hero, "直拳");
  for (const Trigger& trigger : {Trigger{"金属性格提高生命百分比", "25"},
                                 {"有属性格提高生命百分比", "25"},
                                 {"金属性格提高内力百分比", "25"},
                                 {"最大内力值降低", "10"},
                                 {"防御", "3"},
                                 {"防御百分比", "50"},
                                 {"闪避", "2"}}) {
    hero->AddTriggerMap(trigger);
  }
  // A fresh hero has 150 health and 110 inner force. Two triggers of 25 count once for each of the
  // two equipped skills, so health gains 100 percent. For inner force the flat 10 comes off before
  // the percentage: (110 - 10) * 1.5 = 150.
  EXPECT_EQ(hero->MaxHealth(), 300);
  EXPECT_EQ(hero->MaxMp(), 150);
  EXPECT_EQ(hero->GetDefence(), 14);
  EXPECT_EQ(hero->GetDogde(), 7);

  Runtime().LifeCost = 5;
  for (const char* talent : {"九阳之体", "自恋", "天生铁壁"}) hero->AddTalent(talent);
  EXPECT_EQ(hero->MaxHealth(), 770);
  EXPECT_EQ(hero->GetDefence(), 19);
  // The reductions now exceed the whole maximum, which stops at 1 and does not reach zero or
  // below.
  hero->AddTriggerMap({"最大内力值降低", "999"});
  EXPECT_EQ(hero->MaxMp(), 1);
}

TEST_F(RoleTest, HealthFallsWithItsMaximum) {
  StartRun();
  // Losing 根骨 lowers the maximum below the health the hero has, and the surplus must go with it.
  hero->AdjustAttribute(RoleProperty::Gengu, -2);
  EXPECT_EQ(hero->Health, hero->MaxHealth());
}

// AddTalent rebuilds the role. The hero at 75 of 150 keeps half and gets 100 of 200, while another
// role is healed to 200. Inner force is refilled for both.
TEST_F(RoleTest, ARebuildKeepsTheHerosShareOfHealthAndHealsOthers) {
  tables.Talent("铁骨").Talenttriggers = {{"最大生命值加成", "50"}};
  StartRun();
  const MapPlayerPtr enemy = AddEnemy(1);
  for (const MapPlayerPtr& role : {hero, enemy}) {
    role->Health = 75;
    role->Mp = 0;
    role->AddTalent("铁骨");
    EXPECT_EQ(role->Mp, 110);
  }
  EXPECT_EQ(hero->Health, 100);
  EXPECT_EQ(enemy->Health, 200);

  hero->LevelUp();
  EXPECT_EQ(hero->Health, 100);
}

// The sources are added in the reverse of the expected order, so the result shows that the order
// comes from the kind of source and not from the time of adding.
TEST_F(RoleTest, GathersTriggersInOrderAndAListOutlivesChanges) {
  tables.Row<cfg::Item>("护符").Equiptriggers = {{"运", "item"}};
  // The part before the first # is the trigger's name, and the rest becomes its value with commas,
  // here "skill,2".
  tables.Skill("吉星").EffectTrigger = {{"角色词条", "运#skill#2"}};
  tables.Xinfa(kBasicXinfa).UnlockEffects = {{{}, "运", 1.5f}};
  tables.Talent("福星").Talenttriggers = {{"运", "talent"}};
  tables.Row<cfg::God>("财神").Triggers = {{"运", "god"}};
  tables.Row<cfg::MapBuff>("酒意").Talenttriggers = {{"运", "buff"}};
  StartRun();
  hero->AddTriggerMap({"运", "given"});
  const TriggerList given = hero->PersistentTriggersMap.Get("运");
  hero->AddMapBuff("酒意", 1);
  hero->AddGod("财神", 1);
  hero->AddTalent("福星");
  Equip(*hero, "吉星")->Triggers.Add({"运", "affix"});
  hero->EquipmentKeys = {"护符"};
  // The affix and the item were written straight into the fields, past the role's own methods, so
  // the triggers have to be gathered again by hand.
  hero->InitTriggers();

  const TriggerList all = hero->GetTriggers("运");
  // Both lists were taken before these changes. They must keep their contents, or code that walks
  // a list while a trigger alters the role would break.
  hero->AddTriggerMap({"运", "later"});
  hero->RemoveTalent("福星");
  std::vector<std::string> values;
  for (const Trigger& trigger : all) values.push_back(trigger.Value);
  EXPECT_THAT(values, ElementsAre("item", "skill,2", "affix", "1.5", "talent", "god", "buff", "given"));
  EXPECT_EQ(given.size(), 1u);
  EXPECT_FALSE(hero->HasTalent("福星"));
}

// The bag counts kinds, not cards. Five darts are cut to their MaxCount of 2, and the salve fills
// the second place. The next salve is refused although 1 is below its limit of 3, so removing one
// takes the whole kind away.
TEST_F(RoleTest, AFullCardBagRefusesEvenTheKindsItHolds) {
  tables.Role(kHero).InitCardTypeCount = 2;
  StartRun();
  const cfg::Card salve{.Key = "金创药", .MaxCount = 3}, dart{.Key = "飞镖", .MaxCount = 2};
  hero->AddCard(dart, 5);
  hero->AddCard(salve, 1);
  hero->AddCard(salve, 1);
  EXPECT_THAT(hero->CardList.Values(), ElementsAre(2, 1));
  hero->RemoveCard(salve);
  EXPECT_THAT(hero->CardList.Keys(), ElementsAre("飞镖"));
}

TEST_F(RoleTest, ExperienceAndLevelFormulas) {
  StartRun();
  EXPECT_EQ(Helpers::GetExperienceToNextLevel(9, *hero), 1060);
  // At the level cap the experience needed is kMaxInt, so no gain can reach it. The trigger then
  // opens level 15, but 16 is closed again.
  EXPECT_EQ(Helpers::GetExperienceToNextLevel(10, *hero), kMaxInt);
  hero->AddTriggerMap({"等级上限", "10"});
  hero->AddTriggerMap({"升级所需经验降低", "80"});
  EXPECT_EQ(Helpers::GetExperienceToNextLevel(15, *hero), 1310);
  EXPECT_EQ(Helpers::GetExperienceToNextLevel(16, *hero), kMaxInt);
  EXPECT_EQ(Helpers::CalculateTotalExp(4), 350);
  EXPECT_EQ(Helpers::CalculateCurrentLevel(349), 2);

  // Only the field changes here, without the other effects of a level-up. The formulas read the
  // level from it.
  hero->Level = 3;
  const std::vector<std::string> args{"1.5", "2", "2"};
  EXPECT_EQ(hero->GetFormulaValue("等级乘数加基础", args), "7");
  EXPECT_EQ(hero->GetFormulaValue("等级指数加基础", args), "19");
  EXPECT_EQ(hero->GetFormulaValue("等级幂加基础", args), "17");
}

TEST_F(RoleTest, ACopyRunsNoTalentCommandsAndAMirrorSharesNothing) {
  tables.Talent("横财");
  tables.Role(kEnemy).InitTalents = {"横财"};
  int gains = 0;
  // The hook stands in for running a talent's commands and counts the calls. It is set before the
  // enemy is made, because 横财 comes with the role.
  DataHooks::Instance().PostProcessTalent = [&](MapPlayerPtr, const cfg::Talent&) { ++gains; };
  StartRun();
  const MapPlayerPtr enemy = AddEnemy(1);
  const SkillInstancePtr punch = enemy->AddSkill("直拳", 1);
  punch->Triggers.Add({"暴击", "1"});
  enemy->Health = 1;

  const MapPlayerPtr copy = MapPlayerFactory::CopyMapPlayer(*enemy);
  const MapPlayerPtr mirror = MapPlayerFactory::CreateMirrorPlayer(*enemy);
  // The one call came from AddEnemy. The copy has the talent without running it again, starts at
  // full health though the original has 1, and holds the very same skill object.
  EXPECT_EQ(gains, 1);
  EXPECT_THAT(copy->TalentsKeys, ElementsAre("横财"));
  EXPECT_EQ(copy->Health, 150);
  EXPECT_THAT(copy->Skills, ElementsAre(punch));

  // The mirror has a skill of its own, so its second trigger must not show on the original. Its 心法
  // likewise names the mirror as owner.
  mirror->Skills.at(0)->Triggers.Add({"暴击", "1"});
  EXPECT_EQ(mirror->Skills[0]->GetTriggerCount(), 2);
  EXPECT_EQ(punch->GetTriggerCount(), 1);
  EXPECT_EQ(mirror->EquippedXinfa->Owner.lock(), mirror);
  EXPECT_EQ(enemy->EquippedXinfa->Owner.lock(), enemy);
}

TEST_F(RoleTest, SpawnedRolesTakeTheirLevelFromTheCellOrTheHero) {
  tables.Role(kEnemy).Name = "黑风寨喽啰";
  tables.Row<cfg::MapEnemy>(kEnemy).LvUpFunction = {"WithMoveRound", "2##1.5"};
  tables.Row<cfg::MapEnemy>(kPasserBy).LvUpFunction = {"WithStep", "3##2"};
  StartRun();
  // The cell needs its triggers before the role appears there. Two of them lift the requested
  // level 3 to 5, and a single message reports the sum.
  CellAt(1).AddTrigger({"风水", 1, {{"等级提升", ""}, {"等级提升", ""}}});
  EXPECT_EQ(AddEnemy(1, kEnemy, 3)->Level, 5);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("黑风寨喽啰生成时等级提升2级"));

  hero->SetLevelAttribute(4);
  const MapPlayerPtr monster = MapPlayerFactory::CreateMonsterPlayer(kEnemy, {}, kEnemy);
  EXPECT_EQ(monster->PlayerName, "黑风寨喽啰");
  // The third argument picks the row with the growth rule, which adds to a base for each hero
  // level above the first. At level 4, "2##1.5" gives 2 + 3 * 1.5 = 6.5, cut to 6, and "3##2"
  // gives 3 + 3 * 2 = 9.
  EXPECT_EQ(monster->MoveRounds, 6);
  EXPECT_EQ(monster->GetBaseAttribute(Bili), 13);
  EXPECT_EQ(MapPlayerFactory::CreateMonsterPlayer(kEnemy, {}, kPasserBy)->MoveSteps, 9);
}

}  // namespace
}  // namespace kalvor
