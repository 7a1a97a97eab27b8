/*
 * Runs the battle window against real sessions and checks that it shows what the fighters' own
 * state says. The fixture prepares the rows and the hero, and Begin opens a battle whose task ends
 * with the window. Many tests then hold the battle once its opening is over, so that the changes
 * they report to the window themselves do not mix with those of the fight. The last test leaves
 * the fixture aside and measures the layout at several screen sizes.
 */
#include "ui/battle/battle_window.hpp"

#include "app/wiring.hpp"
#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/game_clock.hpp"
#include "rules/models/battle_session.hpp"
#include "support/recording_mixer.hpp"
#include "support/screen/busy_battle.hpp"
#include "support/screen/screen.hpp"
#include "support/small_run.hpp"
#include "ui/battle/battle_role_view.hpp"
#include "ui/figures/figure.hpp"
#include "ui/screen_windows.hpp"

namespace kalvor {
namespace {

using testing::Contains;

// Tests start no battle until they call Begin, so they can still change the hero, for example by
// giving him the talent that brings the dog.
class BattleWindowTest : public WithScreen<SmallRunTest> {
 protected:
  BattleWindowTest() {
    tables.Role(kHero).Avatar = "swordsman";
    tables.Role(kEnemy).Avatar = "bandit";
    tables.Talent("小狗跟随");
    tables.Skill("小狗出击！").OriginSkill = "小狗出击！";
    tables.Skill("吐纳").TargetType = "self";
    tables.Role("2");
    tables.Skill("长拳");
    // The rows above are written before the run starts, so that the run can find them.
    StartRun();
    InstallWindows();
    Equip(*hero, "直拳", 3);
  }

  // The session is kept in the fixture for the helpers below, and a second call replaces it. The
  // caller holds the returned task, which tells when the battle is over and how it went.
  Task<BattleResultInfo> Begin(int enemyCount = 1) {
    std::vector<MapPlayerPtr> enemies;
    for (int i = 0; i < enemyCount; ++i) {
      enemies.push_back(MapPlayerFactory::CreateFakeMapPlayer(kEnemy, "基础心法", MapPlayer::Type::Other, 1));
    }
    session = std::make_shared<BattleSession>(std::vector{hero}, enemies, "");
    return ScreenWindows::Instance().ShowBattle(session);
  }

  // Holds the battle, so that the test can report steps of its own.
  void HoldAfterOpening() {
    // Pausing waits until the fighters are set up, and a little longer for the opening to settle.
    StepUntil([&] { return session->Manager().CurrentPhase() != BattleLoop::BattlePhase::InitBattle; });
    Step(0.2);
    Click("pauseButton");
  }

  void Finish(Task<> step) {
    StepUntil([&] { return step.IsDone(); });
    // Asks for the result so that an exception raised inside the step fails the test instead of
    // being lost.
    step.Result();
  }

  // Valid only while the battle window is open, since the pointer is dereferenced unchecked.
  static BattleUI& Ui() { return *UIManager::Instance().GetWindow<BattleUI>(); }
  static BattleRoleView& ViewOf(const BattleRolePtr& role) { return *Ui().GetBattlePos(*role).GetRoleView(); }
  const BattleRolePtr& Hero() const { return session->PlayerFighters().front(); }
  const BattleRolePtr& Enemy(int index = 0) const { return session->EnemyFighters().at(index); }

