#pragma once

#include "battle/battle_role.hpp"
#include "battle/terms.hpp"
#include "config/records/skills.hpp"

namespace kalvor {

// What a formula works on: a fighter, one of its skills and, except in previews, a target.
struct SkillUse {
  SkillUse(const BattleRole& role, const SkillInstancePtr& skill, const BattleRole* target = nullptr)
      : role(role), skill(*skill), layout(role.Layout(skill)), target(target) {}

  int BattleCasts() const { return CountOf(role.BattleUsedSkills); }
  int ActionCasts() const { return CountOf(role.UsedSkills); }
  bool IsSeventhStar() const { return role.HasTalent("七星连珠") && BattleCasts() % 7 == 0; }

  const BattleRole& role;
  const SkillInstance& skill;
  const SkillLayout& layout;
  const BattleRole* target;
};

// The arguments of a trigger by position, each read as what it stands for in one use of a skill.
template <class T>
class TriggerArgs {
 public:
  TriggerArgs(const SkillUse& use, const T& trigger) : use_(use), trigger_(trigger) {}

  int Int(int index) const { return trigger_.GetParamInt(index); }
  float Real(int index) const { return Single(trigger_.GetParamDouble(index)); }
  double Double(int index) const { return trigger_.GetParamDouble(index); }
  decltype(auto) Text(int index) const { return trigger_.GetParamString(index); }

  int Attribute(int index) const { return use_.role.GetCurAttribute(AttributeArg(trigger_, index)); }
  // An attribute word followed by a whole percentage of it.
  float AttributePercent(int index) const { return Percent(SaturatingMul(Attribute(index), Int(index + 1))); }
  bool IsType(int index) const { return use_.skill.IsTypeSkill(Text(index)); }
  // A part of the skill's name followed by a type word.
  bool IsNamed(int index) const { return Contains(use_.skill.Data().Name, Text(index)) && IsType(index + 1); }
  int Cells(int index) const { return use_.layout.AdjacentCells(Text(index)); }
  int Skills(int index) const { return use_.layout.AdjacentSkills(Text(index)); }
  int OwnLevel(int index) const { return use_.role.GetBuffLevel(Text(index)); }
  int TargetLevel(int index) const { return use_.target ? use_.target->GetBuffLevel(Text(index)) : 0; }
  bool IsOnPeriod(int index) const { return kalvor::IsOnPeriod(use_.skill.SkillCounter, Int(index)); }
  // The whole steps that the battle's casts make.
  int BattleCastSteps(int index) const { return PerStep(use_.BattleCasts(), Int(index)); }

 private:
  const SkillUse& use_;
  const T& trigger_;
};

using SkillArgs = TriggerArgs<SkillEffectTrigger>;
using RoleArgs = TriggerArgs<Trigger>;

// A sum of flat terms that is scaled by a sum of percentages.
struct ScaledSum {
  ScaledSum(const char* flatName, const char* factorName) : flat(flatName, 0), factor(factorName, 1) {}

  // Never below 0.
  float Total(std::string_view source) {
    flat.SetValue(flat.Value * factor.Value, source);
    return flat.Value > 0 ? flat.Value : 0;
  }

  BattleFloatDataWarp flat;
  BattleFloatDataWarp factor;
};

// A name that is both looked up and recorded as the source of a term.
struct SourceName {
  consteval SourceName(const char* name) : key(name), text(name) {}

  NameKey key;
  std::string_view text;
};

inline void AddOwnerSum(BattleFloatDataWarp& value, const SkillUse& use, SourceName name) {
  value.Change(Single(use.role.GetTriggerSumDouble(name.key)), name.text);
}

inline void AddOwnerPercent(BattleFloatDataWarp& value, const SkillUse& use, SourceName name) {
  value.Change(Percent(use.role.GetTriggerSumDouble(name.key)), name.text);
}

// One term for each of the owner's triggers of that name.
void AddOwnerTerms(BattleFloatDataWarp& value, const SkillUse& use, NameKey name, const auto& term) {
  for (const Trigger& trigger : use.role.GetTriggers(name)) value.Change(term(RoleArgs(use, trigger)), trigger);
}

// The neighbours' triggers "skill type, amount" and "skill type, percentage".
void AddNeighbourBonuses(ScaledSum& sum, const SkillUse& use, const auto& triggers, NameKey flatName,
                         NameKey percentName) {
  for (const SkillEffectTrigger& trigger : triggers) {
    const SkillArgs p(use, trigger);
    if (trigger.Name() == flatName && p.IsType(0)) sum.flat.Change(p.Real(1), trigger);
    if (trigger.Name() == percentName && p.IsType(0)) sum.factor.Change(Percent(p.Real(1)), trigger);
  }
}

// The neighbours' triggers "skill type, attribute, percentage".
inline void AddNeighbourAttributeBonuses(BattleFloatDataWarp& value, const SkillUse& use, NameKey name) {
  for (const SkillEffectTrigger& trigger : use.layout.neighbourTriggers) {
    const SkillArgs p(use, trigger);
    if (trigger.Name() == name && p.IsType(0)) value.Change(p.AttributePercent(1), trigger);
  }
}

// The term of the triggers "percentage, skill type".
inline float PercentForType(const RoleArgs& p) { return p.IsType(1) ? Percent(p.Real(0)) : 0; }

}  // namespace kalvor
