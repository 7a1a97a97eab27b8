/*
 * Runs battles through the BattleManager of an Arena and checks their results, their transcripts
 * and the changes in the fighters. A test either lets Fight play to the end or calls Begin, which
 * stops at the first wait for the clock, and then makes single fighters act by hand. State that a
 * test sets on a fighter before this, such as gauges, flags or counters, picks the case. The last
 * two tests cover the stored line-up and the quick simulation, which needs no running battle.
 */
#include "battle/arena.hpp"
#include "battle/battle_simulator.hpp"
#include "battle/last_battle.hpp"
#include "engine/core/save_store.hpp"
#include "support/recording_mixer.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using Kits = Arena::Kits;
using enum BattleResult;

// Who acted, in order.
std::string Actors(const Arena& arena) {
  std::vector<std::string> names;
  for (const std::string& line : arena.ui.log) {
    // The blanks around 招 leave out casts of 邻, so that a fighter is named once for each cast of
    // 招.
    if (line.starts_with("<UseSkill") && Contains(line, " 招 ")) names.push_back(Split(line, ' ')[1]);
  }
  return Join(names, " ");
}

TEST(Battle, RunsFromMusicToResult) {
  Arena arena("伤害:400", "伤害:25 防御穿透:1");
  const auto mixer = RecordingMixer::Install();
  // Three blows of 400 make the 1200, though the foe had only 1000 health. Two blows of 25 leave
  // 150 of 200, hence 0.75, and 3 + 2 actions make 5 rounds.
  EXPECT_THAT(arena.Fight(), FieldsAre(5, 1200, 150, 0.75f, Player1Wins));
  EXPECT_THAT(arena.ui.Text(), testing::StartsWith("战斗初始化|回合开始|"));
  EXPECT_THAT(arena.ui.Text(), testing::EndsWith("<RoleDie 敌>|战斗结束|玩家胜利"));
  EXPECT_THAT(mixer->played, ElementsAre("战斗循环.mp3", "战斗胜利.mp3", "大地图循环.mp3"));
  // The fighter ends at 150, but his owner's health is left as it was.
  EXPECT_EQ(arena.Hero().Owner->Health, 200);
}

TEST(Battle, Outcomes) {
  EXPECT_THAT(Arena(Kits{""}, Kits{}).Fight(), FieldsAre(0, 0, 200, 1, Player1Wins));
  EXPECT_EQ(Arena("伤害:1000 自我伤害:200").Fight().Result, Player2Wins);
  // The second hero wins the battle, yet the figures are those of the first: the 200 he did to
  // himself and his health of 0.
  EXPECT_THAT(Arena(Kits{"自我伤害:200", "伤害:1000"}, Kits{""}).Fight(), FieldsAre(3, 200, 0, 0, Player1Wins));
}

TEST(Battle, TheLowestSlotActsFirstAndThePlayerBeforeTheEnemy) {
  Arena arena(Kits{"", "", ""}, Kits{"", ""});
  arena.players[2]->Sp = 140;
  // Four gauges are full at once. Slot 0 goes first, then slot 1 with the player ahead of the
  // enemy, and 我2 comes last in spite of his 140.
  arena.players[1]->Sp = arena.enemys[1]->Sp = arena.enemys[0]->Sp = 100;
  EXPECT_EQ(Actors(arena.Begin()), "敌 我1 敌1 我2");
}

TEST(Battle, PausesBetweenActionsButNotBeforeItStarts) {
  Arena arena("");
  // A pause set before the start is cleared by it; one set afterwards holds the gauges still.
  arena.manager.IsPause = true;
  EXPECT_FALSE(arena.Begin().manager.IsPause);
  arena.manager.IsPause = true;
  const float gauge = arena.Hero().Sp;
  for (int frame = 0; frame < 50; ++frame) GameClock::Step();
  EXPECT_EQ(arena.Hero().Sp, gauge);
  arena.manager.IsPause = false;
  EXPECT_GT(arena.Fight().Round, 30);
}

