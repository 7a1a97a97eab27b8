/*
 * Computes how much a skill heals and shields. Each amount is a base part, taken from the first
 * matching effect in the skill's record, plus an additional part built from percentages of
 * attributes. FinalAmount then rounds the sum and applies the percentage bonus and the wounds. The
 * additional part does not depend on the base effect, so a skill without one can still heal or
 * shield.
 */
#include "battle/formulas/skill_use.hpp"

namespace kalvor {
namespace {

// An affix is no base value, and neither is a second effect of the name.
const SkillEffectTrigger* FindBaseEffect(const SkillInstance& skill, NameKey name) {
  // Returns null when the record has no such effect, which the callers treat as a base of 0.
  // Otherwise the pointer leads into the record's own list.
  const auto& effects = skill.Data().EffectTrigger;
  const auto found = std::ranges::find(effects, name, &SkillEffectTrigger::Name);
  return found == effects.end() ? nullptr : &*found;
}

// Here every matching trigger counts, not just the first. Each holds an attribute word followed by
// a whole percentage of it.
void AddAttributeTerms(BattleFloatDataWarp& value, const SkillUse& use, NameKey name) {
  for (const SkillEffectTrigger& trigger : use.layout.triggers) {
    if (trigger.Name() == name) value.Change(SkillArgs(use, trigger).AttributePercent(0), trigger);
  }
}

// The last step, which healing and shields share.
int FinalAmount(const SkillUse& use, float sum, NameKey percentTrigger, const char* name) {
  // Rounding happens before the bonus and again after it: 10.8 with a bonus of 50 percent becomes
  // 10 and then 15, not 16. A sum that rounds to 0 or less skips the bonus and the wounds.
  int amount = FloorToInt(sum);
  if (amount > 0) {
    const float bonus = Percent(use.role.GetTriggerSumInt(percentTrigger)) + (use.IsSeventhStar() ? 3 : 0);
    // Each level takes away 5 percent, so 5 levels leave three quarters and 20 leave nothing.
    // Without the cap, further levels would make the amount negative.
    const int wounds = std::min(use.role.GetBuffLevel("重伤"), 20);
    amount = FloorToInt((bonus + 1) * (1 - 0.05f * wounds) * amount);
  }
  BattleIntDataWarp(name, amount).ToString();
  return amount;
}

// Only the records' own effects count here, not the affixes.
void AddBoardShield(ScaledSum& shield, const SkillUse& use) {
  for (const SkillEffectTrigger& trigger : use.skill.Data().EffectTrigger) {
    const SkillArgs p(use, trigger);
    switch (trigger.Name().Hash()) {
      case "相邻属性格提高自身基础护盾"_key: shield.flat.Change(p.Real(1) * p.Cells(0), trigger); break;
      case "相邻属性格提高自身基础护盾百分比"_key:
        shield.factor.Change(Percent(p.Real(1)) * p.Cells(0), trigger);
        break;
      case "相邻招式提高自身基础护盾"_key: shield.flat.Change(p.Real(1) * p.Skills(0), trigger); break;
      case "相邻招式提高自身基础护盾百分比"_key: shield.factor.Change(Percent(p.Real(1)) * p.Skills(0), trigger); break;
      default: break;
    }
  }
  for (const SkillInstancePtr& neighbour : use.layout.neighbours) {
    AddNeighbourBonuses(shield, use, neighbour->Data().EffectTrigger, "相邻招式提高基础护盾",
                        "相邻招式提高基础护盾百分比");
  }
}

float AdditionalShieldTerm(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  switch (trigger.Name().Hash()) {
    // The parameters are the cell word, the attribute and the percentage, in that order. An
    // attribute of 40 at 10 percent with 3 adjacent cells gives 12.
    case "相邻属性格提高自身附加护盾"_key: return Percent(p.Real(2)) * p.Attribute(1) * p.Cells(0);
    case "相邻招式提高自身附加护盾"_key: return Percent(p.Real(2)) * p.Attribute(1) * p.Skills(0);
    // AttributePercent reads the attribute at 1 and its percentage at 2, and the result grows with
    // the level of the state named at 0.
    case "附加状态附加护盾"_key: return use.role.HasBuff(p.Text(0)) ? p.AttributePercent(1) * p.OwnLevel(0) : 0;
    default: return 0;
  }
}

}  // namespace

float BattleRole::GetFinalBaseHeal(const SkillInstancePtr& skill) const {
  const SkillEffectTrigger* effect = FindBaseEffect(*skill, "治疗");
  if (!effect) return 0;
  BattleFloatDataWarp heal("最终基础治疗", 0);
  heal.Change(Single(effect->GetParamDouble(0)), *effect);
  // A negative base counts as 0, so it cannot eat into the additional healing.
  return std::max(0.0f, heal.Value);
}

float BattleRole::GetAdditionaHeal(const SkillInstancePtr& skill) const {
  BattleFloatDataWarp heal("最终附加治疗", 0);
  // The temporary SkillUse lives until the end of this call, which is long enough because the
  // helper uses it only while it runs.
  AddAttributeTerms(heal, SkillUse(*this, skill), "附加治疗");
  return heal.Value;
}

int BattleRole::GetFinalHeal(const SkillInstancePtr& skill) const {
  const float sum = GetFinalBaseHeal(skill) + GetAdditionaHeal(skill);
  return FinalAmount(SkillUse(*this, skill), sum, "治疗百分比加成", "最终治疗");
}

float BattleRole::GetFinalBaseShield(const SkillInstancePtr& skill) const {
  const SkillEffectTrigger* effect = FindBaseEffect(*skill, "护盾");
  // Leaves before any bonus is gathered, so the flat and percentage bonuses to the base shield do
  // nothing for a skill without a base effect.
  if (!effect) return 0;

  const SkillUse use(*this, skill);
  ScaledSum shield("最终基础护盾", "最终基础护盾百分比加成");
  shield.flat.Change(Single(effect->GetParamDouble(0)), *effect);
  AddOwnerSum(shield.flat, use, "基础护盾加成");
  for (const SkillEffectTrigger& trigger : use.layout.triggers) {
    const SkillArgs p(use, trigger);
    if (trigger.Name() == "附加状态基础护盾")
      shield.flat.Change(Single(SaturatingMul(p.Int(1), p.OwnLevel(0))), trigger);
  }
  AddOwnerPercent(shield.factor, use, "基础护盾值百分比加成");
  if (use.layout.isEquipped) AddBoardShield(shield, use);
  return shield.Total("计算百分比加成后的护盾");
}

float BattleRole::GetAdditionaShield(const SkillInstancePtr& skill) const {
  const SkillUse use(*this, skill);
  BattleFloatDataWarp shield("最终附加护盾", 0);
  AddAttributeTerms(shield, use, "附加护盾");
  // This walks the same triggers as the call above, but the names differ, so none is counted
  // twice.
  for (const SkillEffectTrigger& trigger : use.layout.triggers)
    shield.Change(AdditionalShieldTerm(use, trigger), trigger);
  AddNeighbourAttributeBonuses(shield, use, "相邻招式提高附加护盾");
  return shield.Value;
}

int BattleRole::GetFinalShield(const SkillInstancePtr& skill) const {
  const float sum = GetFinalBaseShield(skill) + GetAdditionaShield(skill);
  return FinalAmount(SkillUse(*this, skill), sum, "护盾百分比加成", "最终护盾值");
}

}  // namespace kalvor
