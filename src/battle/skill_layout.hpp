#pragma once

#include <string_view>
#include <vector>

#include "config/enums.hpp"
#include "data/dantian.hpp"
#include "data/fwd.hpp"
#include "data/trigger_map.hpp"

namespace kalvor {

// The families of the dog: the follower lies on the board, and its attack is cast from there.
inline constexpr std::string_view kDogFollower = "小狗跟随";
inline constexpr std::string_view kDogAttack = "小狗出击！";

// A skill as it lies on its fighter's board. Boards do not change in battle, and a single hit looks at the skill's
// surroundings a dozen times, so they are read once.
struct SkillLayout {
  SkillLayout(SkillInstancePtr instance, const MapPlayer& owner);

  int AdjacentCells(std::string_view cellWord) const;
  int AdjacentSkills(std::string_view typeWord) const;
  // For a neighbour's trigger: whether the type word in its first argument means this skill.
  bool Receives(const SkillEffectTrigger& trigger) const;
  // Whether a neighbour has such a trigger of that name.
  bool ReceivesAny(NameKey name) const;

  SkillInstancePtr skill;
  bool isEquipped = false;
  std::vector<SkillEffectTrigger> triggers;  // The record's, then the affixes.
  std::vector<SkillInstancePtr> neighbours;
  std::vector<DantianBlockInstance> neighbourCells;
  // Those that reach across the board, which are named "相邻…" or "周围…".
  SkillTriggerList neighbourTriggers;
  // The same on the board of the skill's own owner, who is another role when the skill is borrowed.
  SkillTriggerList homeNeighbourTriggers;
};

}  // namespace kalvor
