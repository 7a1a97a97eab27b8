/*
 * Runs the commands of sects, inns, the arena and other buildings in a scripted scene and checks
 * what they cost, pay and leave behind. A test fills the tables first, then calls StartRun, and
 * after that places the hero and sets his money or health. Visit plays a command with prepared
 * dialog answers, windows.winner settles the fights, and results are read back from dialogs,
 * windows, log and hero. This scripted state carries over from one visit to the next, so later
 * steps in a test build on earlier ones.
 */
#include "commands/locations/scene_test.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {
namespace {

using BuildingTest = SceneTest;

TEST_F(BuildingTest, SomeRefuseTheWrongKindOfPlace) {
  StartRun();
  for (const char* command : {"门派交互", "建造修炼馆", "己方修炼馆交互", "初始点交互"}) {
    EXPECT_FALSE(Execute(command, {"少林", "闯阵", "技能"})) << command;
  }
  // Each of the four commands has to give up before it opens a dialog, and each leaves one line in
  // the log, hence the count of 4.
  EXPECT_THAT(dialogs.shown, IsEmpty());
  EXPECT_EQ(log.Count("当前地块不是"), 4);
}

TEST_F(BuildingTest, TheSectRewardsOnlyAWonTrial) {
  LocationAt(1).Type = LocationType::Sect;
  AddBattle("少林门派战斗");
  tables.Add(cfg::Shop{.Key = "少林门派商店"});
  AddPrize("秘籍", "少林");
  StartRun();
  Intercept("触发事件");
  StandAt(1);
  const Args sect{"少林", "闯阵", "少林"};
  Visit("门派交互", {"求师"}, sect);
  EXPECT_EQ(windows.Last().title, "少林门派商店");
  EXPECT_THAT(calls, ElementsAre("触发事件(少林经过)"));
  windows.winner = Side::Enemy;
  // A lost trial still counts as a handled command and returns true; the loss shows in the missing
  // prize.
  EXPECT_TRUE(Visit("门派交互", {"闯阵"}, sect));
  EXPECT_THAT(Owned(), IsEmpty());
  windows.winner = Side::Player;
  Visit("门派交互", {"闯阵"}, sect);
  EXPECT_THAT(Owned(), ElementsAre("直拳1"));
}

// A share costs 50 money a round. The first purchase takes 150 of the 400 and the second 250,
// which leaves 0, and their rounds add up to 3 + 5 = 8. Leaving the menu in between costs nothing.
TEST_F(BuildingTest, SharesAddUpWhileTheMoneyLasts) {
  tables.Row<cfg::MapBuff>("客栈入股").Talenttriggers = {{"防御", "5"}};
  tables.Row<cfg::MapBuff>("酒楼入股");
  StartRun();
  hero->SetMoney(400);
  Visit("客栈交互", {"入股", "3回合"});
  EXPECT_TRUE(Visit("客栈交互", {"入股", "离开"}));
  EXPECT_TRUE(Visit("客栈交互", {"入股", "5回合"}));
  // The last dialog is the confirmation, so the price menu is the one before it. It lists the
  // offers at 350 and 450 although the hero has 250 at that moment: the menu does not filter by
  // money, the purchase itself is refused.
  EXPECT_THAT(dialogs.shown.at(dialogs.shown.size() - 2).buttons,
              ElementsAre("入股3回合(金钱：150)", "入股5回合(金钱：250)", "入股7回合(金钱：350)",
                          "入股9回合(金钱：450)", "离开"));
  EXPECT_EQ(dialogs.Last().text, "你入股了客栈5回合，花费了250金钱");
  EXPECT_EQ(hero->GetMapBuffRound("客栈入股"), 8);
  EXPECT_TRUE(hero->HasTrigger("防御"));
  EXPECT_EQ(hero->Money(), 0);
  EXPECT_FALSE(Visit("酒楼交互", {"入股", "3回合"}));
  EXPECT_EQ(hero->GetMapBuffRound("酒楼入股"), 0);
  // Exactly the price is enough; the refusal above came from having less than 150.
  hero->SetMoney(150);
  EXPECT_TRUE(Visit("酒楼交互", {"入股", "3回合"}));
  EXPECT_EQ(dialogs.Last().text, "你入股了酒楼3回合，花费了150金钱");
}

TEST_F(BuildingTest, TheArenaCarriesHealthThroughFiveBouts) {
  AddBattle("擂台比武");
  AddPrize("彩头", "道具");
  StartRun();
  Visit("擂台交互", {"比武", "取消"});
  EXPECT_THAT(windows.battles, IsEmpty());

  windows.beforeBattle = [&](BattlePreparation&) {
    // The hook runs before the new battle joins windows.battles, so a size of 4 means that the
    // fifth bout is about to start. Four wins followed by a loss give five battles and no bonus.
    if (windows.battles.size() == 4) windows.winner = Side::Enemy;
  };
  Visit("擂台交互", {"比武", 0});
  EXPECT_EQ(windows.battles.size(), 5u);
  EXPECT_EQ(windows.Count(Kind::Bonus), 0);

  std::vector<int> healths;
  // The first hook left the winner at Enemy and would do so again. Both have to be replaced here,
  // or the second series could not be won to the end.
  windows.winner = Side::Player;
  windows.beforeBattle = [&](BattlePreparation&) { healths.push_back(hero->Health); };
  // A value far below the maximum makes any healing between bouts visible in the recorded list.
  hero->Health = 7;
  Visit("擂台交互", {"比武", 0});
  EXPECT_THAT(healths, ElementsAre(7, 7, 7, 7, 7));
  EXPECT_EQ(windows.Count(Kind::Bonus), 1);
}

TEST_F(BuildingTest, TheArenaCarriesNoMoreHealthThanTheMapAllows) {
  AddBattle("擂台比武");
  AddPrize("彩头", "道具");
  tables.Add(cfg::MapBuff{
      .Key = "客栈入股", .ExecuteTiming = {MapBuffExecuteTime::Battle}, .Talenttriggers = {{"最大生命值加成", "100"}}});
  StartRun();
  // The share adds 100 to a maximum of 150 for one round. The triggers are initialised after it is
  // added, and the assertion below makes sure that the hero really starts at 250 before the bouts
  // are judged.
  hero->AddMapBuff("客栈入股", 1);
  hero->InitTriggers();
  ASSERT_EQ(hero->Health, 250);

  // The share runs out after the first bout, and the maximum falls back to 150 with it.
  std::vector<int> healths;
  windows.beforeBattle = [&](BattlePreparation&) {
    healths.push_back(hero->Health);
    // The current bout is already in healths here, so a size of 3 means the third bout itself is
    // lost, and the series stops there.
    if (healths.size() == 3) windows.winner = Side::Enemy;
  };
  Visit("擂台交互", {"比武", 0});
  EXPECT_THAT(healths, ElementsAre(250, 150, 150));
  EXPECT_EQ(hero->Health, 150) << "a lost bout leaves what was carried into it";
}

TEST_F(BuildingTest, SparringSlowsTheNextMove) {
  StartRun();
  Intercept("获得经验弹字");
  ToolsShared::Generator().Force({0.999, 0});
  Visit("擂台交互", {"切磋"});
  EXPECT_THAT(calls, ElementsAre("获得经验弹字(8, 15)"));
  Throw({6});
  // Sparring takes 2 from the next move: the thrown 6 arrives as 4.
  EXPECT_THAT(Runtime().Dice.RollMove(), ElementsAre(4));
}

TEST_F(BuildingTest, GamblingEndsAfterFiveBetsOrWithTheMoney) {
  StartRun();
  hero->SetMoney(70);
  // Two bets of three dice each. 3 + 4 + 4 = 11 wins the 50 and lifts 70 to 120; 3 + 3 + 4 = 10
  // loses the 100 and leaves 20, too little for another bet.
  Throw({3, 4, 4, 3, 3, 4});
  Visit("赌坊交互", {"赌博", "50", "猜大", "确认", "100", "猜大"});
  EXPECT_EQ(hero->Money(), 20) << "11 is big and 10 is small";
  EXPECT_EQ(dialogs.Last().text, "你的钱不够了，被赶出了赌场");

  hero->SetMoney(49);
  Visit("赌坊交互", {"赌博", "50"});
  EXPECT_EQ(hero->Money(), 49);

  dialogs.shown.clear();
  hero->SetMoney(500);
  Visit("赌坊交互", {"赌博"});
  // With enough money the visit stops by itself after the fifth guess. The question whether to go
  // on comes between bets, so it is asked once less, 4 times.
  EXPECT_EQ(dialogs.Count("请猜点数大小"), 5);
  EXPECT_EQ(dialogs.Count("继续赌博"), 4);
}

TEST_F(BuildingTest, GuardWorkIsPaidByPerformance) {
  tables.Role(kHero).BaseFuyuan = 0;
  AddBattle("通用门派战斗");
  StartRun();
  windows.winner = Side::Enemy;
  Throw({2, 5, 3});
  // This test adds no prize, so the search for a reward logs these two errors. They are announced
  // before the visit that causes them.
  const ExpectLoggedError expected{"没有找到符合条件的奖励", "Bonus数量不足"};
  Visit("赌坊交互", {"维安"});
  EXPECT_TRUE(log.Contains("玩家陆青禾第2次骰点无事发生"));
  EXPECT_TRUE(log.Contains("玩家奖励等级为3"));
}

TEST_F(BuildingTest, AGymIsBuiltForAThousandAndUpgradedForNothing) {
  tables.Add(cfg::Location{.Id = 3, .Type = LocationType::TrainingGym, .MaxLevel = 5});
  StartRun();
  StandAt(1);
  hero->SetMoney(999);
  // Being one short is a handled case: the command returns true, but the land stays empty.
  EXPECT_TRUE(Visit("建造修炼馆", {"确认"}));
  EXPECT_EQ(CellAt(1).LocationType(), LocationType::EmptyLand);
  hero->SetMoney(1000);
  Visit("建造修炼馆", {"确认"});
  EXPECT_EQ(hero->Money(), 0);
  EXPECT_EQ(CellAt(1).Owner, kHero);

  const int level = CellAt(1).Level;
  Intercept("休息");
  // The hero has 0 money left after building, so the level gained below shows that the upgrade is
  // free. Of the three options one reaches the intercepted 休息 command, hence a single recorded
  // call.
  for (const char* option : {"休息", "修炼", "升级"}) EXPECT_TRUE(Visit("己方修炼馆交互", {option}));
  EXPECT_EQ(CellAt(1).Level, level + 1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BuildingTest, TheHallTakesMoneyOrTime) {
  LocationAt(1).Type = LocationType::MartialArtsHall;
  for (const int level : {3, 4, 7}) AddPrize(ToText(level), "技能", level);
  StartRun();
  StandAt(1);
  CellAt(1).Level = 1;
  hero->SetMoney(120);
  // 120 money pays for one small and one large reward, 20 + 100. The second small one finds an
  // empty purse and opens no bonus window, while time can still be paid, which makes 3 windows for
  // 4 visits.
  for (const char* option : {"少量", "大量", "少量", "时间"}) Visit("初始点交互", {option});
  EXPECT_THAT(dialogs.shown.front().buttons,
              ElementsAre("少量金钱奖励（20金钱）", "大量金钱奖励（100金钱）", "消耗时间奖励(下回合骰子点数-2）"));
  EXPECT_EQ(hero->Money(), 0);
  EXPECT_EQ(windows.Count(Kind::Bonus), 3);
  Throw({6});
  EXPECT_THAT(Runtime().Dice.RollMove(), ElementsAre(4));
}

TEST_F(BuildingTest, TheHallAtTheTopOfAllLevelsStillGivesTimeItsWorth) {
  LocationAt(1).Type = LocationType::MartialArtsHall;
  AddPrize("至宝", "技能", kMaxInt);
  StartRun();
  StandAt(1);
  // Any raise on top of kMaxInt would overflow, yet the one prize, which also sits at kMaxInt,
  // must still be offered.
  CellAt(1).Level = kMaxInt;
  Visit("初始点交互", {"时间"});
  EXPECT_EQ(windows.Count(Kind::Bonus), 1);
}

TEST_F(BuildingTest, ATaskIsGivenAgainOnlyOnceItIsFinished) {
  AddFoe("接头人");
  tables.Role("恶人");
  // Nine numbered rows share one role. The spawned figure carries the role's key, so the check
  // below holds whichever row is used.
  for (int n = 1; n <= 9; ++n) tables.Add(cfg::MapEnemy{.Key = Format("恶人{0}", n), .Roledata = "恶人"});
  StartRun();
  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  Visit("衙门交互", {"追捕"});
  EXPECT_EQ(Newest()->Key, "恶人");
  EXPECT_TRUE(Execute("衙门交互"));
  EXPECT_EQ(dialogs.Last().text, "当前不是正有恶人要追捕吗？");

  EXPECT_TRUE(Visit("镖局交互", {"接镖"}));
  EXPECT_EQ(Newest()->Key, "接头人");
  EXPECT_FALSE(Visit("镖局交互", {"接镖"}));
  EXPECT_TRUE(Execute("完成任务", {"走镖"}));
  EXPECT_FALSE(Execute("完成任务", {"走镖"}));
  // With no free place on the road the escort can still be accepted, but no second contact
  // appears, so the dialog count stays at 1.
  FillTheRoad();
  EXPECT_TRUE(Visit("镖局交互", {"接镖"}));
  EXPECT_EQ(dialogs.Count("生成了一只接头人"), 1);
}

TEST_F(BuildingTest, AHuntOrAnEscortEndsWhenTheLastWhoCouldFinishItHasLeft) {
  AddFoe("接头人");
  tables.Role("恶人");
  tables.Add(cfg::MapEnemy{.Key = "恶人", .Roledata = "恶人"});
  for (int n = 1; n <= 9; ++n) tables.Add(cfg::MapEnemy{.Key = Format("恶人{0}", n), .Roledata = "恶人"});
  StartRun();
  const ExpectLoggedError expected{"没有找到符合条件的奖励"};
  // Each tuple holds building, answer, task and role key. For the escort the answer 接镖 differs
  // from the task 走镖, so the two must not be swapped.
  for (const auto& [building, answer, task, roleKey] :
       {std::tuple{"衙门交互", "追捕", "追捕", "恶人"}, std::tuple{"镖局交互", "接镖", "走镖", "接头人"}}) {
    Visit(building, {answer});
    const MapPlayerPtr first = Newest();
    // A second figure of the same role keeps the task alive after the first has gone. The task
    // ends with the last one, and the building then gives it out again.
    const MapPlayerPtr second = AddEnemy(3, roleKey);
    EXPECT_TRUE(Runtime().RemovePlayer(first));
    EXPECT_TRUE(Runtime().GetTask(task)) << "another can still finish it";
    EXPECT_TRUE(Runtime().RemovePlayer(second));
    EXPECT_FALSE(Runtime().GetTask(task)) << task;
    EXPECT_TRUE(Visit(building, {answer}));
    EXPECT_TRUE(Runtime().GetTask(task));
  }
}

TEST_F(BuildingTest, TheMechanismManPaysForSpeed) {
  tables.Role("机关人");
  tables.Talent("防御天赋");
  // This skill has three stars and must not turn up among the rewards below, which are one-star 直拳
  // or 铁剑.
  AddSkill("绝招", 3);
  StartRun();
  windows.winner = Side::Enemy;
  hero->Health = 1;
  Execute("机关人挑战");
  const MapPlayerPtr man = windows.battles.at(0).enemies.at(0);
  EXPECT_EQ(man->Level, 6);
  EXPECT_EQ(man->Health, 5 * man->MaxHealth());
  EXPECT_EQ(hero->Health, hero->MaxHealth());

  // The pairs sit on the edges of the steps: 10 rounds still earn 3 picks, 11 and 20 earn 2, and
  // 21 earns 1.
  for (const auto [rounds, picks] : {std::pair{10, 3}, {11, 2}, {20, 2}, {21, 1}}) {
    const TimedVictory victory(rounds);
    // Emptied in each pass so that Owned counts the picks of this fight alone.
    hero->Skills.clear();
    Execute("机关人挑战");
    EXPECT_THAT(Owned(), testing::AllOf(testing::SizeIs(picks), testing::Each(testing::AnyOf("直拳1", "铁剑1"))));
  }
}

}  // namespace
}  // namespace kalvor
