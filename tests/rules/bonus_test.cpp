/*
 * Checks how reward collections are picked for a hero and how one reward entry becomes an object
 * that can be shown and applied. The first tests fill the tables, start a run and ask the
 * selection functions which rows come back. The later ones turn an item into a bonus with
 * ToBonusIns, read its card text, execute it and then look at the hero. Table rows go in before
 * the run starts.
 */
#include "config/levels.hpp"
#include "engine/core/numbers.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

using namespace BonusLogic;
using Offers = RulesTest;

TEST_F(Offers, AreSelectedByTagsAndLevel) {
  tables.Add(cfg::BonusCollection{.Key = "甲", .BonusSwitch = {"战斗,普通", 1, 5}});
  tables.Add(cfg::BonusCollection{.Key = "乙", .BonusSwitch = {"战斗,精英", 1, 9}});
  tables.Add(cfg::BonusCollection{.Key = "丙", .BonusSwitch = {"门派,精英", 1, 9}});
  tables.Add(cfg::BonusCollection{.Key = "丁", .BonusSwitch = {"战斗", 1, 5}}).Weight = 0;
  StartRun();
  // The results fit '#' as "or" between groups and '|' as "and" inside one: 甲 and 乙 carry 战斗,
  // while 丙 has 精英 without 普通. 丁 carries 战斗 too but has weight 0.
  EXPECT_THAT(KeysOf(GetBonus("战斗#普通|精英", 5)), UnorderedElementsAre("甲", "乙"));
  EXPECT_THAT(KeysOf(GetBonus("战斗|精英", 5)), ElementsAre("乙"));
  // Both ends of a level range count: 甲 covers 1 to 5, so it is offered at 5 and gone at 6.
  EXPECT_THAT(KeysOf(GetBonus("战斗", 6)), ElementsAre("乙"));
  EXPECT_THAT(KeysOf(GetBonus("", 1)), UnorderedElementsAre("甲", "乙", "丙"));
  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  EXPECT_THAT(GetBonus("战斗", 10), IsEmpty());
  EXPECT_THAT(log.Errors(), ElementsAre("没有找到符合条件的奖励"));
}

TEST_F(Offers, OfALevelUpGiveTalentsOnceAndUnlockInChains) {
  for (const char* key : {"入门", "进阶", "天赋包", "属性"}) tables.Row<cfg::BonusCollection>(key);
  tables.Add(cfg::RoleLevelUpBonus{.Key = "别的", .Condition = kNever, .BonusKeys = {"进阶"}});
  tables.Add(cfg::RoleLevelUpBonus{
      .Key = "行", .BonusKeys = {"天赋包", "没有", "属性"}, .SpecialKeys = {"入门", "进阶#入门"}});
  tables.Add(cfg::XunSettle{.Key = "一", .Condition = kNever, .BonusKey = "入门"});
  tables.Add(cfg::XunSettle{.Key = "二", .BonusKey = "属性"});
  StartRun();
  EXPECT_THAT(KeysOf(GetLevelUpBonus()), ElementsAre("入门", "天赋包", "属性"));
  MarkBonusGot("入门");
  // 进阶 appears because 进阶#入门 waits until 入门 is marked as got. 天赋包 was not marked, yet having been
  // offered once takes it off the list, while 属性 comes back.
  EXPECT_THAT(KeysOf(GetLevelUpBonus()), ElementsAre("进阶", "属性"));
  EXPECT_THAT(Runtime().LevelUpSelectBonus, ElementsAre("行"));
  EXPECT_THAT(KeysOf(GetXunSettleBonus()), ElementsAre("属性"));
}

TEST_F(Offers, WeighEntriesByTheHerosLevel) {
  StartRun();
  const auto weight = [&](int level, std::string text) {
    hero->Level = level;
    return GetBonusContainerWeight({.Weight = text});
  };
  // 10 + 2.5 × 3 is 17.5, cut down to 17. At level 20 the sum is 60 and is held at the upper bound
  // 40; with -2.5 it is -40 and is raised to the lower bound 5.
  EXPECT_EQ(weight(3, "ByLevel#10#2.5#5#40"), 17);
  EXPECT_EQ(weight(20, "ByLevel#10#2.5#5#40"), 40);
  EXPECT_EQ(weight(20, "ByLevel#10#-2.5#5#40"), 5);
  EXPECT_EQ(weight(1, "很重"), 0);
  EXPECT_EQ(RandomOneBonus({.Container = {Entry("金钱", {"1"}, 0)}}), nullptr);
}

