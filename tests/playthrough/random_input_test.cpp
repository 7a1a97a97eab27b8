// KALVOR_SEED is the first seed, KALVOR_SEEDS their number and KALVOR_EVENTS the length of each.

#include <algorithm>
#include <map>
#include <string_view>

#include "app/development_scenes.hpp"
#include "app/wiring.hpp"
#include "autoplay/auto_setup.hpp"
#include "autoplay/invariants.hpp"
#include "data/map_player.hpp"
#include "data/skill_instance.hpp"
#include "playthrough/monkey.hpp"
#include "playthrough/playthrough.hpp"

namespace kalvor {
namespace {

using enum ScreenPlayer::Hand;

// With KALVOR_SEED=5 and KALVOR_SEEDS=3 this gives 5, 6 and 7. It is called while the suites are
// being registered, so the variables must be set before the program starts.
std::vector<int> Seeds(int usualCount) {
  std::vector<int> seeds(FromEnvironment("KALVOR_SEEDS", usualCount));
  for (int seed = FromEnvironment("KALVOR_SEED", 1); int& each : seeds) each = seed++;
  return seeds;
}

// Takes a run to its late rounds, to the shops' dear goods and to the merging of skills.
void Favour(MapPlayer& hero) {
  hero.SetMoney(hero.Money() + 1000);
  hero.AdjustAttribute(RoleProperty::Bili, 100);
  hero.AdjustAttribute(RoleProperty::Gengu, 100);
  if (hero.EquippedSkills.empty()) return;
  const SkillInstancePtr skill = hero.EquippedSkills.back();
  // Two copies beside the equipped skill make three of one key and star. The star is read anew for
  // each copy, in case adding the first has changed it, and none is added from three stars on.
  for (int copies = 0; copies < 2 && skill->Star < 3; ++copies) hero.AddSkill(skill->Key, skill->Star);
}

// The monkey alone would hardly get past the set-up, so he takes turns with a player who knows the way on.
class RandomInputTest : public PlaythroughTest {
 protected:
  // The inverted seed keeps the monkey from drawing the same numbers as the player. Seeds
  // divisible by three play by touch, the others by mouse.
  explicit RandomInputTest(int seed)
      : PlaythroughTest(seed), monkey(screen, ~seed), player(screen, seed % 3 == 0 ? Finger : Mouse, seed) {}

  void TearDown() override {
    std::string visits;
    for (const auto& [window, events] : eventsByWindow) visits += Format(" {0}={1}", window, events);
    std::printf("%d events:%s\n", monkey.Events(), visits.c_str());
    const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Taken here because the windows are still open; the destructor of the base closes them. A
    // slash in the name of a parameterized test would read as a folder.
    if (HasFailure()) Screenshot(ReplaceAll(test, "/", "-"));
  }

  // Only the monkey's events count towards the length, not the player's moves.
  bool GoesOn(int usualEvents) const {
    return !HasFailure() && monkey.Events() < FromEnvironment("KALVOR_EVENTS", usualEvents);
  }

  void Romp() {
    int& events = eventsByWindow[FrontWindow().Name()];
    // Subtracting the total before and adding it after leaves the difference: a count of 10 with
    // totals of 100 and then 107 becomes 17. All of it goes to the window that was in front at the
    // start, even if another opens meanwhile.
    events -= monkey.Events();
    monkey.Romp(1 + monkey.AnyBelow(12));
    events += monkey.Events();
  }

  Monkey monkey;
  ScreenPlayer player;
  std::map<std::string, int> eventsByWindow;
};

class RandomInputInTheGame : public RandomInputTest, public testing::WithParamInterface<int> {
 protected:
  RandomInputInTheGame() : RandomInputTest(GetParam()) {}

  static bool IsVeteran() { return GetParam() % 2 == 0; }

  // The less a window has had of him, the likelier he is to turn to it.
  bool IsMonkeysTurn() {
    if (ScreenPlayer::IsAtRest()) return monkey.OneIn(2);
    const std::string window = FrontWindow().Name();
    const bool isWatched = window == "BattlePanel" || window == "TileMapHud";  // Most turns there are waits.
    // A fresh window is his for certain, and after 90 events one time in four. For a watched one
    // the odds start at one in 20 and are one in 50 after 90 events.
    return monkey.OneIn((isWatched ? 20 : 1) + eventsByWindow[window] / (isWatched ? 3 : 30));
  }

