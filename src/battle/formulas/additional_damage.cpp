/*
 * Works out the damage that a skill adds on top of its base damage. Flat amounts are gathered from
 * the skill's triggers, from the caster's own bonuses when the skill is aimed at enemies, and from
 * the board when it is equipped. Percentages are collected apart in a factor, and the total joins
 * the two. Triggers are told apart by the hash of their name, and a name that a table does not
 * know adds 0, so the same list can pass through both tables.
 */
#include "battle/formulas/skill_use.hpp"

namespace kalvor {
namespace {

// For the triggers "x, attribute, percentage".
float WholePercentOfAttribute(const SkillArgs& p, int times) {
  // Multiplied before the percentage is taken, so rounding happens once: an attribute of 50, 3
  // levels and 10 percent give 15.
  return Single(PercentOf(p.Double(2), SaturatingMul(p.Attribute(1), times)));
}

float SkillTerm(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  switch (trigger.Name().Hash()) {
    case "附加伤害"_key: return p.AttributePercent(0);
    case "附加状态附加伤害"_key: return WholePercentOfAttribute(p, p.OwnLevel(0));
    // A preview has no target whose buff level could be read, so the term is 0.
    case "目标附加状态附加伤害"_key: return use.target ? WholePercentOfAttribute(p, p.TargetLevel(0)) : 0;
    case "周期附加伤害"_key: return p.IsOnPeriod(0) ? WholePercentOfAttribute(p, 1) : 0;
    default: return 0;
  }
}

// Reads the caster's state at this moment; a word that is not listed measures 0.
int Measure(const BattleRole& role, std::string_view word) {
  if (word == "损失生命值") return SaturatingSub(role.MaxHp, role.CurHp);
  if (word == "护盾值") return role.Hudun;
  return word == "当前内力值" ? role.CurMp : 0;
}

// Serves both the battle-long and the single-action trigger, which differ only in the count of
// casts passed in.
float PerCasts(const SkillArgs& p, int casts) {
  return PerStep(Single(p.Attribute(1)) * casts, Single(p.Int(0))) * p.Real(2) / 100;
}

float EquippedTerm(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  switch (trigger.Name().Hash()) {
    case "特殊附加伤害"_key: return Percent(p.Real(1)) * Measure(use.role, p.Text(0));
    case "相邻属性格提高自身附加伤害"_key: return Percent(p.Real(2)) * p.Attribute(1) * p.Cells(0);
    case "相邻招式提高自身附加伤害"_key: return Percent(p.Real(2)) * p.Attribute(1) * p.Skills(0);
    case "总出招次数增加招式附加伤害"_key: return PerCasts(p, use.BattleCasts());
    case "总出招次数增加招式附加伤害带上限"_key:
      // The cap limits the steps, not the damage: 7 steps under a cap of 5, with an attribute of
      // 40 and 10 percent, give 5 * 40 * 10 / 100 = 20.
      return Single(std::min(p.BattleCastSteps(0), p.Int(3))) * p.Attribute(1) * p.Real(2) / 100;
    case "本回合内出招次数增加招式附加伤害"_key: return PerCasts(p, use.ActionCasts());
    default: return 0;
  }
}

// Triggers gained during the battle go through the same term as the skill's own, so both kinds
// count alike.
void AddSkillTerms(BattleFloatDataWarp& flat, const SkillUse& use, const auto& term) {
  for (const SkillEffectTrigger& trigger : use.layout.triggers) flat.Change(term(use, trigger), trigger);
  for (const SkillEffectTrigger& trigger : use.role.GainedTriggers(use.skill)) flat.Change(term(use, trigger), trigger);
}

void AddAttackBonuses(BattleFloatDataWarp& flat, const SkillUse& use) {
  // In the order of RoleProperty.
  static constexpr NameKey kByAttribute[AttributeValues::kCount] = {
      "全属性附加伤害加成", "臂力附加伤害加成", "身法附加伤害加成",     "根骨附加伤害加成",
      "悟性附加伤害加成",   "福缘附加伤害加成", "最高属性附加伤害加成",
  };
  // Pairs a trigger name with the field it scales, so a new bonus of this kind needs only a new
  // row below.
  struct ByValue {
    SourceName name;
    int BattleRole::* value;
  };
  static constexpr ByValue kByValue[] = {
      {"内力附加伤害加成", &BattleRole::CurMp},
      {"生命附加伤害加成", &BattleRole::CurHp},
      {"护盾附加伤害加成", &BattleRole::Hudun},
  };

  const BattleRole& role = use.role;
  for (int index = 0; index < AttributeValues::kCount; ++index) {
    const double percent = role.GetTriggerSumDouble(kByAttribute[index]);
    if (percent == 0) continue;
    // The index doubles as the RoleProperty, so a misplaced name would scale the wrong attribute.
    // 20 percent of 60 adds 12.
    flat.Change(Single(percent * role.GetCurAttribute(static_cast<RoleProperty>(index)) / 100), "附加伤害加成");
  }
  for (const auto& [name, value] : kByValue) {
    flat.Change(Single(role.GetTriggerSumDouble(name.key) / 100 * role.*value), name.text);
  }
  AddOwnerTerms(flat, use, "包含名字提高附加伤害",
                [](const RoleArgs& p) { return p.IsNamed(0) ? p.AttributePercent(2) : 0; });
  if (use.target && role.HasTalent("化功大法")) {
    // Twice the inner force that the target lacks: 70 left of 100 adds 60.
    flat.Change(Single(SaturatingSub(use.target->MaxMp, use.target->CurMp)) * 2, "化功大法");
  }
}

}  // namespace

float BattleRole::GetAdditionalDamage(const SkillInstancePtr& skill, const BattleRole* target) const {
  const SkillUse use(*this, skill, target);
  ScaledSum damage("最终附加伤害", "最终附加伤害百分比加成");
  AddOwnerPercent(damage.factor, use, "附加伤害值百分比加成");
  AddOwnerTerms(damage.factor, use, "技能类型附加伤害值百分比加成", PercentForType);

  AddSkillTerms(damage.flat, use, SkillTerm);
  const std::string_view targetType = skill->Data().TargetType;
  // Skills with another target type, such as those for the caster's own side, get none of the
  // attack bonuses.
  if (targetType == "enemy" || targetType == "enemyRandom") AddAttackBonuses(damage.flat, use);
  // These terms look at neighbouring cells and skills or at cast counts, and are counted only for
  // a skill that has its place on the board.
  if (use.layout.isEquipped) {
    AddSkillTerms(damage.flat, use, EquippedTerm);
    AddNeighbourAttributeBonuses(damage.flat, use, "相邻招式提高附加伤害");
  }
  return damage.Total("最终附加伤害");
}

}  // namespace kalvor
