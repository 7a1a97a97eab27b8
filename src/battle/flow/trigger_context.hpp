// Plain records that describe a trigger and the occasion on which it fires.
#pragma once

#include <string>
#include <vector>

#include "battle/fwd.hpp"
#include "data/fwd.hpp"

namespace kalvor {

// The values are implicit and follow the order of the list, so an entry inserted in the middle
// renumbers all those after it.
enum class TriggerTiming {
  BattleStart,
  RoundStart,
  BeforeSkill,
  CostMp,
  HitJudging,
  AfterHit,
  AfterMiss,
  CriticalCalculation,
  FinalDamageCalculation,
  TargetDefeneCalculation,
  AdditionalDamageCalculation,
  SourceMakeDamage,
  TargetTakeDamage,
  SourceAfterSkill,
  TargetAfterSkill,
  AfterSkill,
  MultyCastJudging,
  OnDodge,
  OnHit,
  OnDamaged,
  RoundEnd,
  BattleEnd,
};

enum class SkillTriggerTiming { BeforeSkill };

struct TriggerRegistry {};

// Holds no data; it only gives the enum its scope.
struct TriggerSource {
  enum class Type { Role, Skill, Equipment, Talent, Buff };
};

// Read-only from outside: the key and the parameters can be filled only by derived classes.
class BaseBattleTrigger {
 public:
  TriggerSource::Type SourceType() const { return sourceType_; }
  const std::string& Key() const { return key_; }
  const std::vector<std::string>& Parameters() const { return parameters_; }

 protected:
  TriggerSource::Type sourceType_ = TriggerSource::Type::Role;
  std::string key_;
  std::vector<std::string> parameters_;
};

class BattleTrigger : public BaseBattleTrigger {
 public:
  // Assigned in the body, because a constructor cannot initialise a base class's member in its own
  // initialiser list.
  BattleTrigger() { sourceType_ = TriggerSource::Type::Role; }
};

class SkillEffectBattleTrigger : public BaseBattleTrigger {
 public:
  SkillEffectBattleTrigger() { sourceType_ = TriggerSource::Type::Skill; }
};

// SourceType is stored here separately from the trigger's own SourceType(), and IsSkillTrigger
// reads only this copy, so whoever fills the record has to set both alike.
struct TriggerContext {
  bool IsSkillTrigger() const { return SourceType == TriggerSource::Type::Skill; }

  BattleRolePtr Source;
  BattleRolePtr Target;
  SkillInstancePtr Skill;
  std::shared_ptr<BaseBattleTrigger> Trigger;
  TriggerSource::Type SourceType = TriggerSource::Type::Role;
  TriggerTiming Timing = TriggerTiming::BattleStart;
};

struct SkillTriggerContext : TriggerContext {
  // Hides the inherited field: code that holds a TriggerContext reference reads the other Timing,
  // which has to be set separately.
  SkillTriggerTiming Timing = SkillTriggerTiming::BeforeSkill;  // Beside TriggerContext::Timing.
};

}  // namespace kalvor