TEST_F(Offers, OfATeamMateBeyondAllLevelsGrowHimOnlyAsFarAsTheLevelHeKeeps) {
  tables.Role(kEnemy).AddBili = 1.5f;
  StartRun();
  const auto mateAt = [&](int level) {
    Finish(ToBonusIns({"获得队友", {kEnemy, ToText(level), "基础心法", "直拳#1"}}, hero)->Execute());
    return Runtime().TeamMates.back();
  };
  for (const auto& [beyond, kept] : {std::pair{kMaxInt, cfg::kLevelRange.most}, {kMinInt, cfg::kLevelRange.least}}) {
    const MapPlayerPtr far = mateAt(beyond);
    EXPECT_EQ(far->Level, kept);
    // Comparing with a mate asked for at the kept level shows that growth is worked out from the
    // limited level, not from the one in the item.
    EXPECT_EQ(far->GetBaseAttribute(RoleProperty::Bili), mateAt(kept)->GetBaseAttribute(RoleProperty::Bili)) << beyond;
  }
}

class Bonuses : public RulesTest {
 protected:
  Bonuses() {
    tables.Talent("铁骨").Desc = "很硬";
    tables.Add(cfg::Card{.Key = "符", .Tag = "道具", .Rare = 2, .Desc = "一张符"});
    tables.Add(cfg::RoleTrigger{.Key = "连击", .ParamLength = 2, .Desc = "{0}%几率{1}连", .Randomcondition = kNever});
    tables.Skill("秘剑").Rare = 5;
    // One block is open, so extending by 2 gives the 3 empty blocks expected below, before the 3x3
    // shape of 高深心法 makes it 9.
    tables.Xinfa("基础心法").Shape = BlockShape("1,X,X,X");
    tables.Xinfa("高深心法").HpStats = {20, {{"根骨", "2"}}};
    tables.Xinfa("高深心法").UnlockEffects = {{.Conditions = {{"金", {"2"}}}, .Type = "防御", .Argvs = 1.5f}};
    StartRun();
    hero->SetMoney(0);
  }
};

