/*
 * Plays the scrolling map in its development scene with keys, mouse and clicks, and checks the
 * road, battles, strangers, cards and menus. Tests hold or hit keys to steer the hero, while
 * AttendUntil deals with whichever window is in front until a condition holds. Approach sets up a
 * single meeting on the road, and OpenBattle goes on from there into the fight. The run lives in
 * the global MapGameManager, so the fixture resets it before taking the screen down.
 */
#include "app/development_scenes.hpp"
#include "battle/battle_role.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_singletons.hpp"
#include "map_view/scroll_map/scroll_background.hpp"
#include "map_view/scroll_map/scroll_map_battle_ui.hpp"
#include "map_view/scroll_map/scroll_map_controller.hpp"
#include "map_view/scroll_map/scroll_map_hud.hpp"
#include "map_view/scroll_map/system_panel.hpp"
#include "rules/game_windows.hpp"
#include "run/map_game_manager.hpp"
#include "support/screen/screen_player.hpp"
#include "support/screen/shipped_screen.hpp"
#include "support/scripted_windows.hpp"
#include "ui/figures/figure.hpp"
#include "ui/role/player_panel.hpp"
#include "ui/title/start_panel.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScrollMapTest : public ShippedScreenTest {
 protected:
  void SetUp() override {
    // Seeded before the scene starts, since starting it may already draw random numbers.
    SeedRandom(7);
    StartDevelopmentScene(*FindDevelopmentScene("ScrollMap"));
    // The run may have questions before it gives the hero to the player, so these are answered
    // first.
    AttendUntil([&] { return Map().HasControl(); });
    StepFrames();
  }
  void TearDown() override {
    // The run goes first, while the screen that it uses still stands.
    Game().Reset();
    ShippedScreenTest::TearDown();
  }

  static MapGameManager& Game() { return MapGameManager::Instance(); }
  // Dereferences what it finds, so it may be called only while the map's scene is up.
  static ScrollMapController& Map() { return *FindComponent<ScrollMapController>(); }
  static double Travelled() { return FindComponent<ScrollBackground>()->MoveValue(); }
  static MapPlayerPtr Hero() { return MapGameManager::CurrentPlayer(); }

  // Answers whatever the run asks meanwhile, and fights its battles. The keys are left to the caller.
  void AttendUntil(const std::function<bool()>& done, double mostSeconds = 300) {
    // The limit is in game time, so a slow machine does not shorten it. A run that gets stuck ends
    // in an exception that lists the texts on the screen.
    const double deadline = GameClock::Time() + mostSeconds;
    while (!done()) {
      if (GameClock::Time() > deadline) throw std::runtime_error("No way on from: " + Join(Texts(), " | "));
      const std::string front = FrontWindow().Name();
      if (front == ScrollMapHud::kTypeName) {
        // With the HUD in front nothing is being asked. Only time passes, and a key that the
        // caller holds takes effect.
        StepFrames();
      } else if (front == ScrollMapBattleUI::kTypeName && Shows("startBattle")) {
        // The board is filled before the fight starts, because a hero without skills is refused.
        Click("buildButton");
        ArrangeBoard();
        Click("startBattle");
        ++battles;
      } else if (front == "SelectPanel" && Shows("answers/button")) {
        Click(Find("answers").Children().back()["button"]);  // The way out, which keeps him on the road.
      } else {
        player.Act();
      }
    }
  }
  // Drags what fits onto the board of the open sheet, and closes it.
  void ArrangeBoard() {
    player.PlayUntil([] { return !IsOpen<PlayerPanel>(); });
    Step(0.6);
  }

  void Hit(Qt::Key key) {
    KeyDown(key);
    KeyUp(key);
  }
  void Hold(Qt::Key key, double seconds) {
    KeyDown(key);
    Step(seconds);
    KeyUp(key);
  }

  // Leaves that role alone on the road, on the next location, and walks up to it.
  MapPlayerPtr Approach(const std::string& key) {
    for (const MapPlayerPtr& other : Game().GameData().GetPlayers())
      if (other != Hero()) Game().GameData().RemovePlayer(other);
    // Walking right leads the hero to the PreviousLocation of where he stands, so the role is put
    // there.
    const GridPos next = Hero()->CurrentLocationInstance()->PreviousLocation;
    const MapPlayerPtr role = MapPlayerFactory::CreateMonsterPlayer(Tables().TbMapEnemy.Get(key).Roledata, next, key);
    Game().GameData().AddPlayer(role);
    KeyDown(Qt::Key_Right);
    // The key is let go only once the role is in range. The second wait gives the test a hero who
    // can act, standing before the role.
    AttendUntil([&] { return Map().RoleInRange() == role; });
    KeyUp(Qt::Key_Right);
    AttendUntil([&] { return Map().HasControl(); });
    StepFrames();
    // Handed back so that tests can ask later whether the run still holds this role or shows a
    // view of it.
    return role;
  }
  void OpenBattle() {
    // Needs an enemy in range, since with nobody there the same key makes the hero jump.
    Hit(Qt::Key_Up);
    StepUntil(IsOpen<ScrollMapBattleUI>);
    Step(0.6);
  }

  ScreenPlayer player{*this, ScreenPlayer::Hand::Mouse, 7};
  // Counts the fights begun by AttendUntil, not those that a test starts by its own click.
  int battles = 0;
};

