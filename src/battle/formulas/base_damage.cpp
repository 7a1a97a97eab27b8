/*
 * Computes a skill's base damage as a sum of flat terms scaled by one plus a sum of percentages,
 * and never below 0. GetFinalBaseDamage seeds the flat sum from the skill's damage triggers, then
 * adds the fighter's own bonuses and, for a skill on the board, those of its triggers and
 * neighbours. Both sums travel by reference in one ScaledSum, and Total multiplies them once, so a
 * term added after it would not count.
 */
#include "battle/formulas/skill_use.hpp"

namespace kalvor {
namespace {

int CountStars(const std::vector<SkillInstancePtr>& skills, int star) {
  return static_cast<int>(std::ranges::count(skills, star, &SkillInstance::Star));
}

// The names handled here and in OwnFactorTerm do not overlap, so a trigger can be offered to both
// and adds 0 to at least one sum.
float OwnFlatTerm(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  const MapPlayer& owner = *use.role.Owner;
  switch (trigger.Name().Hash()) {
    case "相邻属性格提高自身基础伤害"_key: return p.Real(1) * p.Cells(0);
    case "相邻招式提高自身基础伤害"_key: return p.Real(1) * p.Skills(0);
    case "附加状态基础伤害"_key: return Single(SaturatingMul(p.Int(1), p.OwnLevel(0)));
    case "目标附加状态基础伤害"_key: return Single(ToInt(p.Double(1) * p.TargetLevel(0)));
    case "基础伤害基于角色等级"_key: return p.Real(0) * owner.Level;
    case "基础伤害基于技能星级"_key: return CountStars(owner.EquippedSkills, p.Int(1)) * p.Real(0);
    case "基础伤害基于技能星级全部"_key: return CountStars(owner.GetAllSkills(), p.Int(1)) * p.Real(0);
    case "总出招次数增加招式基础伤害"_key: return PerStep(Single(p.Int(1)) * use.BattleCasts(), Single(p.Int(0)));
    // The cap limits the steps, not the damage: 5 steps, a cap of 3 and an amount of 10 give 30.
    case "总出招次数增加招式基础伤害带上限"_key: return Single(std::min(p.BattleCastSteps(0), p.Int(2))) * p.Int(1);
    case "周期基础伤害"_key: return p.IsOnPeriod(0) ? Single(p.Int(1)) : 0;
    case "本回合内出招次数增加招式基础伤害"_key: return PerStep(Single(p.Int(1)) * use.ActionCasts(), Single(p.Int(0)));
    default: return 0;
  }
}

float OwnFactorTerm(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  switch (trigger.Name().Hash()) {
    case "相邻属性格提高自身基础伤害百分比"_key: return Percent(p.Real(1)) * p.Cells(0);
    case "损失生命值提高自身基础伤害百分比"_key: return PerStep(use.role.LostHpShare() * p.Real(1), p.Real(0));
    case "相邻招式提高自身基础伤害百分比"_key: return Percent(p.Real(1)) * p.Skills(0);
    default: return 0;
  }
}

void AddOwnersBonuses(ScaledSum& damage, const SkillUse& use) {
  AddOwnerSum(damage.flat, use, "基础伤害加成");
  AddOwnerPercent(damage.factor, use, "基础伤害值百分比加成");
  if (use.role.HasTalent("玉清玄明")) {
    int levels = 0;
    // Counts the levels of every buff in the list without regard to its kind.
    for (const BuffInstancePtr& buff : use.role.Buffs) levels = SaturatingAdd(levels, buff->Level());
    damage.flat.Change(Single(levels), "玉清玄明");
  }
  AddOwnerTerms(damage.factor, use, "技能类型基础伤害值百分比加成", PercentForType);
}

void AddBoardBonuses(ScaledSum& damage, const SkillUse& use) {
  for (const SkillEffectTrigger& trigger : use.layout.triggers) {
    damage.flat.Change(OwnFlatTerm(use, trigger), trigger);
    damage.factor.Change(OwnFactorTerm(use, trigger), trigger);
  }
  AddNeighbourBonuses(damage, use, use.layout.neighbourTriggers, "相邻招式提高基础伤害", "相邻招式提高基础伤害百分比");
}

}  // namespace

float BattleRole::GetFinalBaseDamage(const SkillInstancePtr& skill, const BattleRole* target) const {
  const SkillUse use(*this, skill, target);
  ScaledSum damage("最终基础伤害", "最终基础伤害百分比加成");
  damage.flat.Change(Single(GetAllSkillEffectTriggerDouble(*skill, "伤害", 0)), "伤害");
  AddOwnersBonuses(damage, use);
  // Board bonuses need an equipped skill; one whose OriginSkill is kDogAttack gets them even when
  // it is not equipped.
  if (use.layout.isEquipped || skill->Data().OriginSkill == kDogAttack) AddBoardBonuses(damage, use);
  return damage.Total("最终基础伤害");
}

}  // namespace kalvor