// The cases run in order on one hero and their results add up: money stays at 120 after the
// unreadable 很多 grants 0, and the count of 符 goes 1, 2, 3. Moving a case can break the checks
// after it. ByLevel with 100 and 20 gives 120 at level 1.
TEST_F(Bonuses, ShowAndGrantWhatTheirItemSays) {
  struct Case {
    cfg::BonusSelectItem item;
    std::string card;
    std::string gained;
    std::function<bool()> granted;
  };
  const auto lastSkill = [&] { return hero->Skills.back(); };
  const Case cases[] = {
      {{"金钱", {"ByLevel", "100", "20"}}, "获得金钱120", "金钱+120", [&] { return hero->Money() == 120; }},
      {{"金钱", {"很多"}}, "获得金钱0", "金钱+0", [&] { return hero->Money() == 120; }},
      {{"获得经验", {"8"}}, "获得经验10", "经验+8", [&] { return hero->Exp == 10; }},
      {{"获得技能", {"直拳", "2", "3"}},
       "造成20点伤害",
       "直拳(2级)",
       [&] { return lastSkill()->GetTriggerCount() == 3; }},
      {{"获得技能_类型", {"武器", "1", "所有", "0", "3"}}, "铁剑", "铁剑(3级)", [&] { return lastSkill()->Star == 3; }},
      {{"获得技能_稀有度_无视技能池", {"5"}}, "秘剑", "秘剑(1级)", [&] { return lastSkill()->Key == "秘剑"; }},
      {{"获得天赋", {"铁骨"}}, "很硬", "铁骨", [&] { return hero->HasTalent("铁骨"); }},
      {{"获得卡牌", {"符"}}, "一张符", "符", [&] { return hero->GetCardCount("符") == 1; }},
      {{"获得卡牌_标签", {"道具", "2"}}, "一张符", "符", [&] { return hero->GetCardCount("符") == 2; }},
      {{"获得卡牌_稀有度", {"2"}}, "一张符", "符", [&] { return hero->GetCardCount("符") == 3; }},
      {{"获得词条", {"连击", "30#2"}}, "30%几率2连", "连击:30,2", [&] { return hero->HasTrigger("连击", "30,2"); }},
      {{"属性提升", {"福缘", "5"}},
       "福缘+5",
       "福缘+5",
       [&] { return hero->GetFinalAttribute(RoleProperty::Fuyuan) == 15; }},
      {{"多重属性变化", {"臂力", "2", "身法", "-3", "根骨"}},
       "臂力+2\n身法-3",
       "多重属性变化",
       [&] { return hero->GetFinalAttribute(RoleProperty::Shenfa) == 7; }},
      {{"获得队友", {kEnemy, "4", "基础心法", "铁剑#2|直拳#1"}},
       "铁剑 2星\n直拳 1星",
       kEnemy,
       [&] { return Runtime().TeamMates.at(0)->Level == 4; }},
      {{"扩展丹田", {"2"}}, "形状", "扩展丹田:2", [&] { return hero->Dantian.GetEmptyBlockCount() == 3; }},
      {{"替换心法", {"高深心法"}},
       "心法结构：3x3\n 基础生命加成：20 属性生命加成：根骨 × 2\n心法效果\n金：2防御 : 1.5\n\n",
       "高深心法",
       [&] { return hero->Dantian.GetEmptyBlockCount() == 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.Type);
    const BonusPtr bonus = ToBonusIns(c.item, hero);
    EXPECT_THAT(bonus->Describe().description, HasSubstr(c.card));
    Finish(bonus->Execute());
    EXPECT_EQ(hero->LastGetBonus, c.gained);
    EXPECT_TRUE(c.granted());
  }
}

TEST_F(Bonuses, ATriggerThatLowersTheMaximumTakesTheExcessHealth) {
  StartRun();
  const int full = hero->Health;
  Finish(AddBonusItemEffect(hero, {"获得词条", {"最大生命值加成", "-7"}}));
  EXPECT_EQ(hero->Health, full - 7);
}

TEST_F(Bonuses, ACommandRunsWhereTheRoleStoodWhenItWasOffered) {
  LocationInstance* cell = nullptr;
  const auto note = [&](CommandContext context, CommandArgs) {
    cell = context.TargetLocation;
    return Task<bool>(false);
  };
  CommandManager::Instance().Register({{"记下", note}});
  const BonusPtr bonus = ToBonusIns({"执行指令", {"记下", "1", "2"}}, hero);
  // The bonus takes its location when it is made, so moving the hero between creation and Execute
  // must not change the cell the command receives.
  hero->CurrentLocation = CellAt(4).Position;
  Finish(bonus->Execute());
  EXPECT_EQ(cell, &CellAt(0));
  EXPECT_EQ(hero->LastGetBonus, "记下 1 2");
}

TEST_F(Bonuses, ThatNothingMatchesAreLeftOutAndFaultyOnesFail) {
  const ExpectLoggedError expected{"技能直拳星级9不存在", "技能稀有度5tag:包含不存在", "GenerateSkillInstance技能为空"};
  // In the last entry 道 is just a part of the tag 道具 that 符 carries, so a tag has to match whole.
  const cfg::BonusSelectItem unmatched[] = {{"获得技能", {"直拳", "9"}},
                                            {"获得技能_稀有度", {"5"}},
                                            {"获得技能_类型", {"奇门", "1"}},
                                            {"获得卡牌_标签", {"道", "2"}}};
  for (const cfg::BonusSelectItem& item : unmatched) {
    hero->LastGetBonus = "旧奖励";
    Finish(AddBonusItemEffect(hero, item));
    EXPECT_EQ(hero->LastGetBonus, "") << item.Type;
  }
  // These fail while the bonus is being built, before anything is applied: an unknown type, an
  // unknown attribute, an unreadable number, and a trigger short of its two parameters.
  const cfg::BonusSelectItem faulty[] = {
      {"飞升", {}}, {"属性提升", {"颜值", "1"}}, {"扩展丹田", {"两"}}, {"获得词条", {"连击"}}};
  for (const cfg::BonusSelectItem& item : faulty) EXPECT_ANY_THROW(ToBonusIns(item, hero)) << item.Type;
}

}  // namespace
}  // namespace kalvor
