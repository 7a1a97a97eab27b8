/*
 * Commands are tried by name on the small run, covering money, experience, health, skills,
 * rewards, battles, teleports, location levels and gods. Table rows are added first, and Start
 * then begins a run without money so that amounts are easy to read. A command answers in one of
 * three ways: it succeeds, it returns false after a log line or a message to the player, or it
 * raises CommandError for arguments it cannot use. Random results are made certain by forcing the
 * generator just before the command.
 */
#include "commands/selectors.hpp"
#include "config/levels.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/text.hpp"
#include "support/small_game.hpp"

namespace kalvor {
namespace {

using Texts = std::vector<std::string>;

// The hero's attributes of 10 give him a money ratio of 1.5 and an experience ratio of 1.25.
class GeneralCommandsTest : public SmallGameTest {
 protected:
  void AddPurse(int lowestLevel = 0) {
    tables.Add(cfg::BonusCollection{.Key = "钱袋",
                                    .BonusSwitch = {.BonusTag = "财物", .BonusLvMin = lowestLevel},
                                    .Container = {{.Bonus = {"金钱", {"7"}}, .Cnt = 1, .Weight = "1"}}});
  }
  // An event that writes its own key under "ran", and then refuses.
  void AddTracedEvent(const std::string& key) {
    tables.Add(cfg::Event{.Key = key, .Commands = {{"设置KeyValue", {"ran", key}}, {"胜利", {"1"}}}});
  }
  void Start() {
    StartRun();
    hero->SetMoney(0);
  }
};

// The pinned total falls when a command is dropped or when two register under one name.
TEST_F(GeneralCommandsTest, NoCommandIsMissingOrHidesAnother) {
  // With "打开行囊", through which the inn and a map card use the bag.
  EXPECT_EQ(CommandManager::Instance().Names().size(), 166u);
}

TEST_F(GeneralCommandsTest, TheCommandsOfAHerosFirstTalentFindHimInTheRun) {
  tables.Talent("横财").AddCommands = {{"获得金钱弹字", {"0", "10"}}, {"获得诅咒", {"2"}}};
  tables.Role(kHero).InitTalents = {"横财"};
  // StartRun is used and not Start, which would set the money back to 0 after the talent had paid
  // it: 10 × 1.5 = 15.
  StartRun();
  EXPECT_EQ(hero->Money(), 15);
  EXPECT_EQ(hero->GetTriggerSumInt("战斗开始时损失生命值"), 2);
  EXPECT_EQ(hero->TalentsKeys.Names(), Texts{"横财"});
}

TEST_F(GeneralCommandsTest, BadArgumentsRaiseTheInterpretersErrorBeforeAnyChange) {
  Start();
  const std::vector<std::pair<std::string, Args>> calls = {
      {"改变金钱", {}},
      {"获得金钱", {"1"}},
      {"获得随机金钱", {"10", "x"}},
      {"替换技能", {"直拳", "1"}},
      {"获得技能", {"直拳"}},
      {"获得技能静默", {"直拳", "1", "多"}},
      {"传送", {"1"}},
      {"弹窗文字", {}},
      {"选择事件", {"何去何从"}},
      {"触发战斗", {"无名", "高"}},
      {"系统设定", {"难度"}},
      {"随机事件奖励播报", {"{0}", "金钱|1"}},
      // Levels beyond any table's, which would be kept by no save.
      {"随机地点级别变化", {"2147483647"}},
      {"按序随机地点级别变化", {"3", "-1001"}},
      {"触发战斗", {kEnemy, "1001"}},
      {"生成地图敌人", {kEnemy, "-2147483648"}},
  };
  for (const auto& [name, args] : calls) {
    const ExpectLoggedError failed{"Command " + name};
    EXPECT_THROW(Execute(name, args), CommandError) << name;
  }
  EXPECT_EQ(hero->Money(), 0);
  EXPECT_TRUE(hero->Skills.empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GeneralCommandsTest, MissingContentIsLoggedAndRefused) {
  Start();
  hero->AddSkill("直拳", 1);
  const std::vector<std::pair<std::string, Args>> calls = {
      {"获得随机奖励", {"财物", "0", "1"}},
      {"三选一奖励", {"财物", "0", "1"}},
      {"随机事件奖励播报", {"{0}{1}", "金钱|0|10", "奖励|财物|0|1"}},
      {"获得技能", {"直拳", "9"}},
      {"获得技能附带词条", {"无名", "1"}},
      {"替换技能", {"直拳", "1", "无名", "1"}},
      {"传送", {"4", "0"}},
      {"随机生成神仙", {}},
      {"改变势力好感度", {"丐帮", "1"}},
      {"添加势力任务", {"丐帮", "送信", "多余"}},
  };
  for (const auto& [name, args] : calls) {
    log.Clear();
    const ExpectLoggedError refused{""};
    EXPECT_FALSE(Execute(name, args)) << name;
    // One line per refusal, so an inner failure must not be logged a second time by its caller.
    EXPECT_EQ(log.Errors().size(), 1u) << name;
  }
  // The broadcast lists 10 money before a reward that does not exist, so its parts must be found
  // before any is paid. Likewise 替换技能 keeps 直拳 when the new skill is unknown.
  EXPECT_EQ(hero->Money(), 0);
  EXPECT_EQ(hero->Skills.size(), 1u);
  EXPECT_TRUE(dialogs.shown.empty() && windows.opened.empty());
}

TEST_F(GeneralCommandsTest, FactionsKeepFameAndTasks) {
  Start();
  // This refers into the vector of forces, so no force may be added while it is in use.
  const ForceInstance& force = Runtime().Forces.emplace_back(ForceInstance{.Key = "丐帮", .Fame = 2});
  EXPECT_TRUE(Execute("改变势力好感度", {"丐帮", "-5"}));
  for (const char* name : {"添加势力任务", "添加势力任务", "完成势力任务"})
    EXPECT_TRUE(Execute(name, {"丐帮", "送信"}));
  EXPECT_EQ(force.Fame, -3);
  // The task was added twice but is listed once, and finishing it records it without taking it off
  // the active list.
  EXPECT_EQ(force.ActiveMapTasks, Texts{"送信"});
  EXPECT_EQ(force.FinishedMapTasks, Texts{"送信"});
  EXPECT_EQ(dialogs.Texts().front(), "势力丐帮好感度变化-5");
}

TEST_F(GeneralCommandsTest, MoneyFormulas) {
  Start();
  hero->Level = 3;
  const struct {
    std::string name;
    Args args;
    int change;
  } cases[] = {
      {"改变金钱", {"-30"}, -30},
      {"金钱翻倍", {}, 1000},
      {"获得金钱", {"0.5", "10"}, 16},  // 11.5 is rounded down before the ratio, and 16.5 after it.
      {"获得金钱弹字", {"0.5", "10"}, 16},
      {"获得随机金钱", {"100", "0.5"}, 200},
      {"失去随机金钱", {"100", "0.5"}, -200},
      {"增加金钱_玩家等级_属性", {"10", "福缘"}, 15},
  };
  for (const auto& [name, args, change] : cases) {
    hero->SetMoney(1000);
    EngineRandom::Generator().Force({0});
    EXPECT_TRUE(Execute(name, args));
    EXPECT_EQ(hero->Money(), 1000 + change) << name;
  }
  EXPECT_EQ(dialogs.Texts(),
            (Texts{"陆青禾获得了16金钱", "陆青禾获得了16金钱", "陆青禾获得了200金钱", "陆青禾失去了200金钱"}));
  EXPECT_EQ(dialogs.shown[1].kind, ScriptedDialogs::Kind::Notice);
}

TEST_F(GeneralCommandsTest, ExperienceGoesToTheHeroThoughTheTextNamesTheSource) {
  Start();
  const MapPlayerPtr bandit = AddEnemy(3);
  // At level 1 the sum is 1 × 1 + 3 = 4, and the hero's ratio of 1.25 makes it 5. The bandit lends
  // only his name to the text.
  EXPECT_TRUE(ExecuteIn(CommandContext::Of(bandit), "获得经验", {"1", "3"}));
  EXPECT_EQ(dialogs.Last().text, "山贼获得了5经验");
  EXPECT_EQ(hero->Exp, 5);
  EXPECT_EQ(bandit->Exp, 0);
  EXPECT_TRUE(Execute("增加经验_玩家等级_属性", {"6", "悟性"}));
  // The second gain of 9 is one and a half times 6; the experience ratio of 1.25 would have given
  // 7.
  EXPECT_EQ(hero->Exp, 5 + 9);
}

TEST_F(GeneralCommandsTest, HealthAndInnerForceStayWithinBounds) {
  Start();
  Execute("改变最大生命值", {"-50"});
  ASSERT_EQ(hero->MaxHealth(), 100);
  Execute("休息");
  Execute("改变生命值百分比", {"-0.3"});
  EXPECT_EQ(hero->Health, 69);  // Single precision makes it a little more than 30, and it is rounded down.
  Execute("改变生命值", {"-500"});
  EXPECT_EQ(hero->Health, 0);
  Execute("改变内力值", {"-500"});
  EXPECT_EQ(hero->Mp, 0);
  Execute("改变内力值", {"500"});
  EXPECT_EQ(hero->Mp, hero->MaxMp());
}

TEST_F(GeneralCommandsTest, BroadcastFillsEachPlaceholderWithItsReward) {
  AddPurse();
  Start();
  // For {0}, 1.9 + 10 = 11.9 becomes 11, and 11 × 1.5 = 16.5 becomes 16. "别的" is no known kind of
  // reward, so {2} stays in the text as it was.
  EXPECT_TRUE(
      Execute("随机事件奖励播报", {"{player}:{0},{1},{2},{3}", "金钱|1.9|10", "属性|臂力|2", "别的", "奖励|财物|0|1"}));
  EXPECT_TRUE(view.Saw("PopPassInfo 金钱+16"));
  EXPECT_TRUE(view.Saw("陆青禾:16,2,{2}," + hero->LastGetBonus));
  EXPECT_TRUE(hero->LastGetBonus.starts_with("金钱+"));
  EXPECT_EQ(hero->GetTriggerSumInt("臂力加成"), 2);
}

TEST_F(GeneralCommandsTest, LuckRaisesTheBonusLevel) {
  AddPurse(/*lowestLevel=*/5);
  Start();
  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  // Here 1 + 1 = 2 gives 2 × 1.82 = 3.64, below the purse's lowest level of 5. The 3 of the next
  // call gives 5.46 and passes.
  EXPECT_FALSE(Execute("获得随机奖励", {"财物", "1", "1"}));
  EXPECT_TRUE(Execute("获得随机奖励", {"财物", "1", "2"}));  // 3 × 1.82
  EXPECT_EQ(dialogs.Last().text, "陆青禾获得了" + hero->LastGetBonus);
  EXPECT_TRUE(Execute("三选一奖励", {"财物", "1", "2"}));
  EXPECT_EQ(windows.Last().title, "选择奖励");
}

TEST_F(GeneralCommandsTest, SkillsOnTheBoardAreNeitherReplacedNorRemoved) {
  Start();
  ToolsShared::FakeRandomFlag = true;  // No new skill draws a trigger.
  ToolsShared::FIXED_RANDOM_SEED = 0.99;
  Equip(*hero, "直拳");
  const ExpectLoggedError expected{"陆青禾没有直拳(1级)技能"};
  // The only 直拳 is on the board, so none is found that may be replaced.
  EXPECT_FALSE(Execute("替换技能", {"直拳", "1", "铁剑", "2"}));
  EXPECT_TRUE(log.Contains("陆青禾没有直拳(1级)技能"));
  // Alternatives are separated by a bar and one of them is granted, as the single skill left after
  // the exchange shows, though the text repeats the argument whole.
  EXPECT_TRUE(Execute("获得技能", {"直拳|直拳", "1", "0"}));
  EXPECT_EQ(dialogs.Last().text, "陆青禾获得了直拳|直拳(1级)");
  EXPECT_TRUE(Execute("替换技能", {"直拳", "1", "铁剑", "2"}));
  ASSERT_EQ(hero->Skills.size(), 1u);
  EXPECT_EQ(hero->Skills[0]->Key, "铁剑");
  Execute("移除所有技能");
  EXPECT_EQ(hero->GetAllSkills(), hero->EquippedSkills);
  EXPECT_EQ(hero->EquippedSkills.size(), 1u);
}

TEST_F(GeneralCommandsTest, SkillRewardOffersEachOneStarSkillOnce) {
  tables.Skill("崩拳", 3).OriginSkill = "直拳";
  Start();
  Finish(SelectSkillReward(hero, 2));
  EXPECT_EQ(dialogs.shown.at(0).buttons, (Texts{"直拳", "铁剑"}));
  // Two picks follow each other with no answer queued. The first button is taken both times, so
  // the same skill can be won twice.
  EXPECT_EQ(dialogs.Count("你获得了技能：直拳1星"), 2);
  EXPECT_EQ(hero->Skills.size(), 2u);
}

TEST_F(GeneralCommandsTest, SkillRewardAsksNothingOfAnEmptyPool) {
  tables.Row<cfg::SkillBag>(kSkillBag).Skills.clear();
  Start();
  Finish(SelectSkillReward(hero, 3));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GeneralCommandsTest, LevelUpRewardRewardsEachLevelOnce) {
  AddPurse();
  tables.Add(cfg::RoleLevelUpBonus{.Key = "每级", .BonusKeys = {"钱袋"}});
  Start();
  EXPECT_TRUE(Execute("升级奖励", {"4"}));
  // The command has already paid for the three levels from 1 to 4, so the regular check must find
  // nothing still owed.
  Finish(game.CheckPlayerLevelUp());
  EXPECT_EQ(hero->Level, 4);
  EXPECT_EQ(windows.Count(ScriptedWindows::Kind::Bonus), 3);
  EXPECT_EQ(dialogs.Count("恭喜玩家"), 1);
}

TEST_F(GeneralCommandsTest, LevelUpRewardStopsAtALevelWithoutReward) {
  Start();
  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  EXPECT_FALSE(Execute("升级奖励", {"4"}));
  // Level 2 is gained before its reward is looked for, and the failure keeps levels 3 and 4 from
  // following.
  EXPECT_EQ(hero->Level, 2);
  EXPECT_EQ(dialogs.Last().text, "本级无奖励");
}

TEST_F(GeneralCommandsTest, RecordsOfTheRunAndAcrossRuns) {
  Start();
  Execute("系统设定", {"模式", "甲"});
  Execute("系统设定", {"模式", "乙"});
  // The first value stays; a second 系统设定 for the same key changes nothing.
  EXPECT_EQ(Runtime().GetKeyValue("模式"), "甲");
  Execute("设置计数器", {"连击", "3"});
  EXPECT_EQ(Runtime().GetRoundCounter("连击"), 3);
  // Cancelling gives no way out: the curse is counted and its trigger added all the same.
  dialogs.Answer({"取消"});
  EXPECT_TRUE(Execute("获得诅咒", {"2"}));
  EXPECT_EQ(Runtime().GetCounter("诅咒"), 2);
  EXPECT_EQ(hero->GetTriggerSumInt("战斗开始时损失生命值"), 2);
  Execute("强制下一次投掷点数", {"5"});
  EXPECT_EQ(Runtime().Dice.Roll(1), 5);
  Execute("下回合骰子点数损失", {"2"});
  // A draw just under 1 gives the highest face, 6, and the loss of 2 leaves 4.
  EngineRandom::Generator().Force({0.999});
  EXPECT_EQ(Runtime().Dice.RollMove(), std::vector{4});
  hero->SetLevelAttribute(6);
  Execute("加入队友", {kEnemy});
  EXPECT_EQ(Runtime().TeamMates.at(0)->Level, 6);

  Execute("修改传承点", {"4"});
  Execute("获得成就点数", {"9"});
  // Cleared in memory, so that the 9 can come only from what the command has saved.
  GlobalSaveData::Instance().AchievementPoints = 0;
  ASSERT_TRUE(GlobalSaveData::TryLoad());
  EXPECT_EQ(GlobalSaveData::Instance().AchievementPoints, 9);
  EXPECT_EQ(GlobalSaveData::Instance().GetInheritPoints(), 4);
}

TEST_F(GeneralCommandsTest, ChoicesRunWhatIsPairedWithTheOption) {
  AddTracedEvent("乙");
  tables.Add(cfg::Story{.Key = "闲谈", .Content = {{"旁白", "风起了"}}});
  Start();
  dialogs.Answer({"右", "听", "走"});
  // Option and key come in pairs after the text, so 右 runs 乙. The event refuses at its end, but
  // the choice still counts as carried out.
  EXPECT_TRUE(Execute("选择事件", {"{player}{0}{player}", "左", "甲", "右", "乙"}));
  EXPECT_EQ(dialogs.shown.at(0).text, "陆青禾{0}陆青禾");
  EXPECT_EQ(Runtime().GetKeyValue("ran"), "乙");
  EXPECT_TRUE(Execute("选择剧情", {"如何", "听", "闲谈", "走"}));
  EXPECT_EQ(dialogs.Last().text, "风起了");
  const ExpectLoggedError expected{"选择剧情失败，选项走没有对应的key"};
  EXPECT_FALSE(Execute("选择剧情", {"如何", "听", "闲谈", "走"}));
}

TEST_F(GeneralCommandsTest, EventCollectionsDrawFromTheirFirstToTheirLast) {
  // Just the ends that the draws should reach are registered, so a draw that is one off would find
  // no event. Each expected key also differs from the one before it, so a value left in "ran" by
  // the last draw cannot pass.
  for (const char* key : {"山路经过1", "山路经过4", "随机选择事件19"}) AddTracedEvent(key);
  Start();
  const auto drawn = [&](const char* command, double draw) {
    EngineRandom::Generator().Force({draw});
    EXPECT_TRUE(Execute(command, {"山路"}));
    return Runtime().GetKeyValue("ran");
  };
  EXPECT_EQ(drawn("经过事件合集", 0), "山路经过1");
  EXPECT_EQ(drawn("经过事件合集", 0.999), "山路经过4");
  EXPECT_EQ(drawn("随机选择剧情合集", 0.999), "随机选择事件19");
}

TEST_F(GeneralCommandsTest, ALostBattleGoesOnAndAWinEndsTheRun) {
  Start();
  windows.winner = ScriptedWindows::Side::Enemy;
  EXPECT_TRUE(Execute("触发战斗", {kEnemy, "7"}));
  EXPECT_EQ(windows.battles.at(0).enemies.at(0)->Level, 7);
  EXPECT_EQ(Runtime().Players.size(), 1u);
  Execute("游戏结算");
  EXPECT_TRUE(dialogs.Saw("恭喜通关！进入结算环节"));
  EXPECT_EQ(returnsToTitle, 1);
}

TEST_F(GeneralCommandsTest, TeleportsRunTheStayEvents) {
  OnStay(2, "落脚", {{"改变金钱", {"1"}}});
  Start();
  EXPECT_FALSE(Execute("传送", {"1", "1"}));
  EXPECT_EQ(dialogs.Last().text, "这个地方是锁定的，无法传送");
  EXPECT_TRUE(Execute("传送", {"2", "0"}));
  EXPECT_EQ(hero->Money(), 1);
  EXPECT_TRUE(Execute("传送远离", {"2", "3", "3"}));
  EXPECT_EQ(hero->CurrentLocation, CellAt(5).Position);
  EXPECT_TRUE(Execute("传送远离", {"1", "1", "1"}));
  EXPECT_EQ(hero->CurrentLocation, CellAt(4).Position);
}

TEST_F(GeneralCommandsTest, LocationLevelsChangeAtTheNearestOrTheLowest) {
  for (const int steps : {1, 2, 6}) LocationAt(steps).Tags = {"可升级"};
  Start();
  CellAt(1).Level = 2;
  CellAt(2).Level = 1;
  CellAt(6).Level = 0;
  EXPECT_FALSE(Execute("根据距离改变地点等级", {"1", "5"}));
  EXPECT_EQ(dialogs.Last().text, "没有找到合适的地点");
  EXPECT_TRUE(Execute("根据距离改变地点等级", {"3", "5"}));
  EXPECT_TRUE(Execute("按序随机地点级别变化", {"3", "-2"}));
  EXPECT_EQ(dialogs.Last().text, "地点官道等级变化-2");
  // Cell 1 is the nearest and rises to 2 + 5 = 7; then cell 2 falls to 1 - 2 = -1. Cell 6 is left
  // alone, although its level of 0 was lower.
  EXPECT_EQ((std::vector{CellAt(1).Level, CellAt(2).Level, CellAt(6).Level}), (std::vector{7, -1, 0}));
}

TEST_F(GeneralCommandsTest, ALocationLevelStaysWithinWhatASaveKeeps) {
  LocationAt(1).Tags = {"可升级"};
  Start();
  CellAt(1).Level = 1;
  EXPECT_TRUE(Execute("随机地点级别变化", {"-2"}));
  EXPECT_EQ(CellAt(1).Level, -1);
  const struct {
    int from, change, to;
  } climbs[] = {{cfg::kLevelRange.most - 1, cfg::kLevels.most, cfg::kLevelRange.most},
                {cfg::kLevelRange.least + 1, cfg::kLevels.least, cfg::kLevelRange.least}};
  // Each change would overshoot its end by far, and the level has to stop exactly at the bound.
  // Saving and loading it shows that the bound itself is still accepted.
  for (const auto& [from, change, to] : climbs) {
    CellAt(1).Level = from;
    EXPECT_TRUE(Execute("随机地点级别变化", {ToText(change)}));
    EXPECT_EQ(CellAt(1).Level, to);
    Runtime().Save(0);
    EXPECT_NO_THROW(GameRuntimeData::Load(0)) << change;
  }
}

TEST_F(GeneralCommandsTest, NoGodStandsTwiceAndNoFigureIsLeftBehind) {
  const ExpectLoggedError expected{"生成神仙(财神, 9, 9)失败，位置不在地图上", "随机生成神仙失败，没有可生成的神仙"};
  for (const char* god : {"财神", "福神"}) tables.Row<cfg::God>(god);
  Start();
  EXPECT_FALSE(Execute("生成神仙", {"财神", "9", "9"}));
  EXPECT_TRUE(Execute("生成神仙", {"财神", "3", "0"}));
  EXPECT_FALSE(Execute("生成神仙", {"财神", "2", "0"}));
  EXPECT_EQ(dialogs.Last().text, "这个地方已经有财神了");
  EXPECT_TRUE(Execute("生成神仙", {"福神", "3", "0"}));
  // The replaced god's figure has to leave the view before the new one is added, and the refused
  // attempts must show nothing.
  EXPECT_EQ(view.calls, (Texts{"AddGod 财神 3,0", "RemoveGod 财神 True", "AddGod 福神 3,0"}));

  EXPECT_TRUE(Execute("随机生成神仙"));
  EXPECT_EQ(view.Count("AddGod 财神"), 2);
  // Both gods are on the map by now, so none is left to draw.
  EXPECT_FALSE(Execute("随机生成神仙"));
}

}  // namespace
}  // namespace kalvor
