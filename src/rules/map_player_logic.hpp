#pragma once

#include <string>
#include <vector>

#include "config/trigger.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

// Every gain or loss of a role's money, experience and health passes through here.
namespace kalvor::MapPlayerLogic {

// A gain is scaled by the period's and the location's "金钱收益百分比"; a loss is not.
void ChangeMoney(const MapPlayerPtr& role, int value);
// A gain is scaled by "经验收益百分比" in the same way and by the role's own "经验获取加成", and may bring several
// levels at once.
void ChangeExp(const MapPlayerPtr& role, int value);
// Keeps health between 0 and the maximum. Sends no event.
void ChangeHealth(const MapPlayerPtr& role, int value);
// Health carried back from a battle, held between 0 and the maximum on the map: that maximum may have fallen since the
// battle began, or be below the one that the battle itself raised. Neither logs nor sends an event.
void SetHealth(const MapPlayerPtr& role, int value);
// Maximum health follows from triggers, so this gives a persistent "最大生命值加成".
void ChangeMaxHealth(const MapPlayerPtr& role, int value);
// A persistent trigger. One that lowers the maximum health takes the excess health along.
void GiveTrigger(const MapPlayerPtr& role, const Trigger& trigger);

// Sends OnPlayerAttributeChanged, on which the views of the role redraw.
void AnnounceChange(const MapPlayerPtr& role);

// Rolls how many steps a map enemy walks in this round.
int Move(const MapPlayerPtr& mapEnemy, int currentRound);

// Merges the first three equal skills that can become a stronger one. True when it merged: call
// again until false. While one call waits for the player, any other yields false.
Task<bool> AutoLevelUpSkills(MapPlayerPtr player);

// Those of the two variants, key + "1" and key + "2", that have a record at that star.
std::vector<const cfg::Skill*> GetStar3Variants(const std::string& spSkillKey, int level);

// Lets the player pick a variant, paid with `skillList`, and yields the new skill. Without any
// variant nothing is shown or taken and the result is null.
Task<SkillInstancePtr> ShowStar3SkillSelect(MapPlayerPtr player, std::string spSkillKey, int level,
                                            std::vector<SkillInstancePtr> skillList);

}  // namespace kalvor::MapPlayerLogic

namespace kalvor::ExpLogic {

// What `exp` is worth to this role, by its Wuxing.
int GetExp(int exp, const MapPlayerPtr& player);

}  // namespace kalvor::ExpLogic
