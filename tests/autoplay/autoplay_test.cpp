/*
 * Tests the automatic player by playing whole runs and looking at their reports, and tests its
 * command line apart from them. The tests reach into a run through atWait, where they save it,
 * replace a command or change the hero. They check that runs repeat exactly, that saves can be
 * played on, and that faults, endless runs and huge numbers are noticed or survived.
 */
#include "autoplay/autoplay.hpp"

#include <gmock/gmock.h>

#include <optional>

#include "autoplay/appraisal.hpp"
#include "autoplay/arguments.hpp"
#include "autoplay/journal.hpp"
#include "autoplay/policy.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "interpreter/command_manager.hpp"
#include "support/logged_errors.hpp"

namespace kalvor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class AutoplayTest : public testing::Test {
 protected:
  // Plays a run in which the first station's command has been replaced.
  RunReport PlayWithStation(CommandFunc command) {
    // Every run installs the game's commands anew, so the replacement has to be made from inside
    // the run. It is registered again at each wait.
    return autoplay.Play({.atWait = [&] { CommandManager::Instance().Register({{"初始点经过", command}}); }});
  }

  const Autoplay autoplay;
  // The runs report their faults themselves.
  const AllowLoggedErrorIf misplays{[](const LogMessage& message) { return !IsFault(message); }};
};

TEST_F(AutoplayTest, ASeedGivesTheSameRunWhateverCameBeforeAndHoweverOftenItIsLoaded) {
  for (const PolicyKind policy : {PolicyKind::Greedy, PolicyKind::Random}) {
    const RunReport first = autoplay.Play({.seed = 7, .policy = policy});
    // This run also comes between the first and its repeat, so anything it left behind in the
    // process would show in the next digest.
    EXPECT_NE(autoplay.Play({.seed = 12, .policy = policy, .unlocked = true}).digest, first.digest);
    EXPECT_EQ(autoplay.Play({.seed = 7, .policy = policy}).digest, first.digest);
    // Saving and loading at each wait must leave no trace in what happens.
    EXPECT_EQ(autoplay.Play({.seed = 7, .policy = policy, .reload = true}).digest, first.digest);
  }
}

TEST_F(AutoplayTest, ASavedRunCanBePlayedToItsEndInAnotherProcess) {
  std::string saved;
  // Each wait overwrites the text, so the save that remains is from the last wait of the run.
  const RunReport played = autoplay.Play({.atWait = [&] { saved = Autoplay::SaveText(); }});

  // Another process has another seed. The same one would hand out the ids of the saved skills again.
  const RunReport resumed = autoplay.Resume({.seed = 2}, saved);
  EXPECT_EQ(resumed.hero, played.hero);
  EXPECT_THAT(resumed.errors, IsEmpty());
  EXPECT_EQ(resumed.stall, "");
  EXPECT_FALSE(resumed.battles.empty());
  const ExpectLoggedError damaged{"The saved \"GameRuntimeData0\" is damaged"};
  // Half of the text cannot be loaded, which gives a report without a hero and the logged error
  // expected above.
  EXPECT_EQ(autoplay.Resume({}, saved.substr(0, saved.size() / 2)).hero, "");
}

TEST_F(AutoplayTest, NoticesAnErrorThatTheRunSurvivesAndABrokenInvariant) {
  const ExpectLoggedError expected{"the inn burns"};
  const RunReport run = PlayWithStation([](CommandContext, CommandArgs) -> Task<bool> {
    // Spoils the hero before throwing, so that one command causes both faults. The exception is
    // caught inside the run, and the invariant is found when the hero next takes a step.
    TheHero()->Exp = -1'000'000;
    throw std::runtime_error("the inn burns");
  });
  EXPECT_THAT(run.errors, Contains(HasSubstr("the inn burns")));
  EXPECT_THAT(run.errors, Contains(HasSubstr("owes experience")));
}

TEST_F(AutoplayTest, NoticesARunThatStopsAdvancing) {
  // Two ways of getting nowhere: this command waits for a condition that is never met, until a
  // limit on frames stops the run, while the next one keeps talking.
  const CommandFunc waitsForEver = [](CommandContext, CommandArgs) -> Task<bool> {
    co_await WaitUntil([] { return false; });
    co_return true;
  };
  const CommandFunc talksForEver = [](CommandContext, CommandArgs) -> Task<bool> {
    for (;;) co_await UITools::ShowMessageAsync("再说一遍");
  };
  for (const CommandFunc& command : {waitsForEver, talksForEver}) {
    const RunReport run = PlayWithStation(command);
    EXPECT_NE(run.stall, "");
    EXPECT_FALSE(run.won);
  }
}

// The tables and the commands may raise health and skill bags past what a sum or a difference of them can hold.
TEST_F(AutoplayTest, WeighsEnormousNumbersWithoutOverflowing) {
  std::optional<double> worthOfARest;
  const RunReport run = autoplay.Play({.atWait = [&] {
    // Called at every wait, but the hero must be changed only once, and worthOfARest tells whether
    // that has happened.
    if (worthOfARest) return;
    const MapPlayerPtr hero = TheHero();
    // Fits an int by itself, but two such values make 4000000000, well past 2147483647.
    hero->AddTriggerForTest(Trigger("最大生命值加成", "2000000000"));
    hero->Health = hero->MaxHealth();
    worthOfARest = Appraisal(*hero).OfAnswer("休息");
    // Taking the lowest int away from a count of skills would overflow, and the run has to go on
    // to its end with it.
    GameRuntimeData::Instance().SkillBagSize = kMinInt;
  }});
  EXPECT_EQ(worthOfARest, 0);  // He is not hurt.
  EXPECT_EQ(run.stall, "");
}

// The pointers lead into the strings of words, which stay in place until the parsing is done; the
// result keeps strings of its own.
Arguments CommandLine(std::vector<std::string> words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  return ParseArguments(pointers, nullptr);
}

TEST(AutoplayCommandLine, TakesEverySeedThePlayerCanAndRefusesTheRest) {
  // More than 32 bits can hold, so a seed cut short on the way would show.
  EXPECT_EQ(CommandLine({"--seed", "7700000000"}).play.seed, 7700000000u);
  EXPECT_EQ(CommandLine({"--seed", "18446744073709551615"}).play.seed, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(CommandLine({"--seed", "0", "--runs", "2147483647"}).runs, kMaxInt);
  EXPECT_THAT(HowToRepeat(CommandLine({"--seed", "18446744073709551615"}).play),
              HasSubstr("--seed 18446744073709551615 "));

  // Several of these lie just one past a limit: 18446744073709551616, 2147483648 and 6. The lone
  // "--seed" has no value to take, which is different from the empty one.
  const std::vector<std::vector<std::string>> refused = {
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--seed", "1e3"},
      {"--seed", ""},
      {"--runs", "0"},
      {"--runs", "2147483648"},
      {"--difficulty", "6"},
      {"--difficulty", "x"},
      {"--seed"},
      {"--policy", "lazy"},
      {"--speed", "1"},
  };
  for (const auto& words : refused) EXPECT_THROW(CommandLine(words), std::invalid_argument) << words.front();
}

}  // namespace
}  // namespace kalvor
