#pragma once

#include <map>

#include "autoplay/autoplay.hpp"
#include "autoplay/journal.hpp"

namespace kalvor {

// The sums over any number of runs; it does not grow with their number.
class Batch {
 public:
  void Add(const RunReport& run);

  bool IsClean() const { return errors_ == 0 && stalls_ == 0; }
  // One line.
  std::string ToJson(double seconds) const;
  // For tuning: wins by hero, the fights by enemy and by stage of the run, and the commands not run.
  std::string Tables() const;

 private:
  struct Score {
    int played = 0;
    int won = 0;
  };
  struct Fights : Score {
    double rounds = 0;
    double heroLevels = 0;
    double actions = 0;
    double healthLost = 0;
    int runsEnded = 0;

    void Add(const BattleRecord& battle, bool endedTheRun);
    std::string Row(std::string_view name) const;
  };

  Score runs_;
  std::int64_t errors_ = 0;
  int stalls_ = 0;
  std::int64_t refusals_ = 0;
  std::int64_t battles_ = 0;
  std::int64_t hits_ = 0;
  std::set<std::string, std::less<>> commands_;
  Digest digest_;
  std::map<std::string, Score> byHero_;
  std::map<std::string, Fights> byEnemy_;
  std::map<int, Fights> byStage_;
};

}  // namespace kalvor
