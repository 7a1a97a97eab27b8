/*
 * Drives the map screen with simulated mouse, keys and time, and checks what it shows and what the
 * run records. The ScreenTest cases start from OpenBusyMap and reset the game themselves at the
 * end, while the TileMapTest cases use StartRun and OpenMap and leave the reset to the fixture's
 * TearDown. Map calls return tasks: some are dropped with Forget, others are kept to check when
 * they end. Time moves by Step, StepFrames and StepUntil, so a check made before enough time has
 * been stepped sees the earlier screen.
 */
#include <QImage>

#include "data/experience.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/audio_manager.hpp"
#include "interpreter/command_manager.hpp"
#include "support/screen/busy_map.hpp"
#include "tile_map_fixture.hpp"
#include "ui/role/player_panel.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST_F(ScreenTest, TheTileMapShowsTheGameOnEveryScreen) {
  OpenBusyMap();
  Step(2.0);
  Screenshot("TileMapHud-busy");
  for (const LocationInstance* cell : MapGameManager::MapInstance().GetValidLocations())
    EXPECT_TRUE(ShowsText(cell->Location().Name));

  const SceneObject grid = SceneManager::ActiveScene()["Grid"];
  const MapPlayerPtr enemy = MapGameManager::GameData().GetPlayer(2);
  // Picking a card from the hand starts the aiming that "cancel" ends below. The pointer goes 24
  // units above the point where the enemy stands, to be on the figure and not at its feet.
  ClickText(MapGameManager::CurrentPlayer()->HandCards.at(1)->Data().ShowName);
  MoveMouse(grid.ToCanvas(IsoGrid::StandPoint(enemy->CurrentLocation) - QPointF(0, 24)));
  // The speech is not awaited; the second stepped below lets it appear in the same picture as the
  // aiming.
  MapGameManager::Instance()
      .MapGameUI()
      .MapPlayerSpeak(MapGameManager::GameData().GetPlayer(3), "此路是我开，要想从此过，留下买路财！")
      .Forget();
  Step(1.0);
  Screenshot("TileMapHud-aiming");
  Click("cancel");
  Click("system");
  Screenshot("TileMapHud-system");
  KeyDown(Qt::Key_Escape);
  KeyUp(Qt::Key_Escape);
  EXPECT_FALSE(Shows("systemPanel")) << "Escape does what the panel's close does";
  // 1440 by 1080 is 4:3 and 2520 by 1080 is 21:9, so the layout is pictured both narrower and
  // wider than 16:9.
  Resize(1440, 1080);
  Screenshot("TileMapHud-narrow");
  Resize(2520, 1080);
  Click("roll");
  Step(0.8);
  Screenshot("TileMapHud-wide");
  MapGameManager::Instance().Reset();
}

TEST_F(ScreenTest, NoticesOnTheMapCoverNoControlAndNotTheRound) {
  OpenBusyMap();
  Step(2.0);
  UITools::PopInfo("陆青禾获得了35金钱");
  // A text far longer than its neighbours, to make the notice take as much room as it can.
  UITools::PopInfo("获得了任务:把镖货平安送到接头人手上，路上当心黑风寨的山贼，他们已经盯上这趟镖很久了");
  UITools::PopInfo("玩家陆青禾获得了5张卡牌");
  Step(0.5);
  Screenshot("TileMapHud-notices");
  EXPECT_THAT(ControlsUnderNotices(), testing::IsEmpty());
  const QRectF round = Find("progress").CanvasRect();
  // Notices are separate windows under the UI root. Their "plate" is what gets compared with the
  // round display.
  for (const SceneObject& window : UIManager::Root().Children())
    if (window.Name() == "PopInfo") EXPECT_FALSE(window["plate"].CanvasRect().intersects(round));
  Step(2.0);
  MapGameManager::Instance().Reset();
}