TEST_F(ScrollMapTest, ALapIsSettledOnce) {
  // Strong enough to get round, whoever stands on the road.
  Hero()->AdjustAttribute(RoleProperty::Bili, 100);
  Hero()->AdjustAttribute(RoleProperty::Gengu, 100);
  const GridPos start = Hero()->CurrentLocation;
  const int period = Game().CurrentXun();
  // Left leads nowhere from the start, so the distance stays 0.
  Hold(Qt::Key_Left, 0.5);
  EXPECT_EQ(Travelled(), 0);

  KeyDown(Qt::Key_Right);
  // This condition also acts: it answers each battle prompt with Up, because AttendUntil leaves
  // the keys alone. MoveSteps > 1 keeps the start from counting as a finished lap before he has
  // left it.
  const auto isRound = [&] {
    if (Shows("battlePrompt")) Hit(Qt::Key_Up);
    return Hero()->MoveSteps > 1 && Hero()->CurrentLocation == start;
  };
  // A whole lap with its battles gets ten times the usual limit.
  AttendUntil(isRound, 3000);
  KeyUp(Qt::Key_Right);
  AttendUntil([&] { return Map().HasControl(); });
  // Two more seconds with no key held would bring out a second settlement. On a road of 20
  // locations the lap takes 20 steps, and the period rises by exactly 1.
  Step(2.0);
  EXPECT_EQ(Hero()->MoveSteps, std::ssize(Game().MapInstance().GetValidLocations()));
  EXPECT_EQ(Game().CurrentXun(), period + 1);
  EXPECT_GT(battles, 0);

  // The looping layers have kept up.
  for (const char* layer : {"Base", "FarC"}) {
    // Three tiles of 1920 side by side make 5760. A tile left behind would widen the union, and
    // one moved too far would uncover part of the screen from 0 to 1920.
    QRectF covered;
    for (const SceneObject& tile : Find(layer).Children()) covered |= tile.CanvasRect();
    EXPECT_TRUE(covered.width() == 3 * 1920 && covered.left() <= 0 && covered.right() >= 1920) << layer;
  }
  // The front layer moves 120 to the left for each unit travelled: after 50 units it stands at
  // -6000, give or take 1.
  EXPECT_NEAR(Find("Front").Position().x(), -120 * Travelled(), 1);
  Screenshot("ScrollMap-lap");
}

TEST_F(ScrollMapTest, AnEnemyBarsTheRoadUntilHeIsBeaten) {
  const MapPlayerPtr enemy = Approach("江湖刀客");
  EXPECT_EQ(Find("Roles").Children().size(), 2u);
  const double barred = Travelled();
  // A full second of walking must not move the road while the enemy stands there.
  Hold(Qt::Key_Right, 1.0);
  EXPECT_EQ(Travelled(), barred);
  EXPECT_TRUE(Shows("battlePrompt") && !Shows("interactPrompt"));
  Hit(Qt::Key_Down);
  Step(0.5);
  EXPECT_TRUE(ShowsText("借点盘缠"));
  ScreenshotEveryShape("ScrollMap");

  // Without skills the start is refused with a message, and the battle window stays open for the
  // board to be filled.
  Hero()->UnEquipAllSkills();
  OpenBattle();
  EXPECT_NEAR(Map().GetMonsterRoleView(*enemy)->Transform().Position().x(), 600, 0.1);
  Click("startBattle");
  ASSERT_TRUE(ShowsText("请装备技能"));
  ClickText("确认");
  Click("buildButton");
  Hero()->AddTriggerMap({"最大生命值加成", "50"});  // Whichever skills he has, the new board brings more health.
  ArrangeBoard();
  // The bar is compared with the hero's present values, such as 150/200, so it has to follow the
  // maximum that the new board has changed.
  EXPECT_EQ(Find("leftRoleInfo/hpBar").Text(), Format("{0}/{1}", Hero()->Health, Hero()->MaxHealth()));
  Screenshot("ScrollMapBattleUI-ready");
  Click("startBattle");
  StepUntil([&] { return Shows("skillMessage") && Find("leftRoleInfo/skillSequence").Text().starts_with("※"); });
  Step(0.42);
  ScreenshotEveryShape("ScrollMapBattleUI");

  AttendUntil([&] { return Map().HasControl(); });
  Step(0.6);
  // The beaten enemy has to be gone from the run as well as from the map. The test's own pointer
  // keeps him alive for these questions.
  EXPECT_FALSE(IsOpen<ScrollMapBattleUI>() || Game().GameData().HasPlayer(enemy) || Map().GetMonsterRoleView(*enemy));
  EXPECT_EQ(Map().Player()->Transform().Position(), Map().PlayerStandPointTrs().Position());
  const GridPos scene = Hero()->CurrentLocation;
  KeyDown(Qt::Key_Right);
  // Reaching another location within five seconds shows that the road is open again.
  StepUntil([&] { return Hero()->CurrentLocation != scene; }, 5);
}