  std::shared_ptr<BattleSession> session;
};

TEST_F(BattleWindowTest, FightsSettlesAndCloses) {
  const auto mixer = RecordingMixer::Install();
  Task<BattleResultInfo> battle = Begin();
  // A battle runs at double speed from the start, and closing it has to bring the clock back to 1.
  EXPECT_EQ(GameClock::TimeScale(), 2);
  StepUntil([&] { return Shows("skillMessage"); });
  // The level is the one that the constructor equipped the skill with.
  EXPECT_TRUE(ShowsText("直拳(3级)"));
  EXPECT_GT(Find("spItemContainer").Children().front().Position().x(), 0);

  StepUntil([&] { return Shows("verdict"); }, 300);
  Step(0.6);
  EXPECT_EQ(Find("verdict").Text(), "胜");
  EXPECT_TRUE(IsFall(Find("enemyPos0").GetComponent<BattlePos>()->GetRoleView()->Character()->State()));
  EXPECT_FALSE(ShowsText("第0回合"));
  EXPECT_THAT(mixer->played, Contains("hit.wav"));
  StepUntil([&] { return ShowsText("获得经验"); });
  Step(0.5);
  ClickText("确认");
  StepUntil([&] { return battle.IsDone(); });
  EXPECT_EQ(battle.Result().Result, BattleResult::Player1Wins);
  EXPECT_FALSE(IsOpen<BattleUI>());
  EXPECT_EQ(GameClock::TimeScale(), 1);
}

TEST_F(BattleWindowTest, SpeedPauseAndHintAnswerThePointer) {
  Task<BattleResultInfo> battle = Begin();
  HoldAfterOpening();
  EXPECT_EQ(Find("pauseButton").Text(), "继续");
  // Taken while the battle is held: the gauge must keep this value through the wait below and grow
  // again after the second click.
  const float gauge = Hero()->Sp;
  Tap("timeButton");
  EXPECT_EQ(GameClock::TimeScale(), 1);
  EXPECT_EQ(Find("timeButton").Text(), "x1");

  Press("enemyPos0/pressArea");
  // Changed after the finger went down, so a text that says 7 shows that health is read later than
  // the touch.
  Enemy()->CurHp = 7;
  Step(0.6);
  EXPECT_TRUE(ShowsText("生命：7/"));
  Release();
  EXPECT_FALSE(ShowsText("生命："));

  EXPECT_EQ(Hero()->Sp, gauge);
  Click("pauseButton");
  EXPECT_EQ(Find("pauseButton").Text(), "暂停");
  EXPECT_GT(Hero()->Sp, gauge);
}

TEST_F(BattleWindowTest, TheVerdictIsTheOneThatTheBattleReached) {
  Task<BattleResultInfo> battle = Begin();
  HoldAfterOpening();
  // Side 2 is declared the winner while the battle is held, so the verdict has to follow this
  // decision and not the fight so far.
  session->Win(2);
  Click("pauseButton");
  StepUntil([&] { return Shows("verdict"); }, 300);
  Step(0.6);
  Screenshot("BattlePanel-lost");
  EXPECT_EQ(Find("verdict").Text(), "败");
  // Stops the test here if there is no result, because the next line dereferences it.
  ASSERT_TRUE(session->Manager().Result());
  EXPECT_EQ(session->Manager().Result()->Result, BattleResult::Player2Wins);
  StepUntil([&] {
    // Confirms whatever asks for it on the way, as the number of dialogs after a defeat is not
    // fixed here.
    if (ShowsText("确认")) ClickText("确认");
    return battle.IsDone();
  });
  EXPECT_EQ(battle.Result().Result, BattleResult::Player2Wins);
}

TEST_F(BattleWindowTest, ClosingFromOutsideEndsTheBattleAndRestoresTheSpeed) {
  // Closes at different moments, from the opening to the middle of the fight. Afterwards the
  // hero's gauge must stand still for two seconds, which shows that the battle no longer runs
  // behind the closed window.
  for (const double moment : {0.5, 2.0, 3.0, 3.4}) {
    Task<BattleResultInfo> battle = Begin();
    Step(moment);
    UIManager::Instance().CloseAllWindows();
    EXPECT_EQ(GameClock::TimeScale(), 1);
    const float gauge = Hero()->Sp;
    Step(2);
    EXPECT_EQ(Hero()->Sp, gauge);
  }
}

TEST_F(BattleWindowTest, BarsShowTheTruthAndTextsRemoveThemselves) {
  const auto mixer = RecordingMixer::Install();
  Task<BattleResultInfo> battle = Begin();
  HoldAfterOpening();
  Hero()->ChangeHp(-35);
  Hero()->ChangeHuDun(150);
  // The hero loses 35 once, while the window hears of it twice, here and in the next line. The bar
  // must read MaxHp − 35 and not MaxHp − 70: it follows the fighter, not the sum of the reports.
  Finish(Ui().TaskDamage(Hero(), {.Hp = -35}));
  Finish(Ui().ChangeHp(Hero(), -35));
  EXPECT_TRUE(ShowsText("-35"));
  EXPECT_EQ(Find("playerPos0/hpSlider").Get("value"), Hero()->MaxHp - 35);
  EXPECT_EQ(Find("playerPos0/hudunSlider").Get("share"), 1);
  // Checked before the healing below, which does play that sound.
  EXPECT_THAT(mixer->played, testing::Not(Contains("heal.wav")));

  Finish(Ui().ChangeHp(Hero(), 12));
  Finish(Ui().RoleDodge(Hero()));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"+12", "闪避!"}));
  EXPECT_THAT(mixer->played, testing::IsSupersetOf({"heal.wav", "dodge.wav"}));
  // A change of 0 has nothing to show, so its task is done at once.
  EXPECT_TRUE(Ui().ChangeHp(Hero(), 0).IsDone());
  Step(1);
  EXPECT_THAT(Find("playerPos0/hudContainer").Children(), testing::IsEmpty());
}

