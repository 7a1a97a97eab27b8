#include "autoplay/batch.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace kalvor {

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
    Fights& fights = byEnemy_[battle.enemy];
    ++fights.played;
    fights.won += battle.won;
    fights.rounds += battle.round;
    fights.heroLevels += battle.heroLevel;
    fights.actions += battle.actions;
    fights.healthLost += battle.healthLost;
  }
  if (!run.won && !run.battles.empty()) ++byEnemy_[run.battles.back().enemy].runsEnded;
}

std::string Batch::ToJson(double seconds) const {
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

  text += "\nfights  won% round level actions health% ended  enemy\n";
  for (const auto& [enemy, fights] : byEnemy_) {
    const double count = fights.played;
    text += fmt::format("{:6} {:5.1f} {:5.0f} {:5.1f} {:7.1f} {:7.0f} {:5}  {}\n", fights.played,
                        100 * fights.won / count, fights.rounds / count, fights.heroLevels / count,
                        fights.actions / count, 100 * fights.healthLost / count, fights.runsEnded, enemy);
  }

  std::vector<std::string> unused = Autoplay::CommandNames();
  std::erase_if(unused, [&](const std::string& name) { return commands_.contains(name); });
  return text + Format("\n{0} commands ran; these did not: {1}\n", commands_.size(), Join(unused, " "));
}

}  // namespace kalvor
