/*
 * Answers three questions about a critical hit: whether it is forced or forbidden, how likely it
 * is in percent, and how much damage it does in percent. The helpers add to a running float that
 * the two percentage methods pass by reference, and none of the code changes the fighter. The
 * damage method takes a critical rate as an argument, because one talent turns part of it into
 * damage.
 */
#include "battle/formulas/skill_use.hpp"

namespace kalvor {
namespace {

// The first of the skill's triggers "health percentage, ..." whose threshold the fighter has reached.
const SkillEffectTrigger* FindLowHealthTrigger(const SkillUse& use, NameKey name) {
  for (const SkillEffectTrigger& trigger : use.layout.triggers) {
    // The threshold itself counts as reached. The order of the layout decides between several
    // matches, so a later trigger with a larger bonus is not considered.
    if (trigger.Name() == name && use.role.HpRate() <= trigger.GetParamInt(0)) return &trigger;
  }
  return nullptr;
}

void AddLowHealthBonus(float& sum, const SkillUse& use, NameKey name) {
  if (const SkillEffectTrigger* trigger = FindLowHealthTrigger(use, name)) sum += Single(trigger->GetParamInt(1));
}

// Unlike the low health bonus, which applies once, every matching trigger that the skill receives
// adds its amount.
void AddFromNeighbours(float& sum, const SkillUse& use, NameKey name) {
  for (const SkillEffectTrigger& trigger : use.layout.neighbourTriggers) {
    if (trigger.Name() == name && use.layout.Receives(trigger)) sum += Single(trigger.GetParamInt(1));
  }
}

void AddDrunkenness(float& sum, const BattleRole& role, float perLevel) {
  // Three levels at 5 each add 15, and the talent adds the same 15 again.
  const float bonus = perLevel * role.GetBuffLevel("醉酒");
  sum += bonus;
  if (role.HasTalent("豪放不羁")) sum += bonus;
}

}  // namespace

// Returns 1 for a certain critical hit, -1 for an impossible one and 0 when the chance decides.
// The order sets the precedence: the buffs that force a critical beat those that forbid it, while
// a guarantee from a neighbour or from low health loses to them.
int BattleRole::GetForceCritical(const SkillInstancePtr& skill, const BattleRole* target) const {
  if (HasBuff("必定暴击") || HasBuff("魔神降临") || (target && target->HasBuff("必定被暴击"))) return 1;
  if (HasBuff("无法暴击") || (target && target->HasBuff("无法被暴击"))) return -1;
  const SkillUse use(*this, skill);
  return use.layout.ReceivesAny("相邻招式必暴") || FindLowHealthTrigger(use, "低生命时必暴") ? 1 : 0;
}

float BattleRole::GetCriticalChance(const SkillInstancePtr& skill, const BattleRole* /*target*/) const {
  const SkillUse use(*this, skill);
  float chance = Single(skill->Data().BaseCritical) + Single(GetTriggerSumDouble("暴击"));
  AddFromNeighbours(chance, use, "相邻招式提高暴击率");
  for (const SkillEffectTrigger& trigger : use.layout.triggers) {
    const SkillArgs p(use, trigger);
    if (trigger.Name() == "相邻属性格提高自身暴击概率") chance += Single(p.Int(1)) * p.Cells(0);
  }
  AddDrunkenness(chance, *this, 5);
  // Merging this pass with the one above would change the order of the float additions, and with
  // it possibly the rounding. The cap applies to the counter: 2 per cast with a cap of 5 gives 10
  // after 8 casts.
  for (const SkillEffectTrigger& trigger : use.layout.triggers) {
    const SkillArgs p(use, trigger);
    if (trigger.Name() == "多次释放增加暴击率") chance += Single(p.Double(1) * std::min(skill->SkillCounter, p.Int(2)));
  }
  if (HasTalent("凶狠")) chance += 0.5f * GetCurAttribute(RoleProperty::Bili);
  if (HasTalent("珠光莲花")) chance += 5.0f * CountOf(Owner->EquippedSkills);
  chance += Single(GetInActionVariable("暴击率提高"));
  chance += Single(Owner->GetDantianAttributeRelatedTriggerValues("属性格暴击提升"));
  if (Hudun >= 1) chance += Single(GetTriggerSumDouble("拥有护盾时暴击率提升"));
  AddLowHealthBonus(chance, use, "低生命时提高暴击率");
  return chance + 10.0f * GetBuffLevel("暴击提升") + 10.0f * GetBuffLevel("单次暴击提升");
}

// With the talent 珠光莲花 a rate of 130 adds all 130 points when isCritical is 1, but otherwise only
// the 30 above 100.
float BattleRole::GetCriticalDamage(const SkillInstancePtr& skill, const BattleRole* /*target*/, int isCritical,
                                    float criticalRate) const {
  const SkillUse use(*this, skill);
  float percent = 150 + Single(GetTriggerSumDouble("暴击伤害"));
  AddFromNeighbours(percent, use, "相邻招式提高暴击伤害");
  if (HasBuff("魔神降临")) percent += 25;
  AddDrunkenness(percent, *this, 10);
  percent += Single(GetInActionVariable("暴击伤害提高"));
  if (Hudun >= 1) percent += Single(GetTriggerSumDouble("拥有护盾时暴击伤害提升"));
  AddLowHealthBonus(percent, use, "低生命时提高暴击伤害");
  // The chance that the hit has no use for becomes damage.
  if (HasTalent("珠光莲花")) percent += isCritical == 1 ? criticalRate : std::max(criticalRate - 100, 0.0f);
  return percent;
}

}  // namespace kalvor
