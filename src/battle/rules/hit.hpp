// One hit and its stages, which BattleLogic::ExecuteSkillEffect puts in order.
#pragma once

#include "battle/rules/cast.hpp"

namespace kalvor {

struct Hit : Cast {
  Hit(BattleLogic& logic, BattleRole& source, BattleRole& target, const SkillInstancePtr& skill)
      : Cast(logic, source, skill), target(target), targetBefore(RoleValueChange::Of(target)) {}

  bool IsOnAnother() const { return &source != &target; }
  int DamagePercent(int percent) const { return FloorToInt(Percent(SaturatingMul(damage, percent))); }

  BattleRole& target;
  const RoleValueChange targetBefore;
  int damage = 0;  // In the end, what was dealt before the target's talents and shield.
  int heal = 0;    // Healing and shield go to the caster, whoever the target is.
  int shield = 0;
  RoleValueChange targetChange;  // Right after the damage.
};

// Health or inner force, for the effects that treat both alike.
struct Resource {
  int (BattleRole::*change)(int);
  Task<> (Narrator::*show)(BattleRole&, int) const;
};
inline constexpr Resource kHealth{&BattleRole::ChangeHp, &Narrator::ShowHp};
inline constexpr Resource kInnerForce{&BattleRole::ChangeMp, &Narrator::ShowMp};

// hit_reactions.cpp
Task<> ReactToDodge(Hit& hit);
Task<> ReactBeforeDefence(Hit& hit);
Task<> GuardWithInnerForce(Hit& hit);
Task<> ReactAfterDamage(Hit& hit);

// defence_and_critical.cpp
Task<> RollCritical(Hit& hit);

// hit_gains.cpp
void AddHealForTargetBuffs(Hit& hit);
Task<> Steal(Hit& hit);
Task<> GainShield(Hit& hit);
Task<> GainHealth(Hit& hit);

// on_hit_triggers.cpp
Task<> RunCasterTriggers(Hit& hit);
// The caster gains the whole amount, whatever the target had.
Task<> Drain(Hit& hit, const Resource& resource, int amount);

// on_hit_effects.cpp
Task<> RunHitEffects(Hit& hit);

}  // namespace kalvor