// Grows the hand from one card to twelve and checks at each size that no name runs under the card
// to its right.
TEST_F(ScreenTest, EveryNameOfACrowdedHandCanBeRead) {
  OpenBusyMap();
  const MapPlayerPtr hero = MapGameManager::CurrentPlayer();
  const auto& records = ConfigTables::Tables().TbMapCrad.DataList();
  hero->HandCards.clear();
  for (std::size_t size = 1; size <= 12; ++size) {
    // Starts at record 1, since size does; record 0 is left out.
    hero->HandCards.push_back(std::make_shared<MapCardInstance>(records.at(size).Key));
    MapGameManager::Instance().MapGameUI().RefreshPlayerInfo(hero);
    StepFrames();
    const std::vector<SceneObject> places = Find("hand").Children();
    // Compares card i - 1 with its right neighbour i. The last card has no neighbour, so a hand of
    // one checks nothing.
    for (std::size_t i = 1; i < size; ++i) {
      const SceneObject name = FindText(hero->HandCards[i - 1]->Data().ShowName);
      // The name is centred in its rectangle, which may be wider than the text. A centre at 100
      // and a content width of 60 put the end of the text at 130.
      const double end = name.CanvasRect().center().x() + name.Get("contentWidth").toDouble() / 2;
      // The cards are the last children of the hand, so the index is counted from the end. With
      // five children and three cards, i = 1 gives 3, the second card.
      EXPECT_LE(end, places.at(places.size() - size + i).CanvasRect().left()) << name.Text() << " among " << size;
    }
    if (size == 8) Screenshot("TileMapHud-crowded");
  }
  MapGameManager::Instance().Reset();
}

TEST_F(TileMapTest, ARollWalksOneLapAndCountsOnlyForItsOwnWait) {
  StartRun();
  OpenMap();
  hero->Health = 100;
  Map().AddTriggerToLocation("陷阱", &CellAt(4)).Forget();
  EXPECT_THAT(Marked(Tiles::kEffectMarker, "Effects"), ElementsAre(4));

  // The button is used twice within one wait. One lap may come of it, which the MoveSteps check
  // below confirms.
  Press("roll");
  Release();
  Click("roll");
  EXPECT_THAT(Marked(Tiles::kEffectMarker, "Effects"), IsEmpty());
  // Stops the walk at the first cell, where the gain shows: health goes from 100 to 101 and the
  // figure stands on cell 1.
  StepUntil([this] { return ShowsText("生命+1"); });
  EXPECT_EQ(Find("hpBar").Text(), "101/150");
  EXPECT_EQ(IsoGrid::TileAt(Find(kHero).Position()), CellAt(1).Position);

  StepUntil([this] { return game.IsWaitingForOperation(); });
  // Leaves time for a leftover second roll to start, which would spoil the step count, and for the
  // floating text to vanish.
  Step(3.0);
  EXPECT_EQ(hero->MoveSteps, kRingLength);
  EXPECT_EQ(Find("round").Text(), ToText(Runtime().CurrentRound));
  EXPECT_FALSE(ShowsText("生命+1"));

  // The next wait begins before the button's half second is over.
  Runtime().Save();
  // The save was made after one lap. Loading it right after this click starts a new wait, and the
  // click must not count for that one: the saved lap plus the one walked below makes 2 *
  // kRingLength.
  Click("roll");
  game.LoadData(0);
  Step(1.0);
  WalkALap();
  EXPECT_EQ(Runtime().Zhujue()->MoveSteps, 2 * kRingLength);
}

