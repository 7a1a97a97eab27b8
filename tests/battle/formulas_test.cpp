/*
 * Checks the numbers that a BattleRole computes for a skill or for itself, mostly without running
 * a battle. Check builds a new MidBattle for each row from a common kit and the row's own words,
 * then compares one formula with the expected value. Most results can be worked out by hand from
 * the fixed state of MidBattle and the two-cell skills 招 and 邻. Tests that need a first cast, an
 * untouched fighter or repeated calls build a plain Arena instead.
 */
#include "battle/arena.hpp"
#include "data/game_runtime_data.hpp"

namespace kalvor {
namespace {

struct Row {
  const char* kit;
  double expected;
};

// In the thick of a battle: a quarter of the health lost, half the inner force left, a shield of 30, one action and
// six casts behind the hero, two of them in this action, and the fourth cast of 招 under way. He has three levels of
// 印 and the foe, who lacks 10 inner force, five.
struct MidBattle : Arena {
  explicit MidBattle(const std::string& kit) : Arena(kit + " *印:3 %hp:150", "*印:5") {
    Hero().CurMp = 60;
    Hero().Hudun = 30;
    Hero().ActionRound = 1;
    // The counts of 6, 2 and 4 differ, so a formula that reads the wrong one gives another result:
    // for "4,10", six casts in the battle give 6 / 4 × 10 = 15, the two of this action 5.
    Hero().BattleUsedSkills.assign(6, Hero().Owner->EquippedSkills[1]);
    Hero().UsedSkills.assign(2, Hero().Owner->EquippedSkills[1]);
    Skill()->SkillCounter = 4;
    Foe().CurMp = 90;
  }
};

// formula is a plain function pointer, so the lambdas passed here can't capture anything. A fresh
// arena for each row keeps a formula that changes its fighter from affecting the next row.
void Check(const std::string& common, double (*formula)(Arena&), std::initializer_list<Row> rows) {
  for (const auto& [kit, expected] : rows) {
    MidBattle arena(common + " " + kit);
    EXPECT_NEAR(formula(arena), expected, 1e-3) << kit;
  }
}

TEST(Formulas, BaseDamage) {
  // Flat terms are added before percentages: (100 + 5 + 15) × 0.5 = 60. Cell terms count both fire
  // cells of 邻, 2 × 3 = 6, but skill terms count 邻 once. The terms with a cap take whole steps and
  // cap their number: 6 / 4 gives one step of 10, and 6 / 1 is held to 2 steps of 1, together 12.
  // The buff terms are cut too, 5 × 1.5 = 7.5 to 7. A period or step of 0 adds nothing.
  Check("伤害:100", [](Arena& a) -> double { return a.Hero().GetFinalBaseDamage(a.Skill(), &a.Foe()); },
        {
            {"伤害:5 @基础伤害加成:15 @基础伤害值百分比加成:-50", 60},
            {"@基础伤害加成:-300", 0},
            {"!玉清玄明 *中毒:4", 107},
            {"@技能类型基础伤害值百分比加成:20,拳脚 @技能类型基础伤害值百分比加成:50,刀剑", 120},
            {"相邻属性格提高自身基础伤害:火,3 相邻属性格提高自身基础伤害:水,50", 106},
            {"相邻属性格提高自身基础伤害百分比:非金,10 伤害:100", 240},
            {"相邻招式提高自身基础伤害:刀剑,3 相邻招式提高自身基础伤害百分比:所有,100", 206},
            {"附加状态基础伤害:印,2 目标附加状态基础伤害:印,1.5", 113},
            {"损失生命值提高自身基础伤害百分比:5,2", 110},
            {"基础伤害基于角色等级:1.5", 104.5},
            {"基础伤害基于技能星级:3,1 基础伤害基于技能星级全部:10,1 基础伤害基于技能星级:50,2", 126},
            {"总出招次数增加招式基础伤害:4,10", 115},
            {"总出招次数增加招式基础伤害带上限:4,10,5 总出招次数增加招式基础伤害带上限:1,1,2", 112},
            {"本回合内出招次数增加招式基础伤害:4,10", 105},
            {"周期基础伤害:2,7 周期基础伤害:3,50 周期基础伤害:0,50", 107},
            {"总出招次数增加招式基础伤害:0,10 损失生命值提高自身基础伤害百分比:0,2", 100},
            {"+相邻招式提高基础伤害:拳脚,10 +相邻招式提高基础伤害百分比:所有,50 +相邻招式提高基础伤害:刀剑,99", 165},
        });
}

TEST(Formulas, AdditionalDamage) {
  // Terms are percentages of an attribute, so 33% of 臂力 20 is 6.6. The buff and periodic terms are
  // cut to whole points: 3 × 11% of 20 gives 6, and 5 × 11% of 30 gives 16. A skill aimed at its
  // own caster gets nothing.
  Check(
      "", [](Arena& a) -> double { return a.Hero().GetAdditionalDamage(a.Skill(), &a.Foe()); },
      {
          {"附加伤害:臂力,33", 6.6},
          {"附加伤害:臂力,100 @附加伤害值百分比加成:10 @技能类型附加伤害值百分比加成:40,非刀剑", 30},
          {"附加状态附加伤害:印,臂力,11 目标附加状态附加伤害:印,悟性,11", 6 + 16},
          {"周期附加伤害:2,福缘,11 周期附加伤害:3,福缘,100", 4},
          {"@臂力附加伤害加成:5 @身法附加伤害加成:20 @根骨附加伤害加成:20 @悟性附加伤害加成:100 @福缘附加伤害加成:1000",
           437},
          {"@全属性附加伤害加成:100 @最高属性附加伤害加成:10", 124},
          {"@内力附加伤害加成:10 @生命附加伤害加成:100 @护盾附加伤害加成:1", 156.3},
          {"@包含名字提高附加伤害:招,拳脚,臂力,50 @包含名字提高附加伤害:剑,拳脚,臂力,900", 10},
          {"!化功大法", 20},
          {"%target:self !化功大法 @臂力附加伤害加成:100", 0},
          {"特殊附加伤害:损失生命值,100 特殊附加伤害:护盾值,10 特殊附加伤害:当前内力值,1 特殊附加伤害:别的,9", 53.6},
          {"相邻属性格提高自身附加伤害:火,臂力,10 相邻招式提高自身附加伤害:刀剑,悟性,100", 34},
          {"总出招次数增加招式附加伤害:4,臂力,10", 3},
          {"总出招次数增加招式附加伤害带上限:2,臂力,10,2", 4},
          {"本回合内出招次数增加招式附加伤害:4,臂力,10", 1},
          {"+相邻招式提高附加伤害:拳脚,福缘,10", 4},
      });
}

TEST(Formulas, Multiplier) {
  // The 1 taken off is the multiplier without any bonus. Percentages add up: 30 - 10 + 5 gives
  // 0.25. Limits are strict for inner force, where 50% passes 49 but not 50, and for the first
  // casts, where the fourth passes 5 but not 4. The buff term is capped one by one: 3 × 10 is held
  // to 25, and 3 × 1 is added to make 0.28.
  Check("", [](Arena& a) -> double { return a.Hero().GetFinalDamageMutiplier(a.Skill(), &a.Foe()).Value - 1; },
        {
            {"!七星连珠 !迎难而上 首次增加伤害:50", 0},
            {"@最终伤害值百分比加成:30 @最终伤害值百分比降低:10 @技能类型最终伤害值百分比加成:5,拳脚", 0.25},
            {"@前几回合最终伤害提高:1,10 @前几回合最终伤害提高:0,50", 0.1},
            {"@损失生命值提高最终伤害:2", 0.5},
            {"@状态等级提高最终伤害:印,10,25 @状态等级提高最终伤害:印,1,25 @状态等级提高最终伤害:中毒,1,-9", 0.28},
            {"@角色等级提高最终伤害百分比:2", 0.06},
            {"@高内力时最终伤害百分比加成:49,10 @高内力时最终伤害百分比加成:50,70", 0.1},
            {"@依据水格子数量进行最终伤害值百分比加成:10 @属性格最终伤害值百分比加成:有,1", 0.24},
            {"@释放技能后最终伤害加成:10 最终伤害百分比:5", 0.25},
            {"总出招次数增加招式最终伤害:4,10 本回合内出招次数增加招式最终伤害:4,2", 0.16},
            {"总出招次数增加招式最终伤害带上限:2,10,2", 0.2},
            {"附加状态最终伤害百分比:印,1 目标附加状态最终伤害百分比:印,10", 0.53},
            {"损失生命值提高自身最终伤害百分比:5,2", 0.1},
            {"前几次释放伤害提高:5,10 前几次释放伤害提高:4,50 周期增加伤害:2,1 周期增加伤害:3,50", 0.11},
            {"顺序提高最终伤害百分比:1,10 顺序提高最终伤害百分比:2,50", 0.1},
            {"!出其不意", 0.6},
            {"+相邻招式前几次释放伤害提高:拳脚,5,10 +相邻招式前几次释放伤害提高:拳脚,4,50", 0.1},
            {"相邻属性格提高自身最终伤害百分比:火,10 相邻招式提高自身最终伤害百分比:刀剑,1", 0.21},
            {"+相邻招式提高最终伤害百分比:拳脚,10", 0.1},
        });
}

TEST(Formulas, MultiplierOfTheFirstCastAgainstAStrongerElite) {
  Arena arena("!七星连珠 !迎难而上 !自恋 首次增加伤害:5 伤害:10 附加伤害:臂力,1");
  arena.tables.Role("敌").RoleType = RoleType::EliteEnemy;
  // The changed record has to be installed before the elite is created from it.
  arena.tables.Install();
  const BattleRole elite(MapPlayer::Create("敌", "基础心法", MapPlayer::Type::Other, 4), false);
  GameRuntimeData::Load(std::make_unique<GameRuntimeData>()).LifeCost = 2;
  arena.Skill()->SkillCounter = 1;
  EXPECT_NEAR(arena.Hero().GetFinalDamageMutiplier(arena.Skill(), &elite).Value, 1 + 0.6 + 3 + 0.8 + 0.05, 1e-4);
  // No target is given here, so the 0.8 drops out of 5.45.
  EXPECT_EQ(arena.Hero().GetFinalDamage(arena.Skill()), 48);  // 10.2 × 4.65, rounded up.
}

TEST(Formulas, EveryThirdAttackIsStronger) {
  Arena arena("伤害:10 攻击周期增加伤害:3,100,节拍");
  std::vector<int> damages;
  // GetFinalDamage itself counts the attacks, so even a call that deals no damage moves the cycle
  // on.
  for (int attack = 0; attack < 7; ++attack) damages.push_back(arena.Hero().GetFinalDamage(arena.Skill()));
  EXPECT_THAT(damages, testing::ElementsAre(10, 10, 20, 10, 10, 20, 10));
}

TEST(Formulas, ASkillOffTheBoardGetsNoBoardTerms) {
  Arena arena("伤害:10 基础伤害基于角色等级:1 特殊附加伤害:当前内力值,100");
  EXPECT_EQ(arena.Hero().GetFinalDamage(arena.Skill()), 133);
  // The key is the same, but this instance is not the equipped one, so only the plain 10 remains
  // of 10 + 3 + 120.
  EXPECT_EQ(arena.Hero().GetFinalDamage(std::make_shared<SkillInstance>("我招", 1)), 10);
}

TEST(Formulas, Critical) {
  // 1 forces a critical hit, -1 rules it out and 0 leaves it to chance. The health limit includes
  // its own value, as 75% meets 75, and 必定暴击 outweighs 无法暴击.
  Check("", [](Arena& a) -> double { return a.Hero().GetForceCritical(a.Skill(), &a.Foe()); },
        {
            {"低生命时必暴:74 +相邻招式必暴:刀剑", 0},
            {"低生命时必暴:75", 1},
            {"+相邻招式必暴:拳脚", 1},
            {"+相邻招式必暴:拳脚 *无法暴击:1", -1},
            {"*必定暴击:1 *无法暴击:1", 1},
            {"*魔神降临:1", 1},
        });
  // The first row is 5 + 2.5 + 10 + 2 × 20 for the two fire cells. Of the health limits that hold,
  // only one counts: 80 adds its 2, and the 4 of 90 is left out.
  Check("%crit:5", [](Arena& a) -> double { return a.Hero().GetCriticalChance(a.Skill()); },
        {
            {"@暴击:2.5 +相邻招式提高暴击率:拳脚,10 相邻属性格提高自身暴击概率:火,20", 57.5},
            {"*醉酒:2", 15},
            {"*醉酒:2 !豪放不羁", 25},
            {"多次释放增加暴击率:0,2,3", 11},
            {"!凶狠 !珠光莲花", 25},
            {"@属性格暴击提升:火,3 @拥有护盾时暴击率提升:1", 12},
            {"低生命时提高暴击率:50,1 低生命时提高暴击率:80,2 低生命时提高暴击率:90,4", 7},
            {"*暴击提升:1 *单次暴击提升:2", 35},
        });
  // The base is 150, to which the first row adds 1 + 2 + 4 + 8.
  Check("", [](Arena& a) -> double { return a.Hero().GetCriticalDamage(a.Skill(), nullptr, 0, 120); },
        {
            {"@暴击伤害:1 +相邻招式提高暴击伤害:拳脚,2 @拥有护盾时暴击伤害提升:4 低生命时提高暴击伤害:75,8", 165},
            {"*魔神降临:1 *醉酒:2 !豪放不羁", 215},
            {"!珠光莲花", 170},
        });
}

TEST(Formulas, Defence) {
  Check("", [](Arena& a) -> double { return a.Hero().GetDefence(); },
        {
            {"!天生铁壁 @防御:5 *防御增加:4 *防御降低:1", 38},
            {"@防御百分比:30 *防御强化:2", 30},
            {"@损失生命值提高防御:2", 30},
            {"!狂妄护法", 50},
        });
}

TEST(Formulas, LookingAtAFighterDoesNotUseUpItsBlade) {
  Arena arena("!以刀为盾");
  arena.Hero().TryChangeCurAttribute(RoleProperty::Bili, -3);
  for (int look = 0; look < 3; ++look) {
    EXPECT_EQ(
        arena.Hero().GetDescription(),
        "生命：200/200(+0)\n内力：120/120\n根骨：20 + 0\n臂力：20 + -3\n福缘：40 + 0\n身法：10 + 0\n悟性：30 + 0\n"
        "防御：50\n天赋：\n以刀为盾:\n");
  }
  // The blade adds 30 to the defence of 20 for two calls and is then spent. The three descriptions
  // above showed 50 without taking any of them.
  for (const int defence : {50, 50, 20}) EXPECT_EQ(arena.Hero().GetDefence(), defence);
}

TEST(Formulas, Cost) {
  // Per-cast terms count all four casts, and flat ones come before percentages: (20 + 4) × (1 + 4
  // × 13%) = 36.48, cut to 36. A percentage can't take the cost below 0, but a flat reduction can,
  // as in 20 - 30 + 2 = -8.
  Check("%cost:20", [](Arena& a) -> double { return a.Hero().GetMpCost(a.Skill()); },
        {
            {"首次释放提高耗内百分比:50", 20},
            {"每次释放提高内力消耗倍率:20 每次释放降低内力消耗倍率:7 每次释放提高内力消耗:1", 36},
            {"每次释放降低内力消耗倍率:50", 0},
            {"包含名字提高耗内:招,拳脚,5 包含名字提高耗内:招,刀剑,50", 25},
            {"相邻属性格提高自身耗内:火,5 相邻属性格降低自身耗内:火,1", 28},
            {"相邻属性格提高自身耗内百分比:火,30 相邻属性格降低自身耗内百分比:火,5", 30},
            {"+相邻招式降低耗内:拳脚,30 +相邻招式提高耗内:拳脚,2", -8},
            {"+相邻招式降低耗内百分比:拳脚,10 +相邻招式提高耗内百分比:拳脚,60 +相邻招式提高耗内:刀剑,9", 30},
        });
}

TEST(Formulas, HitCount) {
  // Only a random target takes extra hits, and 20 is the most there can be. A quarter of the
  // health lost holds two full steps of 10, so 3 + 2 × 2 = 7. Buff limits include their own value:
  // 印 at 3 meets 3 but not 4.
  Check("%target:enemyRandom %count:3",
        [](Arena& a) -> double { return a.Hero().GetMultipleAttackTimes(a.Skill(), &a.Foe()); },
        {
            {"%target:enemy @释放次数:5", 1},
            {"!余音绕梁 !恃强凌弱 @释放次数:1", 9},
            {"@释放次数:99", 20},
            {"相邻属性格增加释放次数:火,2,4", 7},
            {"多次释放增加释放次数:2,4,9 多次释放增加释放次数:1,4,1", 8},
            {"周期增加攻击次数:2,1 周期增加攻击次数:3,9", 4},
            {"损失生命值百分比增加攻击次数:10,2", 7},
            {"总出招次数增加释放次数:4,2 总出招次数增加释放次数带上限:1,2,5", 10},
            {"状态等级阈值增加攻击次数:印,3,1 状态等级阈值增加攻击次数:印,4,9 目标状态等级阈值增加攻击次数:印,5,2", 6},
        });
}

TEST(Formulas, HealAndShield) {
  // Only the first 治疗 counts, and the sum is cut: 10 + 29% of 20 = 15.8 gives 15.
  Check("", [](Arena& a) -> double { return a.Hero().GetFinalHeal(a.Skill()); },
        {
            {"治疗:10 治疗:99 附加治疗:臂力,29", 15},
            {"治疗:100 @治疗百分比加成:50 *重伤:4", 120},
            {"治疗:100 *重伤:25", 0},
        });
  // A base bonus needs a 护盾 to act on, so the first row has only half of 臂力 20. The second is (10
  // + 4 + 3 × 2) × 1.5 × 2 = 60.
  Check("", [](Arena& a) -> double { return a.Hero().GetFinalShield(a.Skill()); },
        {
            {"@基础护盾加成:50 附加护盾:臂力,50", 10},
            {"护盾:10 @基础护盾加成:4 附加状态基础护盾:印,2 @基础护盾值百分比加成:50 @护盾百分比加成:100", 60},
            {"护盾:10 相邻属性格提高自身基础护盾:火,3 相邻招式提高自身基础护盾:刀剑,1", 17},
            {"护盾:100 相邻属性格提高自身基础护盾百分比:火,25 相邻招式提高自身基础护盾百分比:刀剑,25", 175},
            {"护盾:10 +相邻招式提高基础护盾:拳脚,2 +相邻招式提高基础护盾百分比:拳脚,50", 18},
            {"相邻属性格提高自身附加护盾:火,臂力,50 相邻招式提高自身附加护盾:刀剑,身法,50", 25},
            {"附加状态附加护盾:印,臂力,50 +相邻招式提高附加护盾:拳脚,福缘,10", 34},
        });
  Arena arena("!七星连珠 治疗:10");
  EXPECT_EQ(arena.Hero().GetFinalHeal(arena.Skill()), 40);
  EXPECT_THAT(arena.log.Lines(), testing::Contains("最终治疗的最终值为40，来源为"));
}

TEST(Formulas, Recovery) {
  Check("", [](Arena& a) -> double { return a.Hero().GetHpRecover(); },
        {
            {"@生命恢复:1 *生命恢复:2 @回合结束回复生命值:4.9 @回合结束回复生命值百分比:5", 17},
            {"!不死不休 !生命涌动 @回合结束回复生命值:-9", 43},
        });
  const auto afterTwoRefusals = [](Arena& a) -> double {
    // Stands for two casts refused for lack of inner force in this round.
    a.Hero().battleRoundFlags.Set("内力不足", 2);
    return a.Hero().GetMpRecover();
  };
  Check("", afterTwoRefusals,
        {
            {"@内力恢复:1 *内力恢复:2 @回合结束回复内力值:4.9 @回合结束回复内力值百分比:5", 13},
            {"!天人合一 !内息流转", 35},
            {"!翩然若仙", 2},
            {"!忧伤摇滚 @内力恢复:999", 120},
        });
}

TEST(Formulas, Gauge) {
  const auto afterOneTick = [](Arena& a) -> double {
    a.Hero().AddSp(0.2f);
    return a.Hero().Sp;
  };
  Check("@身法加成:10", afterOneTick, {{"", 7}, {"!迅疾如风", 7.4}, {"!动力装甲", 5}, {"!动力装甲 !墨子机关", 0}});
}

TEST(TracedValues, KeepTheirContributions) {
  // A change of 0 leaves no entry, and SetValue records the difference: 1 - 0.25 = 0.75, so going
  // to 3 is entered as 2.25.
  BattleFloatDataWarp value("系数", 1);
  value.Change(0, "无");
  const SkillEffectTrigger trigger("伤害", "1,2");
  value.Change(-0.25f, trigger);
  value.SetValue(3, "总计");
  EXPECT_THAT(value.Sources, testing::ElementsAre(testing::FieldsAre(-0.25f, "{ Key:伤害,Value:1,2,}"),
                                                  testing::FieldsAre(2.25f, "总计")));
}

}  // namespace
}  // namespace kalvor