TEST_F(ScrollMapTest, ABeatenHeroCannotWalkOnButMayFightAgain) {
  // With skills in place the fight can start without opening the board.
  ScriptedWindows::EquipWhatFits(Hero());
  Approach("江湖刀客");
  OpenBattle();
  Click("startBattle");
  Step(0.5);
  // Settles the fight at once against the hero, whatever the skills would have done.
  GameWindows::Win(2);
  AttendUntil([&] { return Map().HasControl(); });
  EXPECT_FALSE(Shows("battlePrompt"));
  // Five seconds are what a freed hero is given to reach another location. Here they only bring
  // him back to the prompt, with MoveSteps at 1.
  Hold(Qt::Key_Right, 5.0);
  EXPECT_TRUE(Shows("battlePrompt"));
  EXPECT_EQ(Hero()->MoveSteps, 1);
  OpenBattle();
}

TEST_F(ScrollMapTest, AStrangerIsMetOrPassedBy) {
  const MapPlayerPtr stranger = Approach("健忘的老妪");
  EXPECT_TRUE(Shows("interactPrompt") && !Shows("battlePrompt"));
  // A QPointer turns null when the view is destroyed, which tells that the stranger has been left
  // behind. The stranger himself stays in the run's data.
  const QPointer<IScrollMapRoleView> view = Map().GetMonsterRoleView(*stranger);
  KeyDown(Qt::Key_Right);
  AttendUntil([&] { return !view; });
  KeyUp(Qt::Key_Right);
  EXPECT_TRUE(Game().GameData().HasPlayer(stranger));
  AttendUntil([&] { return Map().HasControl(); });
  // With nobody in range Up is a jump, not a meeting.
  Hit(Qt::Key_Up);
  EXPECT_EQ(Map().Player()->GetFigure().Showing(), Motion::Jump);

  // Approach removes the stranger passed before, so this is a new one with an Id of its own.
  const MapPlayerPtr met = Approach("健忘的老妪");
  Hit(Qt::Key_Up);
  EXPECT_EQ(Game().CurrentMeetEnemyId(), met->Id);
  const double meeting = Travelled();
  // During a meeting the walking key must not move the road.
  Hold(Qt::Key_Right, 0.5);
  EXPECT_EQ(Travelled(), meeting);
  AttendUntil([&] { return Map().HasControl(); });
}

TEST_F(ScrollMapTest, TheHeroIsShownAsHeIsWhileAStrangerAsks) {
  Approach("健忘的老妪");
  Hit(Qt::Key_Up);
  StepUntil([this] { return ShowsText("暂时无视(离开)"); });
  // Changed while the question is still open, so the HUD has to follow the hero without waiting
  // for the answer. With a maximum of 200 the bar reads 3/200.
  Hero()->Health = 3;
  Hero()->SetMoney(77);
  StepFrames();
  EXPECT_EQ(Find("hpBar").Text(), Format("3/{0}", Hero()->MaxHealth()));
  EXPECT_EQ(Find("moneyText").Text(), "77");
  Screenshot("ScrollMapHud-asked");
  Hit(Qt::Key_Escape);
  AttendUntil([&] { return Map().HasControl(); });
}

TEST_F(ScrollMapTest, ABattleWithoutViewsIsFoughtAndALoadEndsIt) {
  ScriptedWindows::EquipWhatFits(Hero());
  // Saved before the fight, so the load has a state without a battle to go back to.
  ASSERT_TRUE(Game().SaveData(0).succeeded);
  // Each call makes a new player. Neither is added to the map, so the battle has to do without
  // views for them.
  const auto foe = [] { return MapPlayerFactory::CreateMonsterPlayer("土匪", {}, "土匪"); };
  // Not awaited, because the load is going to end this battle before it is decided.
  Game().RunTask([&] { return Game().StartBattleWithTeam({foe(), foe()}, ""); }).Forget();
  StepUntil(IsOpen<ScrollMapBattleUI>);
  Click("startBattle");
  StepUntil([&] { return Shows("skillMessage"); });
  Step(2.0);

  // Loading in mid-fight must close the battle window and give control back to the map.
  ASSERT_TRUE(Game().LoadData(0).succeeded);
  Step(1.0);
  EXPECT_TRUE(Map().HasControl() && !IsOpen<ScrollMapBattleUI>());
  Click("setting");
  EXPECT_TRUE(IsOpen<SystemPanel>());
}