  void TakeTurn() {
    if (IsMonkeysTurn()) return Romp();
    // Returns to the saved run two times in three, or else leaves the title to the player.
    if (ScreenPlayer::IsAtTitle() && screen.Shows("load") && !monkey.OneIn(3)) return player.Press("load");
    if (!ScreenPlayer::IsAtRest()) return player.Act();

    // The run is at rest from here on, as every other case has returned above. Half of these turns
    // simply play on; the other half save, and half of those then load or leave for the main menu.
    EXPECT_THAT(BrokenInvariants(MapGameManager::GameData()), testing::IsEmpty());
    if (IsVeteran() && monkey.OneIn(4)) Favour(*MapGameManager::CurrentPlayer());
    if (monkey.OneIn(2)) return player.Act();
    player.UseMenu("save");
    EXPECT_TRUE(screen.ShowsText("保存成功"));
    player.PlayUntil(ScreenPlayer::IsAtRest);
    if (monkey.OneIn(2)) player.UseMenu(monkey.OneIn(2) ? "load" : "mainMenu");
  }
};

TEST_P(RandomInputInTheGame, BreaksNothingAndLeavesAWayOn) {
  OpenTitle(screen);
  if (IsVeteran()) UnlockEverything();
  int furthest = 0;
  while (GoesOn(1200)) {
    // Any change counts as getting on, even a step back through a load, which is why the furthest
    // round is kept apart.
    const auto hasGotOn = [from = ScreenPlayer::Progress()] { return ScreenPlayer::Progress() != from; };
    for (int turn = 0; turn < 200 && !hasGotOn() && !HasFailure(); ++turn) TakeTurn();
    // After at most 200 mixed turns the player goes on alone, from whatever state the monkey has
    // left.
    player.PlayUntil(hasGotOn);
    furthest = std::max(furthest, ScreenPlayer::Progress());
  }
  // Has no line break, because TearDown completes the line with the events.
  std::printf("Up to round %d, ", furthest);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomInputInTheGame, testing::ValuesIn(Seeds(3)), testing::PrintToStringParamName());

using SceneAndSeed = std::tuple<DevelopmentScene, int>;

class RandomInputInADevelopmentScene : public RandomInputTest, public testing::WithParamInterface<SceneAndSeed> {
 protected:
  RandomInputInADevelopmentScene() : RandomInputTest(std::get<int>(GetParam())) {}
};

TEST_P(RandomInputInADevelopmentScene, BreaksNothing) {
  const DevelopmentScene& scene = std::get<DevelopmentScene>(GetParam());
  // These two run whatever is typed into them, and answer nonsense with one of these errors in the log.
  static constexpr std::string_view kAnswersToNonsense[] = {
      "未找到Command对应的执行函数",
      "is not an integer",
      "): argument ",  // one that is missing
      "Role not found",
      "No MapEnemy record has the key",
      "Load a role on each side first.",
      R"(holds no "LastBattle_Team")",
  };
  const bool takesNonsense = scene.name == "DebugBattle" || scene.name == "Commands";
  // Set before the scene starts, so that errors from its start are judged by it too. It is called
  // after this function's locals are gone, so the flag is captured by copy and the list is static.
  isExcused = [=](std::string_view error) {
    if (!takesNonsense) return error.ends_with("has no effect on the scrolling map.");
    return std::ranges::any_of(kAnswersToNonsense, [&](std::string_view answer) { return Contains(error, answer); });
  };
  InstallWindows();
  StartDevelopmentScene(scene);
  screen.StepFrames(2);
  while (GoesOn(400)) {
    Romp();
    for (int moves = monkey.AnyBelow(12); moves > 0; --moves) player.Act();
    // Checked after each round of romp and moves, since a window closed by mistake may log
    // nothing.
    EXPECT_THAT(screen.Texts(), testing::Not(testing::IsEmpty())) << "The screen is blank.";
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, RandomInputInADevelopmentScene,
                         testing::Combine(testing::ValuesIn(DevelopmentScenes().begin(), DevelopmentScenes().end()),
                                          testing::ValuesIn(Seeds(1))),
                         [](const testing::TestParamInfo<SceneAndSeed>& each) {
                           // Scene and seed together, such as Commands1, because googletest wants
                           // names that are unique and free of punctuation.
                           return Format("{0}{1}", std::get<0>(each.param).name, std::get<1>(each.param));
                         });

}  // namespace
}  // namespace kalvor
