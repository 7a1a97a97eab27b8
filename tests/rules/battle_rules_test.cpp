/*
 * Checks the rules on either side of a fight: what a settlement pays, how a team is put together
 * from its table records, and when the preparation lets a battle begin. The tests fill the tables
 * they need before StartRun, then call the logic directly. They read the outcome from the hero or
 * role and from the dialogs and windows recorded on the way.
 */
#include "engine/core/game_clock.hpp"
#include "rules/battle_result_logic.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules_fixture.hpp"
#include "support/recording_mixer.hpp"

namespace kalvor {
namespace {

class Settlement : public RulesTest {
 protected:
  void Settle(BattleResult result, std::vector<MapPlayerPtr> enemies, std::string bonus = "") {
    ToolsShared::Generator().Force({0.0, 0.0});  // both rewards at nine tenths
    Finish(BattleResultLogic::ProcessBattleResult(enemies, bonus, {.RestHpRate = 0.5f, .Result = result}));
  }
};

TEST_F(Settlement, ADrawPaysByTheAverageLevelLikeAWin) {
  tables.Add(cfg::BonusCollection{.Key = "赏", .BonusSwitch = {"战斗", 4, 4}, .Container = {Entry("金钱", {"100"})}});
  StartRun();
  hero->SetMoney(0);
  // Levels 2 and 3 average 2.5, so the rewards are tested on a level that is no whole number.
  Settle(BattleResult::Draw, {AddEnemy(1, kEnemy, 2), AddEnemy(2, kEnemy, 3)}, "战斗");

  EXPECT_EQ(windows.Last().title, "战后奖励！");
  EXPECT_EQ(dialogs.Last().text, "战斗胜利\n获得经验+70\n获得金钱+24\n获得金钱+100");
  // 24 from the battle and 100 from the bonus.
  EXPECT_EQ(hero->Money(), 124);
  EXPECT_EQ(hero->Health, hero->MaxHealth() / 2);
}

TEST_F(Settlement, ADefeatOnlyResetsTheSkillCounters) {
  StartRun();
  Equip(*hero, "直拳")->SkillCounter = 4;
  // The bonus and the rest rate are passed as for a win, yet health, experience and dialogs must
  // show no trace of them.
  Settle(BattleResult::Player2Wins, {AddEnemy(1)}, "战斗");
  EXPECT_EQ(hero->EquippedSkills[0]->SkillCounter, 0);
  EXPECT_EQ(hero->Exp, 0);
  EXPECT_EQ(hero->Health, 150);
  EXPECT_THAT(dialogs.shown, IsEmpty());
}

TEST_F(Settlement, NamesNoEarlierRewardAndAddsTheTalentsLines) {
  tables.Add(cfg::BonusCollection{.Key = "空", .BonusType = "三选一"});
  tables.Talent("无尽饥渴");
  tables.Talent("冒险启程");
  // Listed in the opposite order to the lines expected below, so those do not follow the order of
  // the hero's talents.
  tables.Role(kHero).InitTalents = {"冒险启程", "无尽饥渴"};
  StartRun();
  // The expected text goes from the money straight to the talents, which leaves no room for this
  // old name.
  hero->LastGetBonus = "旧奖励";
  const ExpectLoggedError expected{"Bonus数量不足"};
  Settle(BattleResult::Player1Wins, {}, "|");
  EXPECT_THAT(dialogs.Last().text, testing::StartsWith("战斗胜利\n获得经验+16\n获得金钱+13\n\n天赋「无尽饥渴」生效："
                                                       "最大生命值+30！\n天赋「冒险启程」生效：获得属性加成："));
  EXPECT_EQ(hero->GetTriggerSumInt("最大生命值加成"), 30);
  int gained = 0;
  // Which attributes grow is left open, so only their sum is checked.
  for (const RoleProperty attribute : kAttributes) gained += hero->GetAdjustAttribute(attribute);
  EXPECT_EQ(gained, 3);
}

TEST_F(Settlement, SilencesTheMusicOnlyWhileItLasts) {
  StartRun();
  const auto mixer = RecordingMixer::Install();
  AudioManager::Instance().PlayBGM("Music/map.mp3", 0, true);
  // The clock has to move and the manager has to update before the mixer holds the current volume.
  const auto musicVolume = [&] {
    GameClock::Step(1);
    AudioManager::Instance().Update();
    return mixer->volumes[AudioSource::Music];
  };
  // The held dialog keeps the settlement unfinished, so the task is started with Forget; waiting
  // for it here would never end. The press lets it finish.
  dialogs.hold = true;
  BattleResultLogic::ProcessBattleResult({}, "", {}).Forget();
  EXPECT_EQ(musicVolume(), 0);
  dialogs.Press();
  EXPECT_EQ(musicVolume(), 0.5f);
}

using Teams = RulesTest;

TEST_F(Teams, SetsAddAndReplaceRolesByLevel) {
  // Sets apply once their level is reached: none at 0, two at 4, three at 8. The replacement joins
  // at the end and does not take the place of the role that leaves. The unknown kind in the last
  // set does no harm until level 9, where it throws.
  tables.Add(cfg::Battle{
      .Key = "山寨",
      .BattleSets = {{1, "增加角色", kEnemy}, {3, "增加角色", kHero}, {5, "替换角色", "山贼#货郎"}, {9, "围观", ""}}});
  StartRun();
  EXPECT_THAT(BattleTeamLogic::GenerateBattleTeam("山寨", 0), IsEmpty());
  EXPECT_THAT(KeysOf(BattleTeamLogic::GenerateBattleTeam("山寨", 4)), ElementsAre(kEnemy, kHero));
  const auto team = BattleTeamLogic::GenerateBattleTeam("山寨", 8);
  ASSERT_THAT(KeysOf(team), ElementsAre(kHero, kPasserBy));
  EXPECT_EQ(team[1]->Level, 5);
  EXPECT_THROW(BattleTeamLogic::GenerateBattleTeam("山寨", 9), std::runtime_error);
}

TEST_F(Teams, ARoleGrowsByItsTemplateAndTheDifficulty) {
  tables.Talent("铁骨");
  tables.Xinfa("高深心法");
  tables.Skill("扫腿", 2);
  // The role is level 5, so the entry for level 6 must leave no mark. One of the two 直拳1 is raised
  // to 3 and the other is replaced by 扫腿2. The formula gives 10 + 2 × 5 = 20.
  tables.Add(cfg::Teammate{.Key = kEnemy,
                           .EquipSkills = {{"直拳", 1}, {"直拳", 1}},
                           .EquipTriggers = {{"命中", "7"}},
                           .SkillGrowTemplate = {{1, "设置技能", "直拳#3"},
                                                 {1, "增加技能", "铁剑#1"},
                                                 {2, "替换技能", "直拳#扫腿#2"},
                                                 {2, "替换心法", "高深心法"},
                                                 {3, "增加词条", "连击#5#10"},
                                                 {4, "公式词条", "闪避#公式@等级乘数加基础|10|2#3"},
                                                 {5, "增加天赋", "铁骨"},
                                                 {5, "顿悟", ""},
                                                 {6, "增加技能", "直拳#1"}}});
  StartRun().SetKeyValue("难度", "4");
  const MapPlayerPtr role = AddEnemy(1, kEnemy, 5);
  BattleTeamLogic::SetRoleInfo(5, kEnemy, role);

  EXPECT_THAT(Named(role->EquippedSkills), ElementsAre("扫腿2", "直拳3", "铁剑1"));
  EXPECT_EQ(role->EquippedXinfa->Key, "高深心法");
  EXPECT_TRUE(role->HasTalent("铁骨"));
  // The parts after the name are joined by commas, so 连击#5#10 is stored as "5,10". The last two
  // triggers stand in no entry above and come from the difficulty.
  for (const Trigger& trigger : {Trigger("命中", "7"), Trigger("连击", "5,10"), Trigger("闪避", "20,3"),
                                 Trigger("最大生命值百分比加成", "120"), Trigger("最终伤害值百分比加成", "50")}) {
    EXPECT_TRUE(role->HasTrigger(trigger.Key, trigger.Value)) << trigger.Key;
  }
}

using Preparation = RulesTest;

TEST_F(Preparation, RefusesABareBoardOnlyWhileASkillCouldBeEquipped) {
  // Four cells in a row find no place on the hero's board, so holding this skill alone does not
  // block the start. 直拳 does fit, and the start is refused until it is equipped.
  tables.Skill("长蛇").Shape = BlockShape("金,金,金,金");
  StartRun();
  const BattlePreparation panel(hero, {});
  EXPECT_EQ(panel.EnemyAttrText() + panel.EnemySkillText(), "");
  EXPECT_TRUE(panel.TryStart());
  Give("长蛇", 1, 1);
  EXPECT_TRUE(panel.TryStart());
  Give("直拳", 1, 1);
  EXPECT_FALSE(panel.TryStart());
  EXPECT_EQ(dialogs.Last().text, "请装备上技能再进入战斗！");
  ScriptedWindows::EquipWhatFits(hero);
  EXPECT_TRUE(panel.TryStart());
}

TEST_F(Preparation, IsIntroducedOnce) {
  Finish(BattlePreparation::Introduce());
  Finish(BattlePreparation::Introduce());
  // The total over both calls, so the second has added nothing.
  EXPECT_EQ(dialogs.shown.size(), 4u);
}

}  // namespace
}  // namespace kalvor
