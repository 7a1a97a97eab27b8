// What the stages of a cast and of a hit work on, and the effects that several of them share.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "battle/terms.hpp"
#include "config/records/skills.hpp"

namespace kalvor {

// A buff as a trigger names it.
struct BuffGrant {
  // From the arguments "buff, level" at that position.
  static BuffGrant Of(const auto& trigger, int first = 0) {
    return {trigger.GetParamString(first), trigger.GetParamInt(first + 1)};
  }
  // From the arguments "buff, level, highest level".
  static BuffGrant Capped(const SkillEffectTrigger& trigger, int first = 0) {
    return {trigger.GetParamString(first), trigger.GetParamInt(first + 1), trigger.GetParamInt(first + 2)};
  }

  std::string name;
  int level = 0;
  int maxLevel = kMaxInt;
};

// Lives in the frame of the task that runs the stages, so they take it by reference.
struct Cast {
  Cast(BattleLogic& logic, BattleRole& source, const SkillInstancePtr& skill)
      : logic(logic),
        show(logic.Show()),
        source(source),
        layout(source.Layout(skill)),
        skill(layout.skill),
        record(skill->Data()),
        sourceBefore(RoleValueChange::Of(source)) {}

  // A line in which {0} is the skill and {1} the caster.
  Task<> Log(std::string_view pattern, const auto&... args) const {
    return show.Log(pattern, record.Name, source.PlayerName(), args...);
  }

  // Gives the buff and says nothing.
  Task<> Give(BattleRole& receiver, const BuffGrant& buff) const {
    return logic.GiveBuff(receiver, buff.name, buff.level, source, buff.maxLevel);
  }
  // A fallen receiver gets nothing, but the line is written all the same.
  Task<> Grant(BattleRole& receiver, BuffGrant buff) const;
  Task<> GrantEvenIfFallen(BattleRole& receiver, BuffGrant buff) const;
  // For the triggers "buff, percentage of the damage". Without a level or a standing receiver, not even a line.
  Task<> GrantForDamage(BattleRole& receiver, const SkillEffectTrigger& trigger, int damage) const;
  Task<> LogGrant(const BattleRole& receiver, const BuffGrant& buff) const;

  // Damage of the caster's own making. What is shown and logged as {2} is its whole change since this began.
  Task<> HurtCaster(int damage, const char* line) const;

  BattleLogic& logic;
  const Narrator& show;
  BattleRole& source;
  const SkillLayout& layout;
  const SkillInstancePtr& skill;
  const cfg::Skill& record;
  const RoleValueChange sourceBefore;
  // The line for a buff given: skill, caster, receiver, level, buff.
  std::string_view grantLine = "[{0}]{1} -> {2} {3}级{4}";
};

// Offers each of the skill's effects to `run`: the record's, then those gained so far in battle, but no affixes.
template <class Stage>
Task<> RunEffects(Stage& stage, Task<> (*run)(Stage&, const SkillEffectTrigger&)) {
  const SkillTriggerList gained = stage.source.GainedTriggers(*stage.skill);
  for (const SkillEffectTrigger& trigger : stage.record.EffectTrigger) co_await run(stage, trigger);
  for (const SkillEffectTrigger& trigger : gained) co_await run(stage, trigger);
}

// True the first time in a battle that a fighter with the talent is asked.
bool UseTalentOnce(BattleRole& role, NameKey talent);

// For the triggers "buff, level, cooldown, flag": true at once, and then again after so many refusals.
bool PassCooldown(BattleFlags& flags, const SkillEffectTrigger& trigger);

// For the triggers "attribute, amount".
enum class AttributeChange { Raise, Lower, RaiseThisAction, LowerThisAction };
Task<> ChangeAttribute(const Cast& cast, BattleRole& role, const SkillEffectTrigger& trigger, AttributeChange change);

// The caster's triggers that raise an attribute at one moment.
struct AttributeGains {
  NameKey bili;
  NameKey gengu;
  NameKey shenfa;
  const char* line;  // Skill, caster, amount, attribute.
};
Task<> GainAttributes(const Cast& cast, const AttributeGains& gains);

using PlaceTest = bool (*)(int castPosition, int place);
inline bool IsAtPlace(int castPosition, int place) { return castPosition == place; }
inline bool IsFromPlace(int castPosition, int place) { return castPosition >= place; }
// Those of the fighter's triggers "place, ..." that the current cast sets off.
TriggerList DueTriggers(const BattleRole& role, NameKey name, PlaceTest isDue);

// The caster's triggers that reward a long action with an attribute or with recovery.
struct ComboRewards {
  NameKey attribute;
  NameKey health;
  NameKey innerForce;
  PlaceTest isDue;
  const char* line;  // Caster, place, what rose, amount.
};
Task<> RewardCombo(const Cast& cast, const ComboRewards& rewards);

// A lasting change to those of the caster's skills whose key contains the trigger's first argument.
struct Enhancement {
  const char* counter;  // After that argument, the flag that counts the uses, by hits and casts alike.
  const char* addedKey;
  const char* line;  // Null: it is done in silence.
};
inline constexpr Enhancement kBaseDamageUp{"技能基础伤害提高", "伤害", "{0}{1}的基础伤害提高了！"};
inline constexpr Enhancement kBaseDamageDown{"技能基础伤害降低", "伤害", "{0}{1}的基础伤害降低了！"};
inline constexpr Enhancement kAdditionalDamageUp{"技能附加伤害提高系数", "附加伤害", "{0}{1}的附加伤害提高了！"};
inline constexpr Enhancement kAdditionalDamageDown{"技能附加伤害降低系数", "附加伤害", nullptr};
// Works `limit` + 1 times in a battle.
Task<> EnhanceSkills(const Cast& cast, const SkillEffectTrigger& trigger, Enhancement kind, int limit,
                     std::string addedValue);

// The repeats that follow a first cast.
Task<> RepeatCast(const Cast& cast);

}  // namespace kalvor
