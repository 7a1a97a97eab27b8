/*
 * Reads the command line of the automatic player into Arguments, and writes the command line that
 * repeats one run. ParseArguments goes through the words once, from left to right, and passes
 * numbers, seeds and policy names to the small parsers above it. Bad input leaves all of them in
 * the same way, as std::invalid_argument with the offending word in its message. HowToRepeat goes
 * the opposite way, so an option renamed in one of the two must be renamed in the other and in the
 * usage text.
 */
#include "autoplay/arguments.hpp"

#include <limits>
#include <stdexcept>

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

constexpr int kHardest = 5;

// Both limits are allowed: with 0 and 5, "5" passes and "6" is out of range.
int ParseWithin(const std::string& text, int lowest, int highest) {
  const std::optional<int> number = TryParseInt(text);
  if (!number) throw std::invalid_argument(text + " is not a whole number");
  if (*number < lowest || *number > highest) throw std::invalid_argument(text + " is out of range");
  return *number;
}

// Seeds take the automatic player's whole range; a run after the last seed takes the first one.
std::uint64_t ParseSeed(const std::string& text) {
  const std::optional<std::uint64_t> seed = TryParseUInt64(text);
  if (!seed) throw std::invalid_argument(text + " is not a seed: a whole number from 0 to 18446744073709551615");
  return *seed;
}

PolicyKind ParsePolicy(const std::string& name) {
  if (name != "greedy" && name != "random") throw std::invalid_argument("no policy is named " + name);
  return name == "greedy" ? PolicyKind::Greedy : PolicyKind::Random;
}

}  // namespace

const char kAutoplayUsage[] = R"(usage: kalvor_autoplay [--runs N] [--seed S] [options]
Plays N whole runs with the seeds S, S+1... and prints one line of JSON about them.
  --runs 1..2147483647    1 by default
  --seed 0..18446744073709551615  1 by default
  --policy greedy|random  a sensible beginner (the default), or any legal move
  --difficulty 0..5       0, the easiest, by default
  --hero KEY              by default the heroes take turns
  --unlocked              a profile that has unlocked everything, instead of a fresh one
  --reload                save and load at every operation wait, and compare the saves
  --report                first print tables of the heroes, the enemies and the commands
  --trace                 print all that the player reads and does
)";

Arguments ParseArguments(std::span<char* const> words, std::function<void(std::string_view)> trace) {
  constexpr int kAny = std::numeric_limits<int>::max();
  // An option that is absent keeps its default, and one that is repeated takes its last value.
  Arguments parsed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string option = words[i];
    // Moves the loop's own index on to the value, so an option must call this no more than once.
    // For "--runs 3 --trace", i goes from 0 to 1 here and the loop goes on at 2. The next word is
    // taken whatever it looks like, and an option that stands last throws.
    const auto value = [&]() -> std::string {
      if (++i == words.size()) throw std::invalid_argument(option + " needs a value");
      return words[i];
    };
    // clang-format off
    if (option == "--runs") parsed.runs = ParseWithin(value(), 1, kAny);
    else if (option == "--seed") parsed.play.seed = ParseSeed(value());
    else if (option == "--policy") parsed.play.policy = ParsePolicy(value());
    else if (option == "--difficulty") parsed.play.difficulty = ParseWithin(value(), 0, kHardest);
    else if (option == "--hero") parsed.play.hero = value();
    else if (option == "--unlocked") parsed.play.unlocked = true;
    else if (option == "--reload") parsed.play.reload = true;
    else if (option == "--report") parsed.report = true;
    else if (option == "--trace") parsed.play.trace = trace;
    else throw std::invalid_argument("unknown option " + option);
    // clang-format on
  }
  return parsed;
}

// The hero and the flags bring their own leading space, so those left out leave no gap. The trace
// and the callback at waits have no place in the result.
std::string HowToRepeat(const PlayOptions& play) {
  // The formatter's integers are signed.
  return Format("repeat with: kalvor_autoplay --runs 1 --seed {0} --policy {1} --difficulty {2}{3}{4}{5}\n",
                std::to_string(play.seed), play.policy == PolicyKind::Greedy ? "greedy" : "random", play.difficulty,
                play.hero.empty() ? "" : " --hero " + play.hero, play.unlocked ? " --unlocked" : "",
                play.reload ? " --reload" : "");
}

}  // namespace kalvor
