#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/setup/hero_setup.hpp"

namespace kalvor {

// Where a window of the set-up starts: with what it held when the player last went back from it in this set-up, or,
// if he never did, with what was confirmed last time.
template <class T>
using SetupDraft = std::optional<std::vector<const T*>>;

// How the player left a window of the set-up: on with the choice, or back with what the window held then.
template <class T>
struct SetupAnswer {
  bool goesOn = false;
  std::vector<const T*> chosen;
};

// The three windows before a run, on a HeroSetup, a SkillBagSetup and a DeckSetup. Each has closed
// when its task completes; an empty hero key means that the player went back.
class ISetupWindows {
 public:
  virtual ~ISetupWindows() = default;

  virtual Task<HeroChoice> WaitSelectRole(std::optional<HeroChoice> draft) = 0;
  // Going on, the chosen bags are the run's: the common ones and the hero's own. Going back, only the common ones.
  virtual Task<SetupAnswer<cfg::SkillBag>> WaitSelectSkillCards(std::string roleKey,
                                                                SetupDraft<cfg::SkillBag> draft) = 0;
  virtual Task<SetupAnswer<cfg::MapCard>> WaitSelectCards(SetupDraft<cfg::MapCard> draft) = 0;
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