TEST_F(TileMapTest, TheSystemPanelSavesLoadsSwitchesSoundAndLeaves) {
  StartRun();
  OpenMap();
  Click("system");
  // Nothing has been saved yet, so loading has to fail with a notice.
  Click("load");
  EXPECT_TRUE(ShowsText("读取失败"));
  ClickText("确认");
  Click("save");
  EXPECT_TRUE(ShowsText("保存成功"));
  ClickText("确认");

  const AudioSetting& volumes = AudioManager::Instance().AudioConfigs();
  AudioManager::Instance().SetBGMVolume(80, 0);
  Click("music");
  Tap("sound");
  // Neither volume can be negative, so a sum of 0 means that music and sound are both off.
  EXPECT_EQ(volumes.BGMVolume + volumes.SEVolume, 0);
  Click("music");
  // Switching the music on again gives a fixed 0.5, not the volume set above.
  EXPECT_EQ(volumes.BGMVolume, 0.5f);

  // This monster comes after the save, so loading has to take its figure off the map.
  Map().SpawnMonster(AddEnemy(5)).Forget();
  Click("load");
  EXPECT_TRUE(ShowsText("读取成功"));
  EXPECT_FALSE(Shows(kEnemy));
  ClickText("确认");
  // A whole lap after loading shows that the loaded game can still be played.
  WalkALap();

  Click("system");
  Click("mainMenu");
  // Refusing leaves the run alone and the panel usable: the same button is clicked again and this
  // time confirmed.
  ClickText("取消");
  EXPECT_EQ(returnsToTitle, 0);
  Click("mainMenu");
  ClickText("确认");
  EXPECT_EQ(returnsToTitle, 1);
}

TEST_F(TileMapTest, GodsComeAndGoAndMissingFiguresDoNoHarm) {
  tables.Add(cfg::God{.Key = "财神",
                      .ShowName = "财神爷",
                      .Time = 7,
                      .Desc = "招财",
                      .SpawnDialog = {"我来了"},
                      .JoinDialog = {"同去"}});
  StartRun();
  OpenMap();
  // The same god is added twice, at cell 2 and then at cell 4, so the second pass meets a god who
  // is already on the map.
  for (const int steps : {2, 4}) {
    const Task<> coming = Map().AddGod("财神", &CellAt(steps));
    EXPECT_TRUE(ShowsText("我来了"));
    // The speech must give way to the notice within 3.2 seconds. The task stays open until that
    // notice is confirmed.
    StepUntil([this] { return ShowsText("地图上出现了财神爷！"); }, 3.2);
    ClickText("确认");
    EXPECT_FALSE(coming.IsPending());
  }
  MoveMouse("财神爷/body");
  Step(0.2);
  EXPECT_EQ(Hint(), "财神爷\n------------------\n招财");

  const Task<> joining = Map().RemoveGod("财神", false);
  StepUntil([this] { return ShowsText("财神爷加入了队伍，持续7回合"); });
  ClickText("确定");
  // The figure leaves over time and the camera must then be back on the hero.
  Step(1.1);
  EXPECT_FALSE(Shows("财神爷"));
  EXPECT_EQ(Camera().Target(), Find(kHero));

  const MapPlayerPtr enemy = AddEnemy(3);
  Map().SpawnMonster(enemy).Forget();
  // The speaker is removed while his speech is still running. The hero is passed to DestroyMonster
  // too, and his figure must stay.
  Task<> speech = Map().MapPlayerSpeak(enemy, "站住");
  Map().DestroyMonster(enemy).Forget();
  Map().DestroyMonster(hero).Forget();
  StepFrames(2);
  // Result would bring out an error raised inside the task. Moving a removed enemy and removing a
  // god who has already joined must both end quietly.
  EXPECT_NO_THROW(speech.Result());
  EXPECT_NO_THROW(Map().MovePlayer(enemy, 1).Result());
  EXPECT_NO_THROW(Map().RemoveGod("财神", true).Result());
  EXPECT_TRUE(Shows(kHero) && !Shows(kEnemy) && !ShowsText("站住"));
}

