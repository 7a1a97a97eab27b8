#pragma once

#include "rules/setup/run_setup.hpp"

namespace kalvor {

// The three windows before a run, on screen.
class SetupWindows : public ISetupWindows {
 public:
  Task<HeroChoice> WaitSelectRole() override;
  Task<std::vector<const cfg::SkillBag*>> WaitSelectSkillCards(std::string roleKey) override;
  Task<std::vector<const cfg::MapCard*>> WaitSelectCards() override;
};

}  // namespace kalvor