TEST_F(BattleWindowTest, TheDogAttacksInItsMastersPlaceAndASelfSkillIsCastOnTheSpot) {
  hero->AddTalent("小狗跟随");
  Task<BattleResultInfo> battle = Begin();
  HoldAfterOpening();
  EXPECT_EQ(ViewOf(Enemy()).Pet(), nullptr);
  const Figure& dog = *ViewOf(Hero()).Pet();
  const QPointF home = dog.Feet();
  // The hero's feet stay at the origin in both cases. With the dog's skill the dog runs more than
  // 300 to the right and comes home; with the skill aimed at oneself it stays.
  for (const auto& [skill, dogRuns] : {std::pair{"小狗出击！", true}, {"吐纳", false}}) {
    Task<> cast = Ui().UseSkill(Hero(), std::make_shared<SkillInstance>(skill, 1), {}, IBattleUI::kNoSlot, nullptr);
    double farthest = 0;
    StepUntil([&] {
      farthest = std::max(farthest, dog.Feet().x() - home.x());
      EXPECT_EQ(ViewOf(Hero()).Character()->Feet(), QPointF());
      return cast.IsDone();
    });
    EXPECT_EQ(farthest > 300, dogRuns);
    EXPECT_EQ(dog.Feet(), home);
  }
}

TEST_F(BattleWindowTest, ASubstituteWhoStrikesWhileRunningInReturnsToHisSlot) {
  Task<BattleResultInfo> battle = Begin(6);
  HoldAfterOpening();
  // Fells the enemies in the field, so that the check in the next line sends in the sixth, at
  // index 5.
  session->Win(1);
  session->Manager().CheckDeadAndSubstitute();
  BattleRoleView& substitute = ViewOf(Enemy(5));
  // He is still running in when he is told to strike, so two movements compete for the same
  // figure.
  EXPECT_TRUE(substitute.InAction());
  // The first enemy has lost his place to the substitute, so the window has no view of him to
  // change.
  EXPECT_THROW(Ui().ChangeHp(Enemy(0), -1).Result(), std::logic_error);

  Finish(Ui().UseSkill(Enemy(5), std::make_shared<SkillInstance>("直拳", 1), {}, 0, nullptr));
  EXPECT_EQ(substitute.Character()->Feet(), QPointF());
  // Gives what is left of the run-in time to finish; it must not pull him out of his slot again.
  Step(2);
  EXPECT_EQ(substitute.Character()->Feet(), QPointF());
  EXPECT_EQ(substitute.Character()->State(), Motion::Idle);
  // One item for the hero and one for each of the six enemies, the substitute included.
  EXPECT_EQ(Find("spItemContainer").Children().size(), 7);
}

