/*
 * Checks where a shape fits on a hero's skill board, how its cells are counted and opened, and how
 * gear, inner arts and affixes follow. Special table rows are written before StartRun; the board
 * tests then act through the hero, whose Dantian is the board. Shapes list the highest row first,
 * so row 0 is the last line of their text.
 */
#include <gmock/gmock.h>

#include "support/small_run.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;

class SkillBoardTest : public SmallRunTest {
 protected:
  // The position is that of the shape's centre, not of its first cell: 金,金,火 at {0, 2} covers
  // columns 1 to 3.
  SkillInstancePtr Place(const std::string& key, GridPos rowAndColumn) {
    const SkillInstancePtr skill = hero->AddSkill(key, 1);
    hero->EquipSkill({rowAndColumn, skill, skill->Shape()});
    return skill;
  }
};

TEST_F(SkillBoardTest, PlacesAShapeByItsCentreAndCountsElements) {
  tables.Xinfa(kBasicXinfa).Shape = BlockShape("1,1,1,0\n1,1,1,1");
  tables.Skill("连环").Shape = BlockShape("金,金,火");
  tables.Skill("万象").Shape = BlockShape("万,汪,无");
  StartRun();
  const Dantian& board = hero->Dantian;
  Place("连环", {0, 2});
  EXPECT_EQ(board.GetBlock(0, 3).Type, BlockType::Fire);
  // Row 0 has only column 0 left, so three cells in a line fit only in row 1.
  EXPECT_THAT(board.GetSkillAvaliablePosition(std::make_shared<SkillInstance>("万象", 1)), ElementsAre(GridPos{1, 1}));

  Place("万象", {1, 1});
  // 万 and 汪 both count as Omnipotent, and such cells also count towards an element: 2 金 + 2 = 4. 有
  // leaves out the 无 cell.
  EXPECT_EQ(board.GetBlockTypeCount(BlockType::Metal), 4);
  EXPECT_EQ(board.GetBlockTypeCount(BlockType::Omnipotent), 2);
  EXPECT_EQ(board.GetAllTypeBlockCount("非金"), 6);
  EXPECT_EQ(board.GetAllTypeBlockCount("有"), 5);
  EXPECT_EQ(board.GetAllTypeBlockCount("无"), 1);
}

TEST_F(SkillBoardTest, DescribesItsOpenArea) {
  tables.Xinfa(kBasicXinfa).Shape = BlockShape("1,1,0,0\n1,1,1,X");
  tables.Skill("连环").Shape = BlockShape("金,金,火");
  StartRun();
  const Dantian& board = hero->Dantian;
  EXPECT_EQ(board.GetUnlockRange(), std::pair(2, 3));
  // The shape fits in one place, centred on {0, 1}. The result is the cells it would cover there,
  // centre first.
  EXPECT_THAT(board.GetSkillAvaliableCoverPosition(std::make_shared<SkillInstance>("连环", 1)),
              ElementsAre(GridPos{0, 1}, GridPos{0, 0}, GridPos{0, 2}));
  // Diagonals do not count, so {0, 2} is left out, as are the pair itself and the closed {1, 2}.
  EXPECT_THAT(board.GetRoundBlocks({{1, 0}, {1, 1}}), ElementsAre(&board.GetBlock(0, 0), &board.GetBlock(0, 1)));
  Place("连环", {0, 1});
  EXPECT_EQ(board.ToString(), "1,1,0,0\n金,金,火,0");
}

TEST_F(SkillBoardTest, ExpandsOnlyExtensionCellsNearTheOpenArea) {
  tables.Xinfa(kBasicXinfa).Shape = BlockShape("0,0,0,0\n1,X,X,X");
  StartRun();
  Dantian& board = hero->Dantian;
  const auto at = [](int row, int column) { return SetSkillInfo{{row, column}, nullptr, BlockShape("X")}; };
  // In turn: already open, not an extension cell, three columns from the open cell, and outside
  // the board.
  for (const SetSkillInfo& refused : {at(0, 0), at(1, 0), at(0, 3), at(0, -1)}) {
    EXPECT_FALSE(board.IsEnableExpandDantian(refused));
  }
  ASSERT_TRUE(board.IsEnableExpandDantian(at(0, 2)));
  board.TryExpandDantian(at(0, 2));
  // An expanded cell outlives Reset and extends the open area: {0, 3}, refused above, can now be
  // reached from {0, 2}.
  board.Reset();
  EXPECT_TRUE(board.IsBlockEmpty(0, 2));
  EXPECT_FALSE(board.IsDantianAllExpanded());
  board.TryExpandDantian(at(0, 1));
  board.TryExpandDantian(at(0, 3));
  EXPECT_TRUE(board.IsDantianAllExpanded());
}

TEST_F(SkillBoardTest, TheDogsAttackHasTheDogsNeighbours) {
  tables.Skill("小狗出击！");
  tables.Skill("小狗跟随");
  StartRun();
  const auto attack = Place("小狗出击！", {0, 0});
  const auto punch = Place("直拳", {0, 1});
  const auto right = Place("直拳", {2, 2});
  const auto left = Place("直拳", {2, 0});
  EXPECT_THAT(hero->Dantian.GetSkillAroundSkills(*attack), ElementsAre(punch));
  Place("小狗跟随", {2, 1});
  // With the dog on the board, its neighbours replace the attack's own, so the punch drops out.
  // The order follows the board, not the time of placing: right was placed before left.
  EXPECT_THAT(hero->Dantian.GetSkillAroundSkills(*attack), ElementsAre(left, right));
}

