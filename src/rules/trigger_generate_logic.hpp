#pragma once

#include <optional>
#include <vector>

#include "config/trigger.hpp"
#include "data/fwd.hpp"

// The random triggers (词条) that a skill carries beside those of its record.
namespace kalvor::TriggerGenerateLogic {

// As a count or a value rate: leave it to chance.
inline constexpr int kRandom = -1;

// A new skill without an owner, or null for a null record. `forceValueRate` fixes every number at
// that percentage of its range's upper bound.
SkillInstancePtr GenerateSkillInstance(const MapPlayerPtr& player, const cfg::Skill* skill,
                                       int defaultTriggerCnt = kRandom, int forceValueRate = kRandom);

// Draws triggers for the skill without adding them to it.
std::vector<Trigger> GenerateSkillTrigger(const MapPlayerPtr& player, const SkillInstancePtr& skill,
                                          int defaultTriggerCnt, int forceValueRate);

// How many triggers a new skill of this role gets, 0 to 4; luck raises the odds.
int GetTriggerCount(const MapPlayerPtr& player);

// Adds one random trigger and yields it; nothing when the skill holds three kinds already.
std::optional<Trigger> ReinforceSkillInstance(const MapPlayerPtr& player, const SkillInstancePtr& skill);

}  // namespace kalvor::TriggerGenerateLogic