TEST_F(TileMapTest, HintsFollowThePointerUnlessLocked) {
  LocationAt(8).Name = "客栈";
  LocationAt(8).Desc = "歇脚";
  StartRun();
  AddEnemy(3, kEnemy, 5);
  // Two triggers on one cell give a single marker, while the hint lists both in the order they
  // were added.
  CellAt(10).AddTrigger({.Key = "陷阱"});
  CellAt(10).AddTrigger({.Key = "回血"});
  OpenMap();
  EXPECT_THAT(Marked(Tiles::kEffectMarker), ElementsAre(10));

  // Moves the pointer and steps 0.2 seconds before reading, so that the hint has time to change.
  const auto hintAt = [this](const Target& target) {
    MoveMouse(target);
    Step(0.2);
    return Hint();
  };
  EXPECT_EQ(hintAt(PointOf(10) + QPointF(60, 0)), "官道\n------------------\n陷阱\n回血");
  EXPECT_EQ(hintAt(FindText("客栈")), Format("客栈\n------------------\n歇脚\n等级：{0}", CellAt(8).Level));
  EXPECT_THAT(hintAt("山贼/body"), StartsWith("山贼Lv.5\n"));
  EXPECT_THAT(hintAt("根骨"), StartsWith("根骨\n"));

  // Once locked, the hint ignores hovering and keeps 根骨. A tap still replaces it, as the enemy's
  // hint shows next.
  GameEventManager::Instance().Send(GameEventID::OnLockHudHintInfo, true);
  EXPECT_THAT(hintAt("山贼/body"), StartsWith("根骨\n"));
  Tap("山贼/body");
  EXPECT_THAT(Hint(), StartsWith("山贼Lv.5\n"));
  GameEventManager::Instance().Send(GameEventID::OnLockHudHintInfo, true);
  Click("unlock");
  EXPECT_FALSE(Shows("hintSheet"));

  Click("log");
  // With the log open, the figure beneath it gives no hint.
  EXPECT_EQ(hintAt("山贼/body"), "");
}

TEST_F(TileMapTest, TheDisplayShowsTheHeroAndTheRun) {
  tables.Add(cfg::MapBuff{.Key = "入股", .Name = "入股", .Desc = "分红"});
  StartRun();
  OpenMap();
  hero->AddMapBuff("入股", 3);
  Runtime().LifeCount = 2;
  // The mark 30 is reached at CurrentRound 29, one below its own number, and not yet at 28.
  for (const int round : {28, 29}) {
    Runtime().CurrentRound = round;
    GameEventManager::Instance().Send(GameEventID::OnPlayerAttributeChanged, hero);
    EXPECT_EQ(Map().Part("30").Get("reached").toBool(), round == 29);
  }
  // A refresh sent for an enemy must not put that enemy into the hero's status display.
  Map().RefreshPlayerInfo(AddEnemy(3));
  EXPECT_EQ(Find("status/name").Text(), kHero);

  MoveMouse(Find("buffs").Children().at(0));
  EXPECT_TRUE(ShowsText("剩余回合：3"));
  MoveMouse("bossBar");
  EXPECT_TRUE(ShowsText("胜利目标"));
  Click("build");
  EXPECT_TRUE(IsOpen<PlayerPanel>());
  UIManager::Instance().CloseWindow<PlayerPanel>();
  Click("life");
  ClickText("当前生命值：2");

  // The key keyValue:数 fills {0} with the stored 4. There is no second key, so {1} stays in the
  // text as it is.
  Runtime().SetKeyValue("数", "4");
  Runtime().AddTask(
      std::make_shared<TaskInstance>("猎", "打猎", "{0}/{1}", nullptr, std::vector<std::string>{"keyValue:数"}));
  GameEventManager::Instance().Send(GameEventID::OnTaskStatusChanged);
  EXPECT_EQ(Find("quests").Text(), "打猎\n4/{1}\n\n");

  Map().DebugLog("一").Forget();
  Map().DebugLog("二").Forget();
  EXPECT_TRUE(ShowsText("二"));
  Click("log");
  // The opened log lists the newest line first.
  EXPECT_EQ(Find("logText").Text(), "二\n一\n");

  CellAt(2).ChangeLocation(ConfigTables::Tables().TbLocation.Get(2));
  StepFrames();
  EXPECT_TRUE(ShowsText("空地"));

  const Task<> dice = Map().ShowRollDice({2, 5});
  StepUntil([&] { return !dice.IsPending(); }, 5);
  // The dice must be gone from the scene once their task has ended, not merely hidden.
  EXPECT_THAT(Scene("DiceManager").Children(), IsEmpty());
}

