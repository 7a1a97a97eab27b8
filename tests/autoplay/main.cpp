/*
 * Plays runs with consecutive seeds and prints their faults, then the tables if asked for, and a
 * line of JSON. The loop and the signal handlers share lastWords, which must hold the text for
 * repeating a run before that run starts. The exit code is 0 for a batch without errors and
 * stalls, 1 for one with them, and 2 for an exception such as an unknown hero.
 */
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "autoplay/arguments.hpp"
#include "autoplay/batch.hpp"
#include "config/tables.hpp"
#include "engine/core/text.hpp"

#ifdef KALVOR_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

namespace kalvor {
namespace {

constexpr unsigned kMostSecondsARun = 120;

void PrintLine(std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); }

// A run that crashes, or spins without ever turning to the player, must give its seed away too.
std::string lastWords;

// Uses write because a signal handler may call it, unlike printf, and a text that was built
// beforehand because a handler must not allocate.
void SayLastWords() { [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), lastWords.size()); }

void ArrangeLastWords() {
  const auto handler = [](int signal) {
    SayLastWords();
    // With the default action restored, the signal raised again ends the process, and the caller
    // sees the true cause of death.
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
  // The set prints an error that occurred many times just once, in alphabetical order.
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

  // Must come before the first alarm, whose default action would end the process without a word
  // about the seed.
  ArrangeLastWords();
  Batch batch;
  for (int i = 0; i < arguments.runs; ++i, ++play.seed) {
    // A new alarm replaces the one still pending, so each run gets the full time.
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
    return kalvor::PlayBatch(kalvor::ParseArguments({argv + 1, argv + argc}, kalvor::PrintLine)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kalvor_autoplay: %s\n%s", error.what(), kalvor::kAutoplayUsage);
    return 2;
  }
}
