/*
 * Battles are played in an Arena built from short kit texts, and the effects of casts, repeats and
 * timed buffs are compared with expected text. A test casts one skill or runs a whole action, then
 * reads the life and buff changes, what the battle window was shown, or the log. Reading Changes
 * starts a new account, so a second reading holds just what happened since the first, while the
 * window's text keeps adding up.
 */
#include "battle/arena.hpp"
#include "engine/core/random.hpp"
#include "support/small_run.hpp"

namespace kalvor {
namespace {

using testing::HasSubstr;
using Kits = Arena::Kits;

TEST(Targets, TheLeaderHitsTheFrontEvenWhenItHasFallen) {
  Arena arena(Kits{"伤害:10 %count:2"}, Kits{"%hp:5", "", ""});
  arena.Cast(arena.Hero());
  EXPECT_EQ(arena.Changes(), "敌生命-5 敌1生命-10");
  // The front had 5 life, so the first hit of the last cast took 5 and not 10. This time that hit
  // is spent on the fallen front, and only the second one still takes 10.
  arena.Cast(arena.Hero());
  EXPECT_EQ(arena.Changes(), "敌1生命-10");
}

TEST(Targets, OthersDrawTheirsAndTheWindowIsToldTheSlot) {
  Arena arena(Kits{"", "伤害:10"}, Kits{"", "", ""});
  for (int cast = 0; cast < 30; ++cast) arena.Cast(*arena.players[1]);
  for (int slot = 0; slot < 3; ++slot) {
    const int aimed = arena.ui.Count(Format("at {0}>", slot));
    EXPECT_GT(aimed, 0);
    EXPECT_EQ(arena.enemys[slot]->CurHp, 1000 - 10 * aimed);
  }
}

TEST(Targets, AMultiHitSkillStaysWithOneOpponent) {
  Arena arena(Kits{"伤害:10 %target:enemyRandom %count:4"}, Kits{"", "", ""});
  arena.Cast(arena.Hero());
  // The four hits of 10 must add up in one entry; hits on two opponents would leave two entries.
  EXPECT_THAT(arena.Changes(), testing::MatchesRegex("敌[12]?生命-40"));
}

TEST(Targets, ATeamSkillLandsOnTheCastersSide) {
  Arena arena(Kits{""}, Kits{"%target:selfTeam +相邻招式命中附带状态:所有,印,1", "", "%hp:0"});
  arena.Cast(arena.Foe());
  EXPECT_EQ(arena.Changes(), "敌印+1 敌1印+1");
}

TEST(Targets, WithoutAnyOnlyTheAfterEffectsRun) {
  const AllowLoggedError unknownType{"未知的技能目标类型sideways"};
  for (const char* type : {"enemy", "enemyRandom", "sideways"}) {
    Arena arena(Format("伤害:10 释放获得状态:印,1 %target:{0}", type));
    arena.Begin().manager.EnemysInField = {};
    arena.Cast(arena.Hero());
    EXPECT_EQ(arena.Changes(), "我印+1");
    EXPECT_EQ(arena.ui.Count("at -1>"), 1);
    EXPECT_EQ(arena.log.Contains("未知的技能目标类型sideways"), std::string_view(type) == "sideways");
  }
}

// With draws of 0.5 a repeat happens while its chance is above 50%. For 80,25 the chances are 80,
// 55 and 30, so two repeats follow the first cast and make 3. For 2,90,15 they are 90, 75, 60 and
// 45, which makes 4. A chance that stays at 100 still ends after 100 repeats, hence 101.
TEST(Repeats, EachFamilyCastsItsShare) {
  struct Row {
    const char* kit;
    int firstSkill;
    int secondSkill;
    const char* shown = "";
  };
  // Every draw is 0.5.
  const Row rows[] = {
      {"多重释放不可重复:30 多重释放不可重复:30 @顺序多重释放概率单一:1,1", 2, 1,
       "我再次释放了我招，当前多重释放次数1|"},
      {"@顺序多重释放概率单一:2,0.3 @顺序多重释放概率单一:2,0.3", 1, 2},
      {"根据属性多重释放:臂力,4,25", 3, 1, "当前多重释放次数1，再次释放概率60.00%"},
      {"+相邻技能多重释放:拳脚,2 +相邻技能多重释放:刀剑,9", 3, 1},
      {"下个技能多重释放:3", 1, 4},
      {"多重释放可重复:80,25", 3, 1},
      {"多重释放可重复:80,25 多重释放不可重复:100", 3, 1, "当前多重释放次数2，再次释放概率45.00%"},
      {"@顺序多重释放概率:2,90,15", 1, 4, "当前多重释放次数3，再次释放概率45.00%"},
      {"@多重释放:2", 3, 3},
      {"多重释放可重复:100,0", 101, 1},
      {"多重释放可重复:100,0 伤害:400", 3, 1},
      {"%cost:50 @多重释放:5 多重释放可重复:100,0", 2, 6},
      {"释放后跳过自己下个技能:3", 1, 0, "我跳过了下一个技能"},
      {"*晕厥:1", 0, 1, "[我]因为晕厥跳过了"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kit);
    Arena arena(row.kit);
    ToolsShared::Generator().Force(std::vector(500, 0.5));
    arena.Act(arena.Hero());
    EXPECT_EQ(arena.ui.Count("<UseSkill 我 招"), row.firstSkill);
    EXPECT_EQ(arena.ui.Count("<UseSkill 我 邻"), row.secondSkill);
    // UsedSkills holds a skill once however often it repeated, whereas SkillCounter counts each
    // cast.
    EXPECT_EQ(CountOf(arena.Hero().UsedSkills), (row.firstSkill > 0) + (row.secondSkill > 0));
    EXPECT_EQ(arena.Skill()->SkillCounter, row.firstSkill);
    EXPECT_THAT(arena.ui.Text(), HasSubstr(row.shown));
  }
}

TEST(Dog, AttacksOnceAnActionFromTheFollowersCells) {
  Arena arena("+相邻招式提高基础伤害:所有,100 +相邻招式必中:所有");
  SmallRun::Equip(*arena.Hero().Owner, "小狗跟随");
  for (int action = 1; action <= 2; ++action) {
    arena.Act(arena.Hero());
    // The count runs over both actions, so it grows by one per action. The 107 includes the 100
    // that the kit lends to neighbouring skills.
    EXPECT_EQ(arena.ui.Count("[小狗出击！]我->敌 <color=red>107<"), action);
  }
}

TEST(Buffs, ActAtTheirMomentAndFade) {
  const std::array<const char*, 4> rows[] = {
      {"*中毒:6", "", "我生命-6 我中毒-1", "<TaskDamage 我 -6,0,0>|[我]因为中毒受到了6点伤害"},
      {"*中毒:8", "@中毒燃烧伤害提升:50 @属性格中毒伤害提升:火,25 @属性格燃烧伤害提升:火,900", "我生命-16 我中毒-1",
       ""},
      {"*中毒:6", "@中毒燃烧伤害提升:-500", "我中毒-1", ""},
      {"*中毒:6 @蝎心", "", "我生命+6 我中毒-1", "[我]因为蝎心，中毒转化为了回复，回复了6点生命值"},
      {"*燃烧:5", "@属性格燃烧伤害提升:火,25", "我生命-30 我燃烧-3", "[我]因为燃烧受到了30点伤害"},
      {"*流血:10", "", "我生命-15 我流血-10", "[我]因为流血受到了15点伤害|[我]流血效果消失"},
      {"%hp:5 *流血:10 !一线生机", "", "我生命+115 我内力-120 我流血-10", "[我]因为流血受到了0点伤害"},
      {"*归元:4", "", "我生命+4", "<ChangeHp 我 4>|[我]因为归元恢复了4点生命值"},
  };
  for (const auto& [hero, foe, changes, shown] : rows) {
    // Lowered life leaves room for healing to show. A later %hp in the row takes precedence, as in
    // the row that starts from 5.
    Arena arena(std::string("%hp:100 ") + hero, foe);
    arena.Act(arena.Hero());
    EXPECT_EQ(arena.Changes(), changes) << hero;
    EXPECT_THAT(arena.ui.Text(), HasSubstr(shown));
  }
}

TEST(Buffs, ThoseRemovedDuringAMomentStillRun) {
  Arena arena("%hp:1 *中毒:5 *燃烧:1 !黑旋风之怒");
  arena.Act(arena.Hero());
  EXPECT_EQ(arena.Hero().CurHp, 196);
  EXPECT_TRUE(arena.Hero().GetDebuffs().empty());
}

TEST(Buffs, AGrantThatNobodyAwaitsEndsWithTheBattle) {
  Arena arena("", "!乾坤挪移 !七星连珠");
  arena.ui.isSlow = true;
  // The logic is a temporary of the caller, so it lives through the given frames and is destroyed
  // at the end of the calling statement.
  const auto hurtFoe = [&](BattleLogic&& logic, int frames) {
    logic.TakeDamage(arena.Hero(), arena.Foe(), 10);
    while (frames-- > 0) GameClock::Step();
  };
  const BattleField nobody;
  hurtFoe(BattleLogic(arena.ui, nobody, nobody), 0);
  // This frame comes after the logic is gone; a grant that was still waiting would show up in the
  // changes read next.
  GameClock::Step();
  EXPECT_EQ(arena.Changes(), "敌生命-5");
  hurtFoe(BattleLogic(arena.ui, nobody, nobody), 1);
  EXPECT_EQ(arena.Changes(), "敌生命-5 敌乾坤挪移+15");
}

}  // namespace
}  // namespace kalvor
