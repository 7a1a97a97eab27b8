#pragma once

#include "autoplay/policy.hpp"
#include "rules/setup/run_setup.hpp"

namespace kalvor {

// Gives the profile every achievement and skill bag, and the inheritance points of a good run.
void UnlockEverything();

// Goes through the three windows before a run.
class AutoSetup final : public ISetupWindows {
 public:
  AutoSetup(const PlayOptions& options, Policy& policy) : options_(options), policy_(policy) {}

  Task<HeroChoice> WaitSelectRole(std::optional<HeroChoice>) override;
  Task<SetupAnswer<cfg::SkillBag>> WaitSelectSkillCards(std::string roleKey, SetupDraft<cfg::SkillBag>) override;
  Task<SetupAnswer<cfg::MapCard>> WaitSelectCards(SetupDraft<cfg::MapCard>) override;

 private:
  const PlayOptions& options_;
  Policy& policy_;
};

}  // namespace kalvor
