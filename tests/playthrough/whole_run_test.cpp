/*
 * Plays the game through its screen, once by mouse to the score and once by finger for a lap, and
 * checks that a save survives both further play and a return to the title. Standing sums up the
 * hero in one line, taken at the save and compared after the load. Each step builds on the one
 * before, so the waits are asserted and the first that fails ends the test.
 */
#include "data/global_save_data.hpp"
#include "data/map_player.hpp"
#include "playthrough/playthrough.hpp"

namespace kalvor {
namespace {

using enum ScreenPlayer::Hand;

// Nothing here hangs on how the run goes: it may be won, or lost at any time after its first lap has begun.
class WholeRunTest : public PlaythroughTest {
 protected:
  WholeRunTest() : PlaythroughTest(Seed()) { OpenTitle(screen); }

  static int Seed() { return FromEnvironment("KALVOR_SEED", 1); }
  static bool IsInFront(std::string_view window) { return FrontWindow().Name() == window; }

  // What a load has to bring back.
  static std::string Standing() {
    const MapPlayer& hero = *MapGameManager::CurrentPlayer();
    return Format("{0} in round {1} at level {2}, with {3} health, {4} skills and {5} cards", hero.Key,
                  MapGameManager::CurrentRound(), hero.Level, hero.Health, hero.GetAllSkills().size(),
                  hero.HandCards.size());
  }

  std::string Save(ScreenPlayer& player) {
    player.UseMenu("save");
    EXPECT_TRUE(screen.ShowsText("保存成功"));
    // Brings the run back to rest, so that the standing is taken in the same state as after a
    // load.
    player.PlayUntil(ScreenPlayer::IsAtRest);
    return Standing();
  }

  // Through one battle at least, and on to the next roll or to the end of the run.
  static bool PlayALap(ScreenPlayer& player) {
    // The battle has to be awaited first: the lap starts at rest, so the second condition alone
    // would hold at once.
    return player.PlayUntil([] { return IsInFront("BattlePanel"); }) &&
           player.PlayUntil([] { return ScreenPlayer::IsAtRest() || ScreenPlayer::IsAtTitle(); });
  }
};

TEST_F(WholeRunTest, TheMousePlaysFromTheTitleToTheScoreAndBack) {
  ScreenPlayer player(screen, Mouse, Seed());
  ASSERT_TRUE(player.PlayUntil(ScreenPlayer::IsAtRest));
  const std::string saved = Save(player);
  ASSERT_TRUE(PlayALap(player));
  // Makes sure that the lap has changed something, or a load that did nothing would pass below.
  EXPECT_NE(Standing(), saved);

  // A run lost during the lap is already back at the title.
  ScreenPlayer::IsAtTitle() ? player.Press("load") : player.UseMenu("load");
  ASSERT_TRUE(player.PlayUntil(ScreenPlayer::IsAtRest));
  EXPECT_EQ(Standing(), saved);
  screen.Step(2.0);
  Screenshot("TileMapHud");

  ASSERT_TRUE(player.PlayUntil([] { return IsInFront("BattlePanel"); }));
  screen.StepUntil([&] { return screen.Shows("skillMessage"); });
  screen.Step(0.5);
  Screenshot("BattlePanel");

  // The text tells the score from other uses of the same panel. The window is tested first, so the
  // text is only looked up where it belongs.
  ASSERT_TRUE(player.PlayUntil(
      [] { return IsInFront("SelectPanel") && Contains(FrontWindow()["dialogText"].Text(), "本局得分"); }));
  Screenshot("Score");
  EXPECT_TRUE(screen.ShowsText(Format("获得传承点:{0}", GlobalSaveData::Instance().GetInheritPoints())));
  ASSERT_TRUE(player.PlayUntil(ScreenPlayer::IsAtTitle));
  EXPECT_FALSE(MapGameManager::Instance().IsRunning());
  EXPECT_EQ(UIManager::Root().Children().size(), 1) << "A window of the run is left open.";
  EXPECT_TRUE(screen.Shows("start"));
}

TEST_F(WholeRunTest, AFingerPlaysALapLeavesAndComesBackToTheSave) {
  ScreenPlayer player(screen, Finger, Seed() + 1);
  ASSERT_TRUE(player.PlayUntil(ScreenPlayer::IsAtRest));
  const std::string saved = Save(player);
  ASSERT_TRUE(PlayALap(player));

  if (!ScreenPlayer::IsAtTitle()) {
    Screenshot("TileMapHud-touch");
    player.UseMenu("mainMenu");
    player.Press(screen.FindText("确认"));
    // Only time passes here and after the load below, so the press alone must bring about the
    // change.
    ASSERT_TRUE(screen.StepUntil(ScreenPlayer::IsAtTitle));
  }
  player.Press("load");
  ASSERT_TRUE(screen.StepUntil(ScreenPlayer::IsAtRest));
  EXPECT_EQ(Standing(), saved);

  ASSERT_TRUE(player.PlayUntil([] { return IsInFront("BattlePanel"); }));
  screen.Step(2.0);
  Screenshot("BattlePanel-touch");
}

}  // namespace
}  // namespace kalvor
