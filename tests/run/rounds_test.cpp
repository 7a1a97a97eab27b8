/*
 * Plays the parts of a round one at a time: the hero's step, buffs and gods running out, meetings
 * and battles, the enemies' walk, level gains and inheritance. The tests change the tables, start
 * the run, place roles on the ring of cells and then run game methods to their end through Finish.
 * The winner set in windows decides the battles, and results are read from marks, dialogs, view
 * and the roles themselves. Enemies here walk towards lower cell numbers and wrap round after cell
 * 0.
 */
#include "config/levels.hpp"
#include "run/run_fixture.hpp"

namespace kalvor {
namespace {

using RoundsTest = RunTest;
using Side = ScriptedWindows::Side;

TEST_F(RoundsTest, AStepAppliesTheTriggersOfTheCell) {
  tables.Role(kHero).BaseWuxing = 20;
  tables.Talent("行万里路");
  StartRun();
  hero->AddTalent("行万里路");
  hero->CurrentLocation = CellAt(1).Position;
  CellAt(2).AddTrigger(
      {"福地", 1, {{"最强两个属性加点", "3"}, {"最大生命值百分比加成", "10"}, {"恢复最大生命值百分比", "-10"}}});

  Finish(game.StartPlayerRound());
  // The cell's triggers act in the order they are listed. 最大生命值 rises from 150 to 165 first, so
  // the loss of 10 percent is 16.5, cut to 16; before the rise it would have been 15. The rise
  // itself does not heal, which leaves 150 - 16.
  EXPECT_THAT(view.calls, ElementsAre("MovePlayer 陆青禾 1", "PopPassInfo 生命+2", "PopPassInfo 悟性+3，臂力+3",
                                      "PopPassInfo 最大生命值+10%", "PopPassInfo 生命-16"));
  EXPECT_EQ(hero->GetFinalAttribute(RoleProperty::Bili), 13);
  EXPECT_EQ(hero->MaxHealth(), 165);
  EXPECT_EQ(hero->Health, 150 - 16);
}

TEST_F(RoundsTest, AnEscortIsAmbushedOnThirtyDrawsInAHundredAndOne) {
  tables.Add(cfg::Battle{.Key = "走镖战斗", .BattleSets = {{1, "增加角色", kEnemy}}});
  tables.Row<cfg::Teammate>(kEnemy);
  windows.winner = Side::Enemy;
  StartRun().AddTask(std::make_shared<TaskInstance>(TaskInstance{.TaskId = "走镖"}));
  // Scaled to 101 outcomes these are 30 and 29: the first just misses the thirty outcomes 0 to 29,
  // the second is the last of them. The half keeps rounding away from the border.
  ToolsShared::Generator().Force({30.5 / 101, 29.5 / 101});
  Finish(game.BeforeRollDiceProcess());
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  Finish(game.BeforeRollDiceProcess());
  EXPECT_EQ(dialogs.Texts().at(0), "你的镖被人盯上了！");
  EXPECT_EQ(dialogs.Last().text, "走镖失败！");
}

TEST_F(RoundsTest, BuffsAndGodsStopActingWhenTheyRunOut) {
  tables.Add(cfg::MapBuff{.Key = "醉", .ExecuteTiming = {MapBuffExecuteTime::Xun}, .Talenttriggers = {{"防御", "1"}}});
  tables.Add(
      cfg::MapBuff{.Key = "怒", .ExecuteTiming = {MapBuffExecuteTime::Battle}, .Talenttriggers = {{"防御", "2"}}});
  tables.Add(cfg::God{.Key = "财神", .Time = 2, .Triggers = {{"防御", "4"}}});
  StartRun();
  hero->AddMapBuff("醉", 1);
  hero->AddMapBuff("怒", 1);
  // The 9 belongs to the god on the cell. Once the hero has taken him, the Time of 2 from the
  // table counts.
  CellAt(5).God = LocationGod{"财神", 9};
  Finish(game.SetPlayerLocation(hero, CellAt(5).Position));
  EXPECT_TRUE(view.Saw("RemoveGod 财神 False"));
  EXPECT_FALSE(CellAt(5).God);

  Finish(game.ExecuteMapBuffs(hero, MapBuffExecuteTime::Xun));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("玩家陆青禾的醉效果消失了"));
  game.ExecuteGodTime(hero);
  // Only the Xun buff was used up, so 怒 with 2 and the god with 4 make 6. The second call ends the
  // god and leaves 2.
  EXPECT_EQ(hero->GetTriggerSumInt("防御"), 6);
  game.ExecuteGodTime(hero);
  EXPECT_EQ(hero->GetTriggerSumInt("防御"), 2);
}

TEST_F(RoundsTest, AMeetingReplacesThePassEventsButNotTheStayEvents) {
  OnPass(0, "路过", {Marks("路过")});
  OnStay(0, "停留", {{"拒绝", {}}});
  On(TriggerEventType::MeetRole, {Marks("货郎")}).Condition = {{"地图NPC", {kPasserBy}}};
  // With 停留, passing the bandit neither starts a fight nor replaces the pass event, so the first
  // check below still marks 路过.
  Bandit().MapNpcBattleType.BattleType = "停留";
  StartRun();
  const MapPlayerPtr bandit = AddEnemy(0);
  Finish(game.CheckPassEvent(hero->CurrentLocation));
  AddEnemy(0, kPasserBy);
  Finish(game.CheckPassEvent(hero->CurrentLocation));
  EXPECT_THAT(marks, ElementsAre("路过", "货郎"));

  // Whoever is placed, it is the hero's cell that is checked.
  Finish(game.SetPlayerLocation(bandit, CellAt(7).Position));
  EXPECT_THAT(marks, ElementsAre("路过", "货郎", "货郎"));
  EXPECT_EQ(Runtime().MapStories.At("停留"), "1");
  EXPECT_THAT(windows.battles, IsEmpty());
}

TEST_F(RoundsTest, ARoleThatItsEventSentAwayIsNotFought) {
  // The event removes the bandit in the middle of the meeting. The battle must then be dropped,
  // and the id of the role being met still has to go back to -1.
  Bandit().MeetEvent = tables.Add(cfg::Event{.Key = "劝退", .Commands = {{"赶走", {}}}}).Key;
  StartRun();
  Finish(game.OnMeetEnemy(AddEnemy(0), Bandit().MapNpcBattleType));
  EXPECT_THAT(windows.battles, IsEmpty());
  EXPECT_EQ(Runtime().CurrentMeetEnemyId, -1);
}

TEST_F(RoundsTest, ALossCostsARoundAndAWinScoresAndRemovesTheRole) {
  Bandit().MapNpcBattleType = {.WinNpcInfluence = "消失", .LosePlayerInfluence = "跳过下回合"};
  tables.Role(kEnemy).RoleType = RoleType::EliteEnemy;
  On(TriggerEventType::DefeatEnemy, {Marks("胜")});
  On(TriggerEventType::DefeatedByEnemy, {Marks("败")});
  StartRun();
  Equip(*hero, "直拳");
  Equip(*hero, "直拳");
  const MapPlayerPtr bandit = AddEnemy(3, kEnemy, 5);
  // Only the trigger whose last field is true acts on the enemy in battle, giving 1 where both
  // would give 3. It acts for the battle alone and does not stay on the bandit.
  CellAt(3).AddTrigger({"陷阱", 1, {{"防御", "1"}}, true});
  CellAt(3).AddTrigger({"福地", 1, {{"防御", "2"}}, false});

  windows.winner = Side::Enemy;
  Finish(game.BattleWithMapPlayer(bandit, Bandit().MapNpcBattleType));
  EXPECT_EQ(windows.battles.at(0).enemies.at(0)->GetTriggerSumInt("防御"), 1);
  EXPECT_FALSE(bandit->HasTrigger("防御"));
  // The round that is skipped also clears the flag, so the loss costs one round and no more.
  Finish(game.StartPlayerRound());
  EXPECT_EQ(dialogs.Last().text, "回合被跳过了");
  EXPECT_FALSE(hero->SkipNextRound || view.Saw("MovePlayer"));

  windows.winner = Side::Player;
  Finish(game.BattleWithMapPlayer(bandit, Bandit().MapNpcBattleType));
  EXPECT_THAT(marks, ElementsAre("败", "胜"));
  EXPECT_EQ(Runtime().EnemyScore, 75);
  // Two battles were fought with two copies equipped, and the count is 2, not 4.
  EXPECT_EQ(Runtime().GetSkillUseCount("直拳"), 2);
  EXPECT_FALSE(Runtime().HasPlayer(bandit));
}

TEST_F(RoundsTest, ATeamMateIsPreparedOnceAlsoAcrossASave) {
  tables.Add(cfg::Teammate{.Key = kPasserBy, .EquipSkills = {{"直拳", 1}}, .EquipTriggers = {{"防御", "3"}}});
  windows.winner = Side::Player;
  StartRun();
  game.AddTeamMate(MapPlayerFactory::CreateMapPlayer(kPasserBy, {}, MapPlayer::Type::Other, 1));
  for (int battle = 0; battle < 2; ++battle) {
    Finish(game.StartBattleWithTeam({AddEnemy(1)}, ""));
    SaveAndLoad();
  }
  // Preparing him a second time would show two skills and 防御 6. The load between the battles makes
  // sure that the save remembers he was prepared.
  const MapPlayer& mate = *windows.battles.at(1).players.at(1);
  EXPECT_EQ(mate.EquippedSkills.size(), 1u);
  EXPECT_EQ(mate.GetTriggerSumInt("防御"), 3);
}

TEST_F(RoundsTest, EnemiesWalkInTurnAndOneWhoFallsEndsTheirRound) {
  Bandit().MoveLogic = {1, "2", "2"};
  Bandit().MapNpcBattleType = {.BattleType = "停留", .WinNpcInfluence = "消失"};
  windows.winner = Side::Player;
  StartRun().CurrentRound = 1;
  const MapPlayerPtr crossing = AddEnemy(1);
  const MapPlayerPtr arriving = AddEnemy(2);
  const MapPlayerPtr last = AddEnemy(8);

  // Each enemy walks 2 cells. The first passes the hero, from 1 over 0 to 11, and does not fight
  // because 停留 asks for a stop on his cell. The second goes from 2 to 0, fights and falls, and
  // that ends the round before the last one has moved.
  Finish(game.MonsterRound());
  EXPECT_EQ(windows.battles.size(), 1u);
  EXPECT_EQ(crossing->CurrentLocation, CellAt(11).Position);
  EXPECT_FALSE(Runtime().HasPlayer(arriving));
  EXPECT_EQ(last->CurrentLocation, CellAt(8).Position);

  Runtime().CurrentRound = 2;
  Runtime().SetCounter("不许动山贼", 3);
  Finish(game.MonsterRound());
  // Still the 2 steps of the first round, while the enemy held up on cell 8 now walks to 6.
  EXPECT_EQ(crossing->TotalMoveSteps, 2);
  EXPECT_EQ(last->CurrentLocation, CellAt(6).Position);
  EXPECT_EQ(Runtime().CurrentMeetEnemyId, -1);
}

TEST_F(RoundsTest, AGatekeeperWhoHasJustComeStillSetsOutWhenAnEnemyFalls) {
  Bandit().MoveLogic = {1, "2", "2"};
  Bandit().MapNpcBattleType = {.BattleType = "停留", .WinNpcInfluence = "消失"};
  cfg::MapEnemy& gatekeeperRecord = tables.Gatekeeper("关主");
  gatekeeperRecord.MoveLogic = {1, "2", "2"};
  gatekeeperRecord.MapNpcBattleType.BattleType = "经过|停留";
  windows.winner = Side::Player;
  // With 0 the gatekeeper has not walked yet: he sets out although the bandit has just fallen,
  // reaches cell 0 and fights the second battle. With 1 he is stopped on cell 2 like the others.
  for (const int walked : {0, 1}) {
    StartRun().CurrentRound = 30;
    AddEnemy(2);
    const MapPlayerPtr after = AddEnemy(8);
    const MapPlayerPtr gatekeeper = AddEnemy(2, "关主");
    gatekeeper->TotalMoveRounds = walked;
    // StartRun does not empty the list of battles, so those of the first pass would be counted
    // again.
    windows.battles.clear();

    Finish(game.MonsterRound());
    EXPECT_EQ(after->CurrentLocation, CellAt(8).Position);
    EXPECT_EQ(windows.battles.size(), walked == 0 ? 2u : 1u) << walked;
    EXPECT_EQ(gatekeeper->CurrentLocation, CellAt(walked == 0 ? 0 : 2).Position) << walked;
  }
}

TEST_F(RoundsTest, AnEnemyGainsLevelsByItsRule) {
  // Every enemy starts at level 3 and the hero is at 1. WithPlayer 5 gives 1 + 5 = 6, and -5 would
  // give -4 but stops at 1. The largest int plus 1 does not fit an int, so the limit has to hold
  // without the sum wrapping round.
  const struct {
    cfg::MapEnemyLvUpFunction rule;
    int moved;
    int level;
  } cases[] = {{{"WithMoveRound", "4#x#2"}, 1, 3},
               {{"WithMoveRound", "4#x#2"}, 2, 4},
               {{"WithStep", "5#x#1"}, 3, 3},
               {{"WithStep", "5#x#1"}, 4, 4},
               {{"WithStep", "-1##1"}, 0, 6},
               {{"WithStep", "0##0"}, 0, 4},
               {{"WithPlayer", "5"}, 0, 6},
               {{"WithPlayer", "-5"}, 0, 1},
               {{"", ""}, 99, 3},
               // No higher than a save keeps.
               {{"WithPlayer", "2147483647"}, 0, cfg::kLevelRange.most}};
  for (const auto& [rule, moved, level] : cases) {
    Bandit().LvUpFunction = rule;
    StartRun();
    const MapPlayerPtr enemy = AddEnemy(1, kEnemy, 3);
    // Both counters get the same value, so one column serves the rule for rounds and the rule for
    // steps.
    enemy->MoveRounds = enemy->MoveSteps = moved;
    game.CheckEnemyLevelUp(enemy);
    EXPECT_EQ(enemy->Level, level) << rule.LvUpLogic << " " << rule.LvUpArgvs << " after " << moved;
  }
}

TEST_F(RoundsTest, LevelsAreRewardedOneByOneAndEverySecondOpensTheBoard) {
  // Five X cells are enough for the two expansions, at levels 2 and 4, that take four of them.
  tables.Xinfa("基础心法").Shape.Content = "1,X,X\nX,X,X";
  tables.Talent("甲");
  tables.Add(cfg::BonusCollection{.Key = "悟道", .Container = {{{"获得天赋", {"甲"}}, 1, "1"}}});
  tables.Add(cfg::RoleLevelUpBonus{.Key = "三级", .Condition = {{"主角等级", {"3", "="}}}, .BonusKeys = {"悟道"}});
  StartRun();
  // All three levels are gained before the first check, which must still reward each in turn. The
  // enemy's level below must not be announced.
  for (int level = 0; level < 3; ++level) hero->LevelUp();
  AddEnemy(1)->LevelUp();

  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  Finish(game.CheckPlayerLevelUp());
  Finish(game.CheckPlayerLevelUp());
  std::vector<std::string> levels = dialogs.Texts();
  // Leaves the texts about levels and the opening of the board, and drops what bonuses and
  // expansions say in between.
  std::erase_if(levels, [](const std::string& text) { return !Contains(text, "级") && !Contains(text, "是时候"); });
  EXPECT_THAT(levels,
              ElementsAre("恭喜玩家陆青禾升到了2级！", "是时候强化心法了！", "本级无奖励", "恭喜玩家陆青禾升到了3级！",
                          "恭喜玩家陆青禾升到了4级！", "是时候强化心法了！", "本级无奖励"));
  EXPECT_EQ(hero->Dantian.ExpandedBlocksPos.size(), 4u);
  // The expansion of level 2 was opened first, so the bonus choice of level 3 is the second
  // window.
  EXPECT_EQ(windows.opened.at(1).title, "升级！");
  EXPECT_THAT(Runtime().LevelUpSelectBonus, ElementsAre("三级", "悟道"));
}

TEST_F(RoundsTest, InheritanceIsGrantedInTableOrder) {
  for (const char* talent : {"甲", "乙", "丙"}) tables.Talent(talent);
  const auto gives = [](const char* talent, int count) {
    return cfg::BonusContainer{{"获得天赋", {talent}}, count, "1"};
  };
  tables.Add(cfg::InheritItem{.Key = "家传", .BonusType = "获取所有", .Container = {gives("甲", 1), gives("乙", 1)}});
  tables.Add(cfg::InheritItem{.Key = "未选", .BonusType = "获取所有", .Container = {gives("丙", 1)}});
  // 随机 logs the expected error and still grants: 丙 can only come from here, since 未选 is not among
  // the inherited items.
  tables.Add(cfg::InheritItem{.Key = "抽签", .BonusType = "随机", .Container = {gives("甲", 0), gives("丙", 2)}});
  // Chosen in the reverse of the table's order; granted like this, 丙 would come first.
  StartRun().InheritItems = {{"抽签", 0}, {"家传", 0}};
  const ExpectLoggedError expected{"目前只实现了获取所有"};
  Finish(game.ExecuteInheritEvent());
  EXPECT_THAT(hero->TalentsKeys, ElementsAre("甲", "乙", "丙"));
}

}  // namespace
}  // namespace kalvor