TEST_F(ScrollMapTest, ADuelOfTwoGivenFightersIsFought) {
  ScriptedWindows::EquipWhatFits(Hero());
  const auto foe = std::make_shared<BattleRole>(MapPlayerFactory::CreateMonsterPlayer("土匪", {}, "土匪"), false);
  auto& window = Open<ScrollMapBattleUI>();
  const auto champion = std::make_shared<BattleRole>(Hero(), true);
  // The hero brings his view from the map, while the foe has none and is passed as null.
  window.Init(Map().Player(), nullptr, champion, foe);
  window.OnStartBattleButtonClick().Forget();
  Click("startBattle");
  // Lost health on one side and a round acted on the other show that the fight is under way.
  StepUntil([&] { return foe->CurHp < foe->MaxHp && champion->ActionRound > 0; });
}

TEST_F(ScrollMapTest, CardsAreDraggedButNeverPlayed) {
  const MapPlayerPtr enemy = Approach("江湖刀客");
  // A copy, so that the hand can be compared after the drops.
  const auto hand = Hero()->HandCards;
  ASSERT_FALSE(hand.empty());
  const SceneObject card = Child("cardRoot", 0);
  const QPointF place = card.Position();
  MoveMouse(card);
  EXPECT_THAT(Find("hint").Text(), HasSubstr(hand.front()->Data().ShowName));

  Press(card);
  // The first move takes the card out of the hand, the second brings it over the enemy, 100 above
  // his origin.
  MoveMouse(QPointF(300, 800));
  MoveMouse(Map().GetMonsterRoleView(*enemy)->Transform().ToCanvas({0, -100}));
  Step(0.3);
  EXPECT_TRUE(Shows("TargetArrow"));
  Screenshot("ScrollMap-card");
  Release();
  Step(0.4);
  EXPECT_FALSE(Shows("TargetArrow"));
  // Let go over the enemy, the card goes back to where it lay.
  EXPECT_EQ(card.Position(), place);

  const ExpectLoggedError expected{"has no effect on the scrolling map"};
  Drag(card, QPointF(1200, 300));
  Step(0.5);
  // Dropped on the open map, the card's object is gone but the hero's hand is unchanged. The
  // single error covers the whole test, so the drop on the enemy logged none.
  EXPECT_FALSE(card);
  EXPECT_EQ(Hero()->HandCards, hand);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no effect")));
  log.Clear();
}

TEST_F(ScrollMapTest, TheSystemMenuSavesLoadsAndLeaves) {
  Approach("江湖刀客");
  Click("setting");
  // The order matters: the first load fails because nothing has been saved yet, and the same
  // button succeeds after the save.
  for (const auto& [button, message] : {std::pair{"load", "读取失败"}, {"save", "保存成功"}, {"load", "读取成功"}}) {
    Click(button);
    EXPECT_TRUE(ShowsText(message));
    ClickText("确认");
  }
  Screenshot("SystemPanel");
  Click("close");
  KeyDown(Qt::Key_Right);
  StepUntil([&] { return Shows("battlePrompt"); }, 5);  // A load is no way round him.
  KeyUp(Qt::Key_Right);
  EXPECT_EQ(Find("Roles").Children().size(), 2u);

  Click("setting");
  Click("mainMenu");
  ClickText("确认");
  StepUntil(IsOpen<StartPanel>, 2);
  // Asks for the controller directly, since Map() would dereference null once the scene has been
  // left.
  EXPECT_FALSE(Game().IsRunning() || IsOpen<ScrollMapHud>() || FindComponent<ScrollMapController>());
}

TEST_F(ScrollMapTest, TheStartButtonAnswersOneWaitAndThePauseEvery) {
  ScrollMapHud& hud = *UIManager::Instance().GetWindow<ScrollMapHud>();
  // Start answers only the wait that is open when it is clicked, so the second wait begins
  // unanswered. Pause answers that one and also the wait made after it, so a run that asks again
  // is still told to exit.
  Task<PlayerOperation> first = hud.WaitingForPlayerOperation();
  Click("start");
  EXPECT_EQ(first.Result(), PlayerOperation::RollDice);
  Task<PlayerOperation> second = hud.WaitingForPlayerOperation();
  EXPECT_FALSE(second.IsDone());
  hud.OnPauseButtonClick();
  StepFrames();
  EXPECT_EQ(second.Result(), PlayerOperation::Exit);
  EXPECT_EQ(hud.WaitingForPlayerOperation().Result(), PlayerOperation::Exit);
}

}  // namespace
}  // namespace kalvor
