/*
 * Covers what changes a character during a run: money, experience, health, enemy movement and the
 * merging of skill copies. The economy tests call one function at a time and read the hero
 * afterwards. The merging tests call AutoLevelUpSkills repeatedly, since one call merges at most
 * one group and its result tells whether it did.
 */
#include "rules/map_player_logic.hpp"

#include "data/experience.hpp"
#include "engine/core/numbers.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

using namespace MapPlayerLogic;
using Economy = RulesTest;

TEST_F(Economy, ScalesGainsByPeriodAndLocationButNotLosses) {
  StartRun();
  hero->SetMoney(0);
  Runtime().AddXunTrigger({"金钱收益百分比", "20"});
  CellAt(0).AddTrigger({.Triggers = {{"金钱收益百分比", "30"}, {"经验收益百分比", "100"}}});

  // 20 percent from the period and 30 from the hero's cell turn 10 into 15. The loss that follows
  // is taken as it is, leaving 5, and money stops at 0.
  ChangeMoney(hero, 10);
  EXPECT_EQ(hero->Money(), 15);
  ChangeMoney(hero, -10);
  EXPECT_EQ(hero->Money(), 5);
  ChangeMoney(hero, -500);
  EXPECT_EQ(hero->Money(), 0);
  ChangeExp(hero, 3);
  EXPECT_EQ(hero->Exp, 6);
}

TEST_F(Economy, OneGainBringsSeveralLevelsUpToTheCap) {
  StartRun();
  int threeLevels = 0;
  for (int level = 1; level <= 3; ++level) threeLevels += Helpers::GetExperienceToNextLevel(level, *hero);
  ChangeExp(hero, threeLevels + 1);
  EXPECT_EQ(hero->Level, 4);
  EXPECT_EQ(hero->Exp, 1);
  EXPECT_EQ(log.Count("恭喜玩家"), 3);

  // One point is left over from before, so adding the largest int to it must not wrap round; the
  // level then stops at the cap.
  ChangeExp(hero, kMaxInt);
  const int cap = hero->Level;
  ChangeExp(hero, kMaxInt);
  EXPECT_EQ(hero->Level, cap);
}

TEST_F(Economy, HealthStaysBetweenZeroAndTheMaximum) {
  StartRun();
  ChangeHealth(hero, -9999);
  EXPECT_EQ(hero->Health, 0);
  ChangeHealth(hero, 9999);
  EXPECT_EQ(hero->Health, 150);
  ChangeMaxHealth(hero, -20);
  EXPECT_EQ(hero->MaxHealth(), 130);
  EXPECT_EQ(hero->Health, 130);
}

TEST_F(Economy, EnemiesMoveAtTheirFrequencyAndBySpeed) {
  tables.Role(kEnemy).BaseShenfa = 60;
  tables.Row<cfg::MapEnemy>(kEnemy).MoveLogic = {2, "身法", "身法"};
  StartRun();
  const MapPlayerPtr enemy = AddEnemy(3);

  EngineRandom::Generator().Force({0.0, 0.999});
  EXPECT_EQ(Move(enemy, 4), 3);
  // With a frequency of 2 the enemy rests on odd periods. The rest must not use up a random
  // number, as the 0.999 is meant for the next move, where it gives the top step.
  EXPECT_EQ(Move(enemy, 5), 0);
  EXPECT_EQ(Move(enemy, 6), 6);
  EXPECT_EQ(Move(AddEnemy(4, kPasserBy), 6), 0);

  const MapPlayerPtr swift = AddEnemy(5);
  swift->AddTriggerForTest(Trigger("身法加成", "20000000"));
  EXPECT_EQ(Move(swift, 6), 100);
}

using Merging = RulesTest;

TEST_F(Merging, ThreeOneStarCopiesBecomeOneAndTheFourthStays) {
  StartRun();
  Give("铁剑", 1, 2);
  Equip(*hero, "铁剑");
  Give("直拳", 1, 4);

  // The worn sword counts as the third copy, so the merge has to put its result back into the
  // weapon slot.
  EXPECT_TRUE(Finish(AutoLevelUpSkills(hero)));
  EXPECT_EQ(dialogs.Last().text, "自动升级技能:铁剑到2级");
  ASSERT_NE(hero->Weapon, nullptr) << "the stronger sword is worn where the copy was";
  EXPECT_EQ(hero->Weapon->Star, 2);
  EXPECT_TRUE(hero->HasTrigger("增加攻击"));
  EXPECT_TRUE(Finish(AutoLevelUpSkills(hero)));
  EXPECT_FALSE(Finish(AutoLevelUpSkills(hero)));
  EXPECT_THAT(Named(hero->GetAllSkills()), ElementsAre("直拳1", "直拳2", "铁剑2"));
}

TEST_F(Merging, ASpecialCopyMakesTheResultSpecial) {
  tables.Skill("Special_直拳", 1);
  tables.Skill("Special_直拳", 2);
  StartRun();
  Give("直拳", 1, 2);
  Give("Special_直拳", 1, 1);
  Finish(AutoLevelUpSkills(hero));
  EXPECT_THAT(Named(hero->Skills), ElementsAre("Special_直拳2"));
}

TEST_F(Merging, TheThirdStarCostsThreeCopiesAndOffersTheVariantsThatExist) {
  tables.Skill("直拳2", 3);
  StartRun();
  Give("铁剑", 2, 3);  // has no variant
  Give("直拳", 2, 4);

  EXPECT_TRUE(Finish(AutoLevelUpSkills(hero)));
  EXPECT_EQ(windows.Last().cards.size(), 1u);
  EXPECT_FALSE(Finish(AutoLevelUpSkills(hero)));
  // The last entry is the skill named 直拳2 at star 3, and the one before it is the unused fourth 直拳
  // at star 2. The swords stay because no variant exists for them.
  EXPECT_THAT(Named(hero->Skills), ElementsAre("铁剑2", "铁剑2", "铁剑2", "直拳2", "直拳23"));
}

TEST_F(Merging, RunsOneAtATimeAndAgainAfterACancelledOne) {
  StartRun();
  Give("直拳", 1, 3);
  dialogs.hold = true;
  auto first = AutoLevelUpSkills(hero);
  EXPECT_FALSE(Finish(AutoLevelUpSkills(hero)));

  dialogs.CloseAll();
  // No copy is used up before the dialog has been answered, so a cancelled merge loses nothing and
  // the next call can start over.
  EXPECT_EQ(hero->Skills.size(), 3u);
  dialogs.hold = false;
  EXPECT_TRUE(Finish(AutoLevelUpSkills(hero)));
  EXPECT_THAT(Named(hero->Skills), ElementsAre("直拳2"));
}

}  // namespace
}  // namespace kalvor