TEST(Battle, TheTimeoutEndsEvenOneWithoutGauges) {
  // An agility of 10 falls to -15 and -80, and neither kit does damage, so the hero's whole loss
  // comes from the timeout.
  Arena arena("@身法加成:-25", "@身法加成:-90");
  EXPECT_THAT(arena.Fight(), FieldsAre(40, 0, 0, 0, Player2Wins));
  EXPECT_THAT(arena.ui.Text(), HasSubstr("<ChangeHp 我 -6>|[我]由于超时，损失6点生命值！"));
  EXPECT_EQ(arena.ui.Count("由于超时"), 10);
}

TEST(Battle, TheBenchFillsTheSlotsOfTheFallenInOrder) {
  // Five slots are filled and two enemies wait. 敌5 has no health and is passed over, so 敌6 takes
  // the slot of 敌, and that of 敌2 stays null.
  Arena arena(Kits{"伤害:5 %count:3"}, Kits{"%hp:5", "", "%hp:5", "", "", "%hp:0", "!先发制人"});
  arena.enemys[6]->CurrentSkill()->SkillCounter = 9;
  arena.Act(arena.Hero());
  EXPECT_THAT(arena.ui.Text(), testing::EndsWith("<RoleDie 敌>|敌死亡，敌6上场|<RoleEnter 敌6>|<RoleDie 敌2>"));
  const BattleTeam& team = arena.enemys;
  EXPECT_THAT(arena.manager.EnemysInField, ElementsAre(team[6], team[1], nullptr, team[3], team[4]));
  EXPECT_EQ(arena.log.Count("BattleManager:没有可替补的人"), 1);
  // Entering the field leaves the gauge empty even with 先发制人, and clears the 9 casts set above.
  EXPECT_EQ(team[6]->Sp, 0);
  EXPECT_EQ(team[6]->CurrentSkill()->SkillCounter, 0);
}

TEST(Battle, StartEffects) {
  // Shares are cut to whole points: 7.9% of 200 is 15.8 and gives 15, and 25% of 30 is 7.5 and
  // moves 7. An empty last column matches any transcript.
  const std::array<const char*, 3> rows[] = {
      {"@战斗开始时获得生命百分比护盾:7.9", "我护盾+15", "回合开始|<ChangeHuDun 我 15>|[我]获得了15点护盾"},
      {"@战斗开始时损失生命值:30 @战斗开始时损失生命百分比:10", "我生命-50", "损失了20点生命值！|<ChangeHp 我 -30>"},
      {"@战斗开始时获得状态:印,2", "我印+2", "[我]获得了状态印(2级)"},
      {"@属性转换:臂力,身法", "我臂力-20 我身法+20", "[我] -> 将20点臂力转换为身法，现在的身法是30点"},
      {"@属性转换百分比:悟性,福缘,25", "我悟性-7 我福缘+7", ""},
      {"!先发制人 伤害:5", "敌生命-5", "[我]天赋「先发制人」生效，立刻补满集气"},
  };
  for (const auto& [kit, changes, shown] : rows) {
    Arena arena(kit);
    EXPECT_EQ(arena.Begin().Changes(), changes);
    EXPECT_THAT(arena.ui.Text(), HasSubstr(shown));
  }
}

TEST(Action, EffectsAroundTheCasts) {
  // Half of the shield of 99 is 49.5, of which 49 stay and 50 go. Self-damage stops at 0 health
  // and the recovery of 3 follows, hence 100 - 97 = 3.
  const std::array<const char*, 3> rows[] = {
      {"", "我护盾-99", "[我]失去了99点护盾，护盾保留率:0"},
      {"@护盾保留:50", "我护盾-50", "<ChangeHuDun 我 -50>"},
      {"@护盾保留:100 !化血为盾 @回合结束获得生命百分比护盾:3", "我护盾+56", "天赋「化血为盾」生效，获得了50点护盾"},
      {"@护盾保留:100 @生命恢复:3 @内力恢复:4", "我生命+3 我内力+4", "[我]在回合结束时回复了3点生命值|<ChangeMp 我 4>"},
      {"自我伤害:500 @生命恢复:3", "我生命-97 我护盾-99", ""},
      {"@护盾保留:100 @回合结束提高属性:悟性,2", "我悟性+2", "[我] -> 在回合结束时提高了悟性属性2点"},
      {"@护盾保留:100 @释放技能前臂力加成:3 释放后提高自身属性本回合:身法,5", "我臂力+3", "在回合结束时减少了3点臂力"},
      {"@护盾保留:100 !调试枪", "敌生命-1000", "[我]对[敌]造成了99999点真实伤害"},
  };
  for (const auto& [kit, changes, shown] : rows) {
    Arena arena(std::string("%hp:100 ") + kit);
    arena.Hero().Hudun = 99;
    // Drops the shield just set from the next comparison.
    arena.Changes();
    arena.Act(arena.Hero());
    EXPECT_EQ(arena.Changes(), changes) << kit;
    EXPECT_THAT(arena.ui.Text(), HasSubstr(shown));
  }
}

