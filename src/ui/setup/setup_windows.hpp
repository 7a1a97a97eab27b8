/*
 * Declares the on-screen ISetupWindows, whose methods each return a task that yields the player's
 * answer.
 */
#pragma once

#include "rules/setup/run_setup.hpp"

namespace kalvor {

// The three windows before a run, on screen.
class SetupWindows : public ISetupWindows {
 public:
  // Default arguments follow the static type, so this one serves calls made through SetupWindows
  // itself.
  Task<HeroChoice> WaitSelectRole(std::optional<HeroChoice> draft = std::nullopt) override;
  Task<SetupAnswer<cfg::SkillBag>> WaitSelectSkillCards(std::string roleKey,
                                                        SetupDraft<cfg::SkillBag> draft = std::nullopt) override;
  Task<SetupAnswer<cfg::MapCard>> WaitSelectCards(SetupDraft<cfg::MapCard> draft = std::nullopt) override;
};

}  // namespace kalvor
