#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/setup/hero_setup.hpp"

namespace kalvor {

// The three windows before a run, on a HeroSetup, a SkillBagSetup and a DeckSetup. Each has closed
// when its task completes; an empty hero key or list means that the player went back.
class ISetupWindows {
 public:
  virtual ~ISetupWindows() = default;

  virtual Task<HeroChoice> WaitSelectRole() = 0;
  virtual Task<std::vector<const cfg::SkillBag*>> WaitSelectSkillCards(std::string roleKey) = 0;
  virtual Task<std::vector<const cfg::MapCard*>> WaitSelectCards() = 0;
};

struct RunChoices {
  HeroChoice hero{};
  std::vector<const cfg::SkillBag*> bags{};
  std::vector<const cfg::MapCard*> cards{};
};

// Makes the run record for these choices and installs it as the current run.
void CreateRun(const RunChoices& choices);

// Leads the player forth and back through the three windows and creates the run. False when he
// backs out of the first; no run is created then.
Task<bool> SetUpNewRun(ISetupWindows& windows);

}  // namespace kalvor