// Most commands change the hero without a word to the view, and the player reads the display between the questions
// of a stay as much as after them.
TEST_F(TileMapTest, TheDisplayShowsWhatTheHeroHasWhateverChangedIt) {
  tables.Add(cfg::MapBuff{.Key = "入股", .Name = "入股", .Desc = "分红"});
  StartRun();
  OpenMap();
  hero->Health = 40;
  StepFrames();
  // The heal is not followed by any event. The menu is opened straight after it and stays open
  // through all the changes below.
  const Task<bool> heal =
      CommandManager::Instance().ExecuteMethod(CommandContext::Of(hero), "改变生命值百分比", {"0.5"});
  Task<int> menu = UITools::ShowSelectionsAsync("小二递上热毛巾，缓过一口气。", {"上路"});
  StepFrames();
  ASSERT_TRUE(heal.IsDone());
  EXPECT_EQ(Find("hpBar").Text(), Format("{0}/{1}", hero->Health, hero->MaxHealth())) << "while the menu asks";
  Screenshot("TileMapHud-healed-at-the-inn");

  // Each entry holds a name for messages, a change made directly on the hero or run, a reader of
  // the shown text and the expected text. The last is a function, so it can be worked out from the
  // hero's values after the change.
  const SilentChange changes[] = {
      {"inner force", [&] { hero->Mp = 1; }, TextOf("mpBar"), [&] { return Format("1/{0}", hero->MaxMp()); }},
      {"money", [&] { hero->SetMoney(321); }, TextOf("money"), [] { return std::string("321"); }},
      {"experience", [&] { hero->Exp = 7; }, TextOf("expBar"),
       [&] { return Format("7/{0}", Helpers::GetExperienceToNextLevel(hero->Level, *hero)); }},
      {"level", [&] { hero->Level = 9; }, TextOf("level"), [] { return std::string("Lv.9"); }},
      {"an attribute", [&] { hero->AdjustAttribute(RoleProperty::Bili, 13); }, TextOf("臂力"),
       [&] { return ToText(hero->GetFinalAttribute(RoleProperty::Bili)); }},
      {"a map buff", [&] { hero->AddMapBuff("入股", 3); },
       [this] { return ToText(std::ssize(Find("buffs").Children())); }, [] { return std::string("1"); }},
      {"the round", [] { Runtime().CurrentRound = 17; }, TextOf("round"), [] { return std::string("17"); }},
  };
  ExpectEachShown(changes);
  ClickText("上路");
  EXPECT_EQ(menu.Result(), 0);
}

TEST_F(TileMapTest, TheCameraPansAndZoomsWithinItsLimitsAndComesBackToTheHero) {
  StartRun();
  OpenMap();
  const QPointF home = Camera().Position();
  Wheel(PointOf(2), -30);
  EXPECT_NEAR(Camera().Size(), FollowTarget::maxDistance, 0.2);
  KeyDown(Qt::Key_D);
  KeyDown(Qt::Key_W);
  Step(4.0);
  KeyUp(Qt::Key_D);
  KeyUp(Qt::Key_W);
  // The x comes from one tile and the y from another, because the camera is stopped on each axis
  // separately. Four seconds of holding both keys bring it to both limits.
  EXPECT_EQ(Camera().Position(), QPointF(IsoGrid::TopCentre(GridPos{3, 0}).x(), IsoGrid::TopCentre(GridPos{3, 3}).y()));
  // Panning must not undo the zoom; the lap below does that and brings the camera home.
  EXPECT_GT(Camera().Size(), 19);

  WalkALap();
  Step(3.0);
  EXPECT_EQ(Camera().Size(), FollowTarget::defaultDistance);
  EXPECT_LT((Camera().Position() - home).manhattanLength(), 1);
}

// Compares two pictures of the whole screen taken 1.3 seconds apart. Any idle animation, of the
// enemy's figure too, would make them differ.
TEST_F(TileMapTest, NothingMovesOnAMapThatWaits) {
  StartRun();
  AddEnemy(3);
  OpenMap();
  const QImage before = Grab();
  Step(1.3);
  EXPECT_EQ(Grab(), before);
}

}  // namespace
}  // namespace kalvor
