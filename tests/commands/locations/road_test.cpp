/*
 * Checks what happens on ordinary ground: numbered random events, street pastimes, errands, dens,
 * spawn points, and the commands that place enemies or play event sets. Random draws and dice are
 * forced just before a command so that a particular branch is reached. Where a command hands over
 * to another event, 触发事件 is intercepted and the recorded calls are compared instead of the event's
 * own effects.
 */
#include "commands/locations/scene_test.hpp"

namespace kalvor {
namespace {

using RoadTest = SceneTest;

TEST_F(RoadTest, NumberedEventsCoverTheirRanges) {
  StartRun();
  Intercept("触发事件");
  // Clears the record, forces the same value for two draws and returns the triggered events as one
  // string, so the number and order of calls are compared together.
  const auto eventsOf = [&](const char* command, double draw) {
    calls.clear();
    ToolsShared::Generator().Force({draw, draw});
    Execute(command);
    return Join(calls, " ");
  };
  // A draw close to 1 must reach the last number of a range and a draw of 0 the first, so 18, 13
  // and 23 fix the upper ends and 1 the lower.
  EXPECT_EQ(eventsOf("空地经过", 0.999), "触发事件(空地经过低奖励随机事件18)");
  EXPECT_EQ(eventsOf("奇遇点停留", 0.999), "触发事件(奇遇点事件13)");
  EXPECT_EQ(eventsOf("空地交互", 0.999), "触发事件(空地停留随机奖励事件23)");
  EXPECT_EQ(eventsOf("空地交互", 0), "触发事件(空地停留随机奖励事件1) 触发事件(随机选择剧情合集)");
  // Draws on either side of 0.6 select different events here, number 1 just above it and number 13
  // just below.
  EXPECT_EQ(eventsOf("江州门交互", 0.605), "触发事件(道路移动1) 触发事件(随机选择剧情合集)");
  EXPECT_EQ(eventsOf("江州门交互", 0.595), "触发事件(道路移动13) 触发事件(随机选择剧情合集)");
}

TEST_F(RoadTest, TheStreetOffersPastimesUnlessAStoryComesUp) {
  StartRun();
  Intercept("触发事件");
  const auto walk = [&](Answers answers) {
    // The second draw decides between menu and story: 0.9 opens the pastimes, while 0.2 further
    // down triggers the story and shows no dialog.
    ToolsShared::Generator().Force({0.9, 0.9, 0.3});
    Throw({4});
    Visit("道路经过", answers);
    return dialogs.Last().text;
  };
  EXPECT_EQ(walk({"零工"}), "陆青禾获得了30金钱");
  EXPECT_EQ(walk({"见闻"}), "陆青禾获得了37经验");
  EXPECT_EQ(walk({"锻炼"}), "陆青禾的身法属性增加了1点");
  EXPECT_EQ(Attribute(RoleProperty::Shenfa), 11);

  dialogs.shown.clear();
  ToolsShared::Generator().Force({0.9, 0.2});
  Execute("道路经过");
  EXPECT_THAT(dialogs.shown, IsEmpty());
  EXPECT_EQ(calls.back(), "触发事件(随机选择剧情合集)");
}

TEST_F(RoadTest, MenusAskTheHeroOfTheRunByName) {
  LocationAt(1).Type = LocationType::Sect;
  StartRun();
  Intercept("触发事件");
  StandAt(1);
  // Renamed after the start of the run, so a menu that used a stored or fixed name would fail.
  hero->PlayerName = "石小满";
  const struct {
    const char* command;
    Args args;
    const char* title;
  } menus[] = {
      {"江州门交互", {}, "这里是江州的大门，往来的人群络绎不绝。石小满需要做什么呢？"},
      {"道路经过", {}, "这里是江州的街道，行人匆匆。石小满需要做什么呢？"},
      {"门派交互", {"少林", "闯阵", "少林"}, "这里是少林，石小满需要做什么呢？"},
  };
  for (const auto& [command, args, title] : menus) {
    ToolsShared::Generator().Force({0.9, 0.9});
    Visit(command, {2}, args);
    EXPECT_TRUE(dialogs.Saw(title)) << command;
  }
}

TEST_F(RoadTest, AFailedErrandPaysAThird) {
  tables.Role(kHero).BaseBili = 5;
  StartRun();
  const struct {
    const char* entry;
    int die;
    const char* pay;
  } errands[] = {
      {"臂力#金钱", 6, "16金钱"}, {"臂力#金钱", 5, "5金钱"}, {"臂力#经验", 6, "10经验"}, {"臂力#经验", 5, "3经验"}};
  for (const auto& [entry, die, pay] : errands) {
    ToolsShared::Generator().Force({0, 0});
    windows.Throw({die, die});
    Visit("道路停留", {0}, {entry, "身法#金钱"});
    EXPECT_EQ(dialogs.Last().text, Format("陆青禾获得了{0}", pay));
  }
  EXPECT_THAT(dialogs.shown[0].buttons, ElementsAre("获得金钱(臂力检定,概率:0%)", "获得金钱(身法检定,概率:50%)"));
  const ExpectLoggedError expected{"道路停留(臂力) failed"};
  // One entry without its reward part is not a valid call; it has to throw and log the failure.
  EXPECT_THROW(Execute("道路停留", {"臂力"}), CommandError);
}

TEST_F(RoadTest, TheDenPaysByTheRiskTaken) {
  tables.Role(kHero).BaseFuyuan = 0;
  for (const int level : {5, 6}) AddPrize(ToText(level), "技能", level);
  for (const char* key : {"兽窟战斗1", "兽窟战斗2", "兽窟战斗3"}) AddBattle(key);
  StartRun();
  Intercept("触发事件");
  const ExpectLoggedError expected{"没有找到符合条件的奖励", "Bonus数量不足"};
  Visit("兽窟交互", {"拾荒"});
  // The prizes start at level 5, so a hero of level 1 finds nothing and the search logs the errors
  // announced above.
  EXPECT_THAT(Owned(), IsEmpty()) << "nothing lies here for level 1";

  hero->SetLevelAttribute(5);
  // Set after the level, so that luck is 0 whatever the level change did to the attributes.
  hero->BaseAttributes[RoleProperty::Fuyuan] = 0;
  Visit("兽窟交互", {"拾荒"});
  EXPECT_THAT(Owned(), ElementsAre("直拳1"));
  Visit("兽窟交互", {"探索"});
  EXPECT_EQ(windows.Count(Kind::Bonus), 1);
  EXPECT_THAT(calls, ElementsAre(testing::StartsWith("触发事件(兽窟经过")));

  windows.winner = Side::Enemy;
  Visit("兽窟交互", {"等待野兽"});
  EXPECT_FALSE(dialogs.Saw("成功击败"));
  windows.winner = Side::Player;
  Visit("兽窟交互", {"等待野兽"});
  EXPECT_TRUE(dialogs.Saw("成功击败"));
}

TEST_F(RoadTest, ASpawnPointBreedsUntilItIsTaken) {
  AddFoe("江湖刀客");
  LocationAt(2).Type = LocationType::MonsterSpawnPoint;
  StartRun();
  // The command refuses when the hero is not standing on a spawn point.
  EXPECT_FALSE(Execute("野怪生成点经过交互"));
  StandAt(2);
  Execute("野怪生成点经过交互");
  EXPECT_EQ(Newest()->Key, "江湖刀客");

  hero->SetMoney(130);
  windows.winner = Side::Enemy;
  Execute("野怪生成点停留交互");
  // The lost fight costs 100 of the 130 money.
  EXPECT_EQ(hero->Money(), 30);

  windows.winner = Side::Player;
  Visit("野怪生成点停留交互", {"占领"});
  Execute("野怪生成点经过交互");
  Visit("野怪生成点停留交互", {"离开"});
  // Once taken, the place breeds no more: the hero and the first 江湖刀客 are still the only players.
  // Leaving his own place starts no fight either, so the battles stay at one lost and one won.
  EXPECT_EQ(Runtime().GetPlayers().size(), 2u);
  EXPECT_EQ(windows.battles.size(), 2u);

  CellAt(2).Owner = kEnemy;
  Visit("野怪生成点停留交互", {"捣毁"});
  EXPECT_EQ(CellAt(2).LocationType(), LocationType::EmptyLand);
  EXPECT_EQ(CellAt(2).Owner, "");
}

TEST_F(RoadTest, GeneratedEnemiesFollowDifficultyAndPlacement) {
  AddEliteTalents();
  StartRun().CurrentXun = 5;
  Runtime().SetKeyValue("难度", "2");
  // Level 4 is requested both times. It stays 4 at difficulty 2 and becomes 6 at difficulty 3.
  Execute("生成地图精英", {kEnemy, "4", "coordinates", "3", "0"});
  EXPECT_EQ(Newest()->Level, 4);
  EXPECT_EQ(Newest()->CurrentLocation, CellAt(3).Position);

  Runtime().SetKeyValue("难度", "3");
  Execute("生成地图精英", {kEnemy, "4", "player_distance", "0", "2"});
  EXPECT_EQ(Newest()->Level, 6);
  EXPECT_EQ(Newest()->CurrentLocation, CellAt(2).Position);
  Execute("生成地图敌人", {kEnemy, "player_level"});
  EXPECT_EQ(Newest()->Level, 2);

  FillTheRoad();
  const std::size_t crowd = Runtime().GetPlayers().size();
  // A full road is no failure: both calls return true and the crowd does not grow.
  EXPECT_TRUE(Execute("生成地图敌人", {kEnemy, "1"}));
  EXPECT_TRUE(Execute("生成地图敌人", {kEnemy, "1", "coordinates", "9", "9"}));
  EXPECT_EQ(Runtime().GetPlayers().size(), crowd);
  // Placement on the player ignores that the cell is taken and puts the enemy beside the hero.
  Execute("生成地图敌人", {kEnemy, "1", "player"});
  EXPECT_EQ(Newest()->CurrentLocation, hero->CurrentLocation);
}

TEST_F(RoadTest, AMusteringStreetDrawsEnemiesButNoGatekeeper) {
  tables.Gatekeeper("关主");
  StartRun();
  // Cell 5 lies outside the requested distance of 0 to 2. An ordinary enemy is drawn there all the
  // same, while the gatekeeper keeps to the range and lands on cell 2.
  CellAt(5).AddTrigger({.Key = "群雄集结", .Triggers = {{"敌人优先出现", "1"}}});
  Execute("生成地图敌人", {"关主", "1", "player_distance", "0", "2"});
  EXPECT_EQ(Newest()->CurrentLocation, CellAt(2).Position);
  Execute("生成地图敌人", {kEnemy, "1", "player_distance", "0", "2"});
  EXPECT_EQ(Newest()->CurrentLocation, CellAt(5).Position);
}

TEST_F(RoadTest, AnEventSetPlaysEachEntryOnceForcedOnesFirst) {
  cfg::EventSet set{.Key = "奇遇"};
  for (const char* name : {"甲", "乙", "丙", "丁", "戊"}) {
    tables.Add(cfg::Story{.Key = name, .Content = {{"旁白", name}}});
    set.EventPool.push_back({.Name = name, .CommandStory = name});
  }
  set.EventPool[1].Weight = 5;
  set.EventPool[2].ForceActive = set.EventPool[3].ForceActive = set.EventPool[4].ForceActive = true;
  // No handler exists for this condition, so 戊 is left out despite being forced, and an error is
  // logged.
  set.EventPool[4].Condition = {{"没有这种条件"}};
  // Replaces the whole entry, so 甲 runs an event instead of a story; the task 活 shows later that
  // it ran.
  set.EventPool[0] = {.Name = "甲", .CommandEvent = "接活"};
  tables.Add(cfg::Event{.Key = "接活", .Commands = {{"生成临时任务", {"活", "活", "活"}}}});
  tables.Add(set);
  StartRun();
  const ExpectLoggedError expected{"未找到Condition对应的执行函数：没有这种条件"};
  for (int play = 0; play < 4; ++play) EXPECT_TRUE(Execute("事件合集", {"奇遇"}));
  // The forced 丁 and 丙 come first, then 乙 with its weight of 5, then 甲. A played entry is not
  // repeated, so the fifth call finds the set empty.
  EXPECT_THAT(Runtime().ExecutedXunEvents, ElementsAre("丁", "丙", "乙", "甲"));
  EXPECT_TRUE(Runtime().GetTask("活"));
  EXPECT_FALSE(Execute("事件合集", {"奇遇"}));
  EXPECT_EQ(dialogs.Last().text, "事件合集中没有事件");
  EXPECT_FALSE(Execute("事件合集", {"别的"}));
  EXPECT_EQ(dialogs.Last().text, "事件合集不存在");
}

TEST_F(RoadTest, ACheckBranches) {
  tables.Add(cfg::Story{.Key = "成", .Content = {{"旁白", "推开了"}}});
  StartRun();
  Intercept("触发事件");
  // One die against 14: a 4 passes and runs the first branch, a 3 fails and runs the second. The
  // failed check still returns true because its branch was carried out.
  windows.Throw({4});
  Execute("属性检定剧情", {"臂力", "1", "14", "成", "败"});
  EXPECT_EQ(dialogs.Last().text, "推开了");
  windows.Throw({3});
  EXPECT_TRUE(Execute("属性检定事件", {"臂力", "1", "14", "成", "败"}));
  EXPECT_THAT(calls, ElementsAre("触发事件(败)"));
  const ExpectLoggedError expected{"属性检定事件(臂力, 1, 14, 成) failed"};
  EXPECT_THROW(Execute("属性检定事件", {"臂力", "1", "14", "成"}), CommandError);
  // The call without a failure branch throws before it opens a check window, so the count stays at
  // 2.
  EXPECT_EQ(windows.Count(Kind::Check), 2);
}

}  // namespace
}  // namespace kalvor
