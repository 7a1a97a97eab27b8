#pragma once

#include <functional>

#include "data/fwd.hpp"

namespace kalvor {

// The calls that go from the data up into the rules, set once at start-up.
struct DataHooks {
  // Starts the gain commands of a talent, and returns at their first wait.
  // Unset, a talent runs no commands.
  std::function<void(MapPlayerPtr role, const cfg::Talent& talent)> PostProcessTalent;

  // Makes a skill with drawn affixes; the record is null when the table lacks it, and so may the
  // result be. Unset, a skill comes without affixes.
  std::function<SkillInstancePtr(MapPlayerPtr role, const cfg::Skill* skill, int defaultTriggerCount, int triggerRate)>
      GenerateSkillInstance;

  // Ends what hung on a role that has just left the run, such as a task that only it could finish. Unset, nothing
  // does.
  std::function<void(const MapPlayer& role)> RoleLeft;

  static DataHooks& Instance();
};

}  // namespace kalvor
