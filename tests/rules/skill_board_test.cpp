/*
 * Checks how skills are placed, lifted and ordered on the hero's board, and how the board itself
 * grows. Where a test changes the tables, it does so before StartRun, and the editor or expansion
 * is built around the hero after it. Both act on the hero directly, so results are read back from
 * his Weapon, Skills, Health and Dantian.
 */
#include "rules/models/skill_board_editor.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

class Board : public RulesTest {
 protected:
  static SetSkillInfo At(int row, int column, const SkillInstancePtr& skill) {
    return {{row, column}, skill, skill ? skill->Shape() : BlockShape("X")};
  }
};

TEST_F(Board, RefusesTakenCellsDuplicatesAndForeignDrops) {
  StartRun();
  SkillBoardEditor editor(hero);
  const SkillInstancePtr sword = hero->AddSkill("铁剑", 1);
  EXPECT_TRUE(editor.Place(At(0, 2, hero->AddSkill("直拳", 1))));

  // These four fail without a dialog: a taken cell, a column past the edge, no skill at all, and a
  // skill that another role owns.
  EXPECT_FALSE(editor.Place(At(0, 2, sword)));
  EXPECT_FALSE(editor.Place(At(0, 3, sword)));
  EXPECT_FALSE(editor.Place(At(1, 1, nullptr)));
  EXPECT_FALSE(editor.Place(At(1, 1, AddEnemy(1)->AddSkill("铁剑", 1))));
  EXPECT_THAT(dialogs.shown, IsEmpty());
  // A duplicate goes by skill and not by star, so star 2 is refused while star 1 lies on the
  // board.
  EXPECT_FALSE(editor.Place(At(1, 1, hero->AddSkill("直拳", 2))));
  EXPECT_TRUE(dialogs.Saw("无法重复放置"));
  EXPECT_THAT(Named(hero->EquippedSkills), ElementsAre("直拳1"));
}

TEST_F(Board, ANewWeaponReplacesTheOldAndALiftedOneLosesItsEffect) {
  tables.Skill("木剑").Type = SkillType::Weapon;
  StartRun();
  SkillBoardEditor editor(hero);
  const SkillInstancePtr old = Equip(*hero, "木剑");
  const SkillInstancePtr sword = hero->AddSkill("铁剑", 1);
  EXPECT_TRUE(editor.Place(At(2, 1, sword)));
  EXPECT_THAT(hero->Skills, ElementsAre(old));
  EXPECT_EQ(hero->Weapon, sword);
  EXPECT_EQ(hero->GetTriggerSumInt("增加攻击"), 5);

  // An empty cell and one outside the board both give null.
  EXPECT_EQ(editor.Lift(1, 2), nullptr);
  EXPECT_EQ(editor.Lift(7, -1), nullptr);
  EXPECT_EQ(editor.Lift(2, 1), sword);
  EXPECT_EQ(hero->Weapon, nullptr);
  EXPECT_FALSE(hero->HasTrigger("增加攻击"));
  EXPECT_EQ(hero->Dantian.GetEmptyBlockCount(), 9);
}

TEST_F(Board, MovingASkillNeverCostsTheLastPointOfHealth) {
  StartRun();
  // 1 / 41 * 41 is just under 1 in single precision.
  hero->AddTriggerForTest(Trigger("最大生命值加成", ToText(41 - hero->MaxHealth())));
  ASSERT_EQ(hero->MaxHealth(), 41);
  hero->Health = 1;
  SkillBoardEditor editor(hero);
  EXPECT_TRUE(editor.Place(At(1, 1, hero->AddSkill("直拳", 1))));
  EXPECT_NE(editor.Lift(1, 1), nullptr);
  EXPECT_EQ(hero->Health, 1);
}

TEST_F(Board, FindsAPlaceThatNeedsATurn) {
  tables.Xinfa("基础心法").Shape = BlockShape("1\n1\n1");
  tables.Skill("横扫").Shape = BlockShape("火,万,火");
  StartRun();
  SkillBoardEditor editor(hero);
  EXPECT_TRUE(editor.Place(editor.FindPlacement(hero->AddSkill("横扫", 1)).value()));
  // 万 adds to both counts: index 0 has it alone, index 3 has it and two 火.
  EXPECT_EQ(editor.ElementCounts()[0].count, 1);
  EXPECT_EQ(editor.ElementCounts()[3].count, 3);
}

TEST_F(Board, ListsTheCastOrderTheDogAndTheCost) {
  tables.Skill("直拳").CostMp = 10;
  tables.Add(cfg::Skill{.Key = "小狗跟随2", .OriginSkill = "小狗跟随", .Star = 3, .CostMp = 15});
  StartRun();
  SkillBoardEditor editor(hero);
  const SkillInstancePtr fist = Equip(*hero, "直拳");
  Equip(*hero, "铁剑");
  EXPECT_EQ(editor.CompanionSkill(), nullptr);
  const SkillInstancePtr dog = Equip(*hero, "小狗跟随2", 3);
  EXPECT_THAT(Named({editor.CompanionSkill()}), ElementsAre("小狗出击！23"));

  editor.MoveUp(fist);
  editor.MoveDown(dog);
  editor.MoveDown(fist);  // past the sword, which has no row
  EXPECT_THAT(editor.CastOrder(), ElementsAre(fist, dog));
  // The fist's step down only passed the sword, so one step up brings the dog before it.
  editor.MoveUp(dog);
  EXPECT_THAT(editor.CastOrder(), ElementsAre(dog, fist));

  EXPECT_EQ(editor.PredictedCostText(), "预期消耗内力:25");
  hero->AddTriggerForTest({"生命支付内力", "0.5"});
  // Half of 10 + 15 is 12.5, cut to 12, and paid in health instead.
  EXPECT_EQ(editor.PredictedCostText(), "预期消耗生命:12");
}

TEST_F(Board, ExpandsOnExtensionCellsUntilShapesOrCellsRunOut) {
  tables.Xinfa("基础心法").Shape = BlockShape("0,1,X,X");
  StartRun();
  BoardExpansion expansion(hero, {BlockShape("X"), BlockShape("X")});
  // Only the X cells at columns 2 and 3 accept a shape, and only when no skill comes with it.
  EXPECT_FALSE(expansion.Place(0, At(0, 0, nullptr)));
  EXPECT_FALSE(expansion.Place(0, At(0, 1, nullptr)));
  EXPECT_FALSE(expansion.Place(0, At(0, 2, hero->AddSkill("直拳", 1))));
  EXPECT_TRUE(expansion.Place(0, At(0, 2, nullptr)));
  EXPECT_FALSE(expansion.IsFinished());
  EXPECT_TRUE(expansion.Place(0, At(0, 3, nullptr)));
  Finish(expansion.Announce());

  // Both extension cells are used up, so two more shapes find no place.
  Finish(GameWindows::ExpandDantian(hero, 2));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("扩展心法成功！", "丹田已满！", "丹田已满！"));
}

}  // namespace
}  // namespace kalvor