TEST_F(SkillBoardTest, ALostWeaponTakesItsSlotCellsAndBonusAlong) {
  StartRun();
  const int bareAttack = hero->GetAttack();
  Equip(*hero, "铁剑");
  ASSERT_EQ(hero->GetAttack(), bareAttack + 5);

  EXPECT_TRUE(hero->RemoveSkill(hero->Weapon));
  EXPECT_EQ(hero->Weapon, nullptr);
  EXPECT_EQ(hero->GetAttack(), bareAttack);
  EXPECT_EQ(hero->Dantian.GetEmptyBlockCount(), 9);
  EXPECT_THAT(hero->GetAllSkills(), ElementsAre());
}

TEST_F(SkillBoardTest, InnerArtEffectsFollowTheBoard) {
  tables.Add(cfg::RoleTrigger{.Key = "暴击", .ParamLength = 1, .Desc = "暴击+{0}"});
  tables.Add(cfg::Xinfa{.Key = "金钟罩",
                        .HpStats = {50, {{"根骨", "2.55"}}},
                        .Shape = BlockShape("1,1"),
                        .UnlockEffects = {{{{"金", {"2"}}, {"空格数量小于等于", {"0"}}}, "暴击", 0.5f},
                                          {{{"同数量五行格", {"4"}}}, "暴击", 8}}});
  StartRun();
  const auto old = Equip(*hero, "铁剑");
  hero->ReplaceXinfa(std::make_shared<XinfaInstance>("金钟罩", hero));
  EXPECT_THAT(hero->Skills, ElementsAre(old));
  EXPECT_EQ(hero->GetTriggerSumDouble("暴击"), 8);

  // One punch leaves a cell empty and meets neither effect. The second fills both cells with 金, so
  // 金2 and at most 0 empty cells both hold and the 0.5 effect opens.
  Equip(*hero, "直拳");
  EXPECT_FALSE(hero->HasTrigger("暴击"));
  Equip(*hero, "直拳");
  EXPECT_TRUE(hero->HasTrigger("暴击", "0.5"));
  EXPECT_EQ(hero->EquippedXinfa->GetDesc(),
            "心法效果:\n<color=green>金2<color=green>空格数量小于等于0:暴击+0.5「已解锁」</color>\n"
            "<color=red>同数量五行格4:暴击+8「未解锁」</color>\n");
  EXPECT_EQ(hero->EquippedXinfa->GetAttrDesc(), "生命增幅:75\n(50 + 根骨 × 2.55)\n\n");
}

using SkillInstanceTest = SmallRunTest;

TEST_F(SkillInstanceTest, SeesItsEffectsThenItsAffixesAtItsCurrentStar) {
  StartRun();
  SkillInstance punch("直拳", 1);
  punch.Triggers.Add({"伤害", "-3"});
  // The skill's own damage grows with its star while the affix stays at -3: 10 - 3 = 7 at star 1,
  // 30 - 3 = 27 at star 3.
  EXPECT_EQ(punch.GetTriggersInt("伤害", 0), 7);
  punch.Star = 3;
  EXPECT_EQ(punch.GetTriggersInt("伤害", 0), 27);
  EXPECT_THAT(punch.GetTriggers("伤害"),
              ElementsAre(SkillEffectTrigger("伤害", "30"), SkillEffectTrigger("伤害", "-3")));
  EXPECT_EQ(punch.GetTriggers("伤害").size(), 2u);
  EXPECT_EQ(punch.GetSellPrice(), 90);
}

TEST_F(SkillInstanceTest, DescribesItself) {
  tables.Add(cfg::SkillTrigger{.Key = "附加伤害", .Desc = "附加{0}×{1}%"});
  tables.Add(cfg::RoleTrigger{.Key = "增加攻击", .ParamLength = 1, .Desc = "攻击+{0}"});
  tables.Add(
      cfg::Skill{.Key = "乱拳",
                 .TargetType = "enemyRandom",
                 .TargetCnt = 3,
                 .CostMp = 8,
                 .EffectTrigger = {{"附加伤害", "臂力,50"}, {"伤害", "4"}, {"附加伤害", "身法,2.50"}, {"暗劲", "1"}}});
  StartRun();
  SkillInstance flurry("乱拳", 1);
  flurry.Triggers.Add({"增加攻击", "2"});
  // Both 附加伤害 effects merge into one line after the damage, although the table lists the damage
  // between them.
  EXPECT_EQ(flurry.GetSkillDesc(),
            "技能名:乱拳(1级)  (拳脚)\n目标类型:多重攻击 攻击次数:3 命中:100% 暴击:0%\n造成4点伤害\n"
            "附加臂力×50% + 身法×2.5%\n消耗内力:8\n附加词条：\n攻击+2\n");
  EXPECT_EQ(SkillInstance("铁剑", 2).GetSkillDesc(), "装备名:铁剑(2级)  (武器)\n\n消耗内力:0\n攻击+10\n附加词条：\n");
  // Must stand before the call, as an unexpected error fails the test.
  const ExpectLoggedError expected{"找不到技能失传的数据", "技能失传的描述生成失败", R"(has no skill "失传")"};
  EXPECT_EQ(SkillInstance("失传", 1).GetSkillDesc(), "");
  EXPECT_TRUE(log.Contains("技能失传的描述生成失败"));
}

}  // namespace
}  // namespace kalvor
