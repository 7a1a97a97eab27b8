#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "autoplay/batch.hpp"
#include "config/tables.hpp"
#include "engine/core/text.hpp"

#ifdef KALVOR_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

namespace kalvor {
namespace {

constexpr char kUsage[] = R"(usage: kalvor_autoplay [--runs N] [--seed S] [options]
Plays N whole runs with the seeds S, S+1... and prints one line of JSON about them.
  --policy greedy|random  a sensible beginner (the default), or any legal move
  --difficulty 0..5       0, the easiest, by default
  --hero KEY              by default the heroes take turns
  --unlocked              a profile that has unlocked everything, instead of a fresh one
  --reload                save and load at every operation wait, and compare the saves
  --report                first print tables of the heroes, the enemies and the commands
  --trace                 print all that the player reads and does
)";

constexpr int kHardest = 5;
constexpr unsigned kMostSecondsARun = 120;

struct Arguments {
  int runs = 1;
  bool report = false;
  PlayOptions play;
};

int ParseWithin(const std::string& text, int lowest, int highest) {
  const int number = ParseInt(text);
  if (number < lowest || number > highest) throw std::invalid_argument(text + " is out of range");
  return number;
}

PolicyKind ParsePolicy(const std::string& name) {
  if (name != "greedy" && name != "random") throw std::invalid_argument("no policy is named " + name);
  return name == "greedy" ? PolicyKind::Greedy : PolicyKind::Random;
}

void PrintLine(std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); }

Arguments Parse(std::span<char*> words) {
  constexpr int kAny = std::numeric_limits<int>::max();
  Arguments parsed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string option = words[i];
    const auto value = [&]() -> std::string {
      if (++i == words.size()) throw std::invalid_argument(option + " needs a value");
      return words[i];
    };
    // clang-format off
    if (option == "--runs") parsed.runs = ParseWithin(value(), 1, kAny);
    else if (option == "--seed") parsed.play.seed = ParseWithin(value(), 0, kAny);
    else if (option == "--policy") parsed.play.policy = ParsePolicy(value());
    else if (option == "--difficulty") parsed.play.difficulty = ParseWithin(value(), 0, kHardest);
    else if (option == "--hero") parsed.play.hero = value();
    else if (option == "--unlocked") parsed.play.unlocked = true;
    else if (option == "--reload") parsed.play.reload = true;
    else if (option == "--report") parsed.report = true;
    else if (option == "--trace") parsed.play.trace = PrintLine;
    else throw std::invalid_argument("unknown option " + option);
    // clang-format on
  }
  return parsed;
}

std::string HowToRepeat(const PlayOptions& play) {
  return Format("repeat with: kalvor_autoplay --runs 1 --seed {0} --policy {1} --difficulty {2}{3}{4}{5}\n", play.seed,
                play.policy == PolicyKind::Greedy ? "greedy" : "random", play.difficulty,
                play.hero.empty() ? "" : " --hero " + play.hero, play.unlocked ? " --unlocked" : "",
                play.reload ? " --reload" : "");
}

// A run that crashes, or spins without ever turning to the player, must give its seed away too.
std::string lastWords;

void SayLastWords() { [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), lastWords.size()); }

void ArrangeLastWords() {
  const auto handler = [](int signal) {
    SayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  };
  std::signal(SIGALRM, handler);
  std::signal(SIGABRT, handler);
#ifdef KALVOR_SANITIZE
  __sanitizer_set_death_callback(SayLastWords);
#else
  std::signal(SIGSEGV, handler);
  std::signal(SIGFPE, handler);
#endif
}

void PrintFaults(const RunReport& run, const PlayOptions& play) {
  if (run.errors.empty() && run.stall.empty()) return;
  for (const std::string& error : std::set(run.errors.begin(), run.errors.end())) PrintLine("error: " + error);
  if (!run.stall.empty()) PrintLine("stall: " + run.stall);
  std::fputs(HowToRepeat(play).c_str(), stdout);
}

bool PlayBatch(Arguments arguments) {
  const auto start = std::chrono::steady_clock::now();
  const Autoplay autoplay;
  PlayOptions& play = arguments.play;
  if (!play.hero.empty() && !autoplay.Tables().TbSelectRole.GetOrDefault(play.hero))
    throw std::invalid_argument("no hero has the key " + play.hero);

  ArrangeLastWords();
  Batch batch;
  for (int i = 0; i < arguments.runs; ++i, ++play.seed) {
    alarm(kMostSecondsARun);
    lastWords = HowToRepeat(play);
    const RunReport run = autoplay.Play(play);
    PrintFaults(run, play);
    batch.Add(run);
  }
  alarm(0);

  if (arguments.report) PrintLine(batch.Tables());
  PrintLine(batch.ToJson(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
  return batch.IsClean();
}

}  // namespace
}  // namespace kalvor

int main(int argc, char** argv) {
  try {
    return kalvor::PlayBatch(kalvor::Parse({argv + 1, argv + argc})) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kalvor_autoplay: %s\n%s", error.what(), kalvor::kUsage);
    return 2;
  }
}
