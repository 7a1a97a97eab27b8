/*
 * Runs battle sessions as tasks and steps in while they are under way, by changing speed, pausing,
 * cancelling or naming the winner. The time scale belongs to the shared GameClock, not to the
 * session, so a battle must set it back to 1 whichever way it ends.
 */
#include "engine/core/game_clock.hpp"
#include "rules_fixture.hpp"
#include "support/instant_battle_ui.hpp"

namespace kalvor {
namespace {

class Session : public RulesTest {
 protected:
  Session() {
    StartRun();
    Equip(*hero, "直拳", 3);
    enemy = AddEnemy(1);
    session = std::make_shared<BattleSession>(std::vector{hero}, std::vector{enemy}, "");
  }

  MapPlayerPtr enemy;
  std::shared_ptr<BattleSession> session;
  InstantBattleUI ui;
};

TEST_F(Session, FightsAndSettlesAtBattleSpeed) {
  // Keeps the settlement open, so that the speed can be read while it is still running.
  dialogs.hold = true;
  auto battle = session->Run(ui);
  session->ToggleSpeed();
  EXPECT_EQ(session->SpeedText(), "x1");
  session->ToggleSpeed();
  Finish(WaitUntil([&] { return dialogs.OpenCount() > 0; }));
  EXPECT_EQ(GameClock::TimeScale(), 2);
  EXPECT_THAT(dialogs.Last().text, HasSubstr("战斗胜利"));

  dialogs.Press();
  EXPECT_EQ(Finish(std::move(battle)).Result, BattleResult::Player1Wins);
  EXPECT_EQ(GameClock::TimeScale(), 1);
}

TEST_F(Session, RestoresTheSpeedAfterACancellationOrAnError) {
  TaskGroup run;
  run.Run([&] { return session->Run(ui); }).Forget();
  run.Cancel();
  // The cancelled session must no longer reach the clock.
  session->ToggleSpeed();
  EXPECT_EQ(GameClock::TimeScale(), 1);

  struct BrokenUI : InstantBattleUI {
    // Not a coroutine, so it throws at the call itself and not when the task is awaited.
    Task<> InitBattleUI() override { throw std::runtime_error("broken"); }
  } broken;
  const auto second = std::make_shared<BattleSession>(std::vector{hero}, std::vector{enemy}, "");
  EXPECT_THROW(Finish(second->Run(broken)), std::runtime_error);
  EXPECT_EQ(GameClock::TimeScale(), 1);
}

TEST_F(Session, StandsStillWhilePaused) {
  auto battle = session->Run(ui);
  session->TogglePause();
  for (int frame = 0; frame < 2000; ++frame) GameClock::Step();
  EXPECT_EQ(ui.hits, 0);
  EXPECT_EQ(session->PauseText(), "继续");
  session->TogglePause();
  Finish(std::move(battle));
  // Shows that hits do come once time runs, so the zero above was due to the pause.
  EXPECT_GT(ui.hits, 0);
}

TEST_F(Session, CanBeDecidedFromOutsideWhileItIsOpen) {
  auto battle = GameWindows::StartBattle({hero}, {enemy}, "");
  // Succeeds only while the battle is open; once it is over the same call returns false.
  EXPECT_TRUE(GameWindows::Win(2));
  EXPECT_EQ(Finish(std::move(battle)).Result, BattleResult::Player2Wins);
  EXPECT_FALSE(GameWindows::Win(1));

  windows.winner = ScriptedWindows::Side::Enemy;
  EXPECT_EQ(Finish(GameWindows::StartBattle({hero}, {enemy}, "")).Result, BattleResult::Player2Wins);
}

}  // namespace
}  // namespace kalvor
