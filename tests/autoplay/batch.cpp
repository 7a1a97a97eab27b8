/*
 * Sums up run reports in plain counters and in maps by hero, by enemy and by stage, then prints
 * them as one line of JSON or as text tables. Each report must be added once, and the printing
 * methods only read the sums. A row comes into being at the moment something is added to it, so
 * its number played is at least 1 and the averages never divide by zero.
 */
#include "autoplay/batch.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace kalvor {
namespace {

constexpr int kRoundsAStage = 15;

}  // namespace

void Batch::Fights::Add(const BattleRecord& battle, bool endedTheRun) {
  ++played;
  won += battle.won;
  rounds += battle.round;
  heroLevels += battle.heroLevel;
  actions += battle.actions;
  healthLost += battle.healthLost;
  runsEnded += endedTheRun;
}

std::string Batch::Fights::Row(std::string_view name) const {
  const double count = played;
  // The double count keeps the divisions from cutting off fractions: 3 won of 8 gives 100 * 3 /
  // 8.0 = 37.5.
  return fmt::format("{:6} {:5.1f} {:5.0f} {:5.1f} {:7.1f} {:7.0f} {:5}  {}\n", played, 100 * won / count,
                     rounds / count, heroLevels / count, actions / count, 100 * healthLost / count, runsEnded, name);
}

void Batch::Add(const RunReport& run) {
  for (Score* score : {&runs_, &byHero_[run.hero]}) {
    ++score->played;
    score->won += run.won;
  }
  errors_ += std::ssize(run.errors);
  stalls_ += !run.stall.empty();
  refusals_ += run.refusals;
  battles_ += std::ssize(run.battles);
  hits_ += run.hits;
  commands_.insert(run.commands.begin(), run.commands.end());
  digest_.Add(run.digest);

  for (const BattleRecord& battle : run.battles) {
    // The last battle is recognised by its address, so the loop must go by reference; a copy would
    // never match. A lost run is charged to its last battle even if that battle itself was won.
    const bool endedTheRun = !run.won && &battle == &run.battles.back();
    byEnemy_[battle.enemy].Add(battle, endedTheRun);
    // The integer division rounds down to the first round of the stage: round 37 gives 37 / 15 *
    // 15 = 30, the key shared by rounds 30 to 44.
    byStage_[battle.round / kRoundsAStage * kRoundsAStage].Add(battle, endedTheRun);
  }
}

std::string Batch::ToJson(double seconds) const {
  // The digest goes out as text, because many JSON readers hold numbers as doubles and would round
  // a 64-bit value.
  const nlohmann::ordered_json summary{
      {"runs", runs_.played},  {"wins", runs_.won},
      {"errors", errors_},     {"stalls", stalls_},
      {"refusals", refusals_}, {"battles", battles_},
      {"hits", hits_},         {"seconds", seconds},
      {"commands", commands_}, {"digest", fmt::format("{:016x}", digest_.Value())},
  };
  return summary.dump();
}

std::string Batch::Tables() const {
  std::string text = "  runs  won%  hero\n";
  for (const auto& [hero, runs] : byHero_)
    text += fmt::format("{:6} {:5.1f}  {}\n", runs.played, 100.0 * runs.won / runs.played, hero);

  text += "\nfights  won% round level actions health% ended  against\n";
  for (const auto& [enemy, fights] : byEnemy_) text += fights.Row(enemy);
  for (const auto& [round, fights] : byStage_) text += fights.Row(Format("anyone, from round {0}", round));

  std::vector<std::string> unused = Autoplay::CommandNames();
  std::erase_if(unused, [&](const std::string& name) { return commands_.contains(name); });
  return text + Format("\n{0} commands ran; these did not: {1}\n", commands_.size(), Join(unused, " "));
}

}  // namespace kalvor