TEST(Action, TheMechanismStrikesAfterTwentyOpposingActions) {
  Arena arena("", "!墨子机关");
  EXPECT_THAT(arena.Fight(), FieldsAre(21, 0, 0, 0, Player2Wins));
}

TEST(Action, ExtraActions) {
  Arena arena(Kits{"!影分身"}, Kits{"", "!如影随形"});
  for (int action = 0; action < 3; ++action) arena.Act(arena.Hero());
  // Each action of 我 is answered by 敌1. The third also earns 我 an extra one, so three calls make 4
  // + 4 = 8 rounds.
  EXPECT_EQ(Actors(arena), "我 敌1 我 敌1 我 敌1 我 敌1");
  EXPECT_EQ(arena.manager.CurrentRound(), 8);
  EXPECT_EQ(arena.Changes(), "我回合内攻击强化+5");
}

TEST(Action, NoExtraActionForAFighterThatHasLeftTheField) {
  Arena arena(Kits{"!影分身", ""}, Kits{"!如影随形 伤害:9999 %count:2"});
  // With the count at 2, this action is the third and would earn the extra one, but the answer of
  // the foe fells both heroes first.
  arena.Hero().battleFlags.Set("影分身", 2);
  arena.Act(arena.Hero());
  EXPECT_EQ(arena.manager.CurrentRound(), 2);
}

TEST(LastBattle, IsKeptForTheDebugToolsUnlessTheDiskIsFull) {
  Arena arena(Kits{"", ""}, Kits{""});
  EXPECT_THROW(LoadLastBattle(), SaveError);
  arena.Begin();
  const LineUp lineUp = LoadLastBattle();
  ASSERT_EQ(lineUp.players.size(), 2u);
  EXPECT_EQ(lineUp.players[1]->EquippedSkills.at(0)->Key, "我1招");
  EXPECT_EQ(lineUp.enemys.at(0)->Key, "敌");
  EXPECT_TRUE(SaveStore::KeyExists("LastBattle_PlayerTeam") && SaveStore::KeyExists("LastBattle_EnemyTeam"));

  const auto full = std::make_shared<MemorySaveBackend>();
  full->failWrites = true;
  SaveStore::Install(full);
  const ExpectLoggedError expected{"The line-up of this battle was not saved"};
  SaveLastBattle(arena.players, arena.enemys);
  // Two teams fail to be stored, but one error is logged and nothing is thrown.
  EXPECT_EQ(arena.log.Errors().size(), 1u);
}

TEST(QuickDuel, Outcomes) {
  const std::tuple<const char*, const char*, BattleResult> rows[] = {
      {"@增加攻击:500", "", Draw},  // Any agility at all dodges every blow.
      {"@增加攻击:500", "@闪避:-5", Player1Wins},
      {"@闪避:-5", "@增加攻击:500", Player2Wins},
      {"@增加攻击:5000 @闪避:-5", "@增加攻击:5000 @闪避:-5", Draw},
  };
  for (const auto& [first, second, result] : rows) {
    // The duel works on the owners alone, so the battle of the arena is never begun.
    const Arena arena(first, second);
    EXPECT_EQ(BattleSimulator::SimulateBattle(*arena.Hero().Owner, *arena.Foe().Owner), result) << first << second;
  }
}

}  // namespace
}  // namespace kalvor
