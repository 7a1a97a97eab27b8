#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Whole runs of the shipped game, played without a screen through the interfaces and models that the windows use.
namespace kalvor {

namespace cfg {
class Tables;
}

enum class PolicyKind {
  Greedy,  // A sensible beginner.
  Random,  // Any legal move.
};

struct PlayOptions {
  std::uint64_t seed = 1;  // Settles the game's luck and the player's whims alike.
  PolicyKind policy = PolicyKind::Greedy;
  int difficulty = 0;
  std::string hero;       // Empty: the heroes take turns with the seed.
  bool unlocked = false;  // The profile has unlocked everything, instead of nothing.
  bool reload = false;    // Saves and loads at every operation wait.

  // Hears all that the player is told and does.
  std::function<void(std::string_view line)> trace;
  // Is called at every operation wait, where the current run can be saved.
  std::function<void()> atWait;
};

struct BattleRecord {
  std::string enemy;
  int round = 0;  // Of the run.
  int heroLevel = 0;
  int actions = 0;
  float healthLost = 0;  // As a share of the hero's maximum.
  bool won = false;
};

struct RunReport {
  std::string hero;
  bool won = false;
  std::string stall;                // Why the run stopped advancing, if it did.
  std::vector<std::string> errors;  // Exceptions, caught or not, logged errors and broken invariants.
  int refusals = 0;                 // Cards that were aimed at nothing, or not held: the game logs these as errors.
  std::vector<BattleRecord> battles;
  std::int64_t hits = 0;
  std::set<std::string, std::less<>> commands;
  std::uint64_t digest = 0;  // Of all that happened; loading a save leaves no mark on it.
};

// Reads the tables once for any number of runs. Each run has the process to itself: all process-wide state is reset
// before and after it.
class Autoplay {
 public:
  Autoplay();
  // Plays other content than the shipped.
  explicit Autoplay(std::shared_ptr<const cfg::Tables> tables) : tables_(std::move(tables)) {}

  const cfg::Tables& Tables() const { return *tables_; }
  static std::vector<std::string> CommandNames();

  // From the set-up windows to the game over.
  RunReport Play(const PlayOptions& options) const;
  // Plays on from the text of a saved run. Yields a report without a hero when the game refuses to load it.
  RunReport Resume(const PlayOptions& options, std::string savedRun) const;
  // For `atWait`: the text under which the current run is saved.
  static std::string SaveText();

 private:
  std::shared_ptr<const cfg::Tables> tables_;
};

}  // namespace kalvor