TEST_F(BattleWindowTest, ADogFallsAloneAndAFlatPictureDescribesItsFighter) {
  hero->AddTalent("小狗跟随");
  Task<BattleResultInfo> battle = Begin();
  HoldAfterOpening();
  Finish(ViewOf(Hero()).PetDie());
  EXPECT_TRUE(IsFall(ViewOf(Hero()).Pet()->State()));
  EXPECT_FALSE(IsFall(ViewOf(Hero()).Character()->State()));

  // A flat picture takes the place of the animated figure, and clicking it opens the fighter's
  // description.
  ViewOf(Enemy()).SetSprite("bandit");
  EXPECT_FALSE(Shows("enemyPos0/characterContainer"));
  Click("enemyPos0/sprite");
  EXPECT_TRUE(ShowsText("生命：") && ShowsText("确认"));
}

TEST_F(BattleWindowTest, AFullLogStartsAfresh) {
  BattleUI& window = Open<BattleUI>(BattleUI::kLayout);
  // The log holds 200 lines. The next one clears it first, and so stands alone.
  for (int line = 0; line < 200; ++line) window.DebugLog("旧").Forget();
  EXPECT_EQ(Find("lines").Children().size(), 200);
  Finish(window.DebugLog("新"));
  EXPECT_EQ(Find("lines").Children().size(), 1);
}

TEST_F(BattleWindowTest, PracticeIsNotSettled) {
  const int money = hero->Money();
  // Started on the window directly, without a session from outside: the window stays open after
  // the verdict, and the hero's money is unchanged.
  Open<BattleUI>(BattleUI::kLayout).StartBattle(hero);
  StepUntil([&] { return Shows("verdict"); }, 300);
  Step(2);
  EXPECT_TRUE(IsOpen<BattleUI>());
  EXPECT_EQ(hero->Money(), money);
}

TEST_F(ScreenTest, TheBattleFitsEveryScreen) {
  struct Case {
    const char* picture;
    int fightersASide;
    QSize screen;
  };
  for (const Case& each : {Case{"BattlePanel-crowd", 5, {1920, 1080}}, Case{"BattlePanel-duel", 1, {1920, 1080}},
                           Case{"BattlePanel-4x3", 3, {1920, 1440}}, Case{"BattlePanel-21x9", 5, {2520, 1080}}}) {
    SCOPED_TRACE(each.picture);
    Resize(each.screen.width(), each.screen.height());
    Task<BattleResultInfo> battle = OpenBusyBattle(each.fightersASide);
    const SceneObject field = Find("field");
    const std::size_t withoutEffects = field.Children().size();
    Step(3 + each.fightersASide);
    // Waits for a moment without effects and then for the next one to appear, so that the picture
    // is taken at a known time after a blow begins.
    StepUntil([&] { return field.Children().size() == withoutEffects; });
    StepUntil([&] { return field.Children().size() > withoutEffects; });
    // The blow itself, or in the duel what it did.
    Step(each.fightersASide == 1 ? 0.3 : 0.03);
    Screenshot(each.picture);

    // Starts with the two fixed panels. Each plate is compared with all that came before it, so
    // every pair that involves a plate is tested once.
    std::vector<QRectF> taken{Find("LogFrame").CanvasRect(), Find("speedBar").CanvasRect()};
    for (const SceneObject& slot : field.Children()) {
      const SceneObject plate = slot.Find("plate");
      // Children of the field without a plate, such as passing effects, are no fighters' slots.
      if (!plate) continue;
      EXPECT_TRUE(QRectF({}, each.screen).contains(plate.CanvasRect())) << slot.Name();
      for (const QRectF& other : taken) EXPECT_FALSE(other.intersects(plate.CanvasRect())) << slot.Name();
      taken.push_back(plate.CanvasRect());
    }
    // Guards against plates that were not found: five fighters a side must give 2 + 2 × 5 = 12
    // rectangles.
    EXPECT_EQ(taken.size(), 2 + 2 * each.fightersASide);
    UIManager::Instance().CloseAllWindows();
  }
}

}  // namespace
}  // namespace kalvor
