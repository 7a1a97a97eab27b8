/*
 * Works out how many times a skill strikes. A skill that is not a multi-attack skill strikes once,
 * whatever its bonuses. For the others, the record's target count, talents, fighter triggers,
 * battle flags and the skill's own triggers are summed, and the total is capped at kMostHits.
 */
#include "battle/formulas/skill_use.hpp"

namespace kalvor {
namespace {

constexpr int kMostHits = 20;

int HitsAtLevel(const BattleRole* role, const SkillArgs& p) {
  // A missing target or buff gives 0 extra hits. Reaching the level in parameter 1 is enough, and
  // higher levels add no more.
  const BuffInstancePtr buff = role ? role->GetBuff(p.Text(0)) : nullptr;
  return buff && buff->Level() >= p.Int(1) ? p.Int(2) : 0;
}

int ExtraHits(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  switch (trigger.Name().Hash()) {
    // Only whole steps count: 5 cells with a step of 2 and 3 hits per step give 6.
    case "相邻属性格增加释放次数"_key: return SaturatingMul(PerStep(p.Cells(0), p.Int(1)), p.Int(2));
    case "暴击增加释放次数"_key: {
      // The key joins the trigger's name and the skill's key, so each skill has its own count.
      const int earned = use.role.battleFlags.Count(trigger.Name() + use.skill.Key);
      return earned > 0 ? std::min(earned, p.Int(2)) : 0;
    }
    case "多次释放增加释放次数"_key: {
      // The cast that the counter stands at is left out. At 7 there are 6 earlier casts, so a step
      // of 2 with 1 hit each earns 3, which a cap of 2 cuts to 2.
      const int earlierCasts = std::max(use.skill.SkillCounter, 1) - 1;
      return std::min(SaturatingMul(PerStep(earlierCasts, p.Int(0)), p.Int(1)), p.Int(2));
    }
    case "周期增加攻击次数"_key: return p.IsOnPeriod(0) ? p.Int(1) : 0;
    case "损失生命值百分比增加攻击次数"_key:
      // The share lost is a fraction, hence the division by 100. Having lost 0.6 with a step of 25
      // makes 2.4 steps, which count as 2.
      return SaturatingMul(p.Int(1), ToInt(PerStep<double>(use.role.LostHpShare(), p.Double(0) / 100)));
    case "总出招次数增加释放次数"_key: return SaturatingMul(p.BattleCastSteps(0), p.Int(1));
    case "总出招次数增加释放次数带上限"_key: return std::min(SaturatingMul(p.BattleCastSteps(0), p.Int(1)), p.Int(2));
    case "状态等级阈值增加攻击次数"_key: return HitsAtLevel(&use.role, p);
    case "目标状态等级阈值增加攻击次数"_key: return HitsAtLevel(use.target, p);
    default: return 0;
  }
}

}  // namespace

int BattleRole::GetMultipleAttackTimes(const SkillInstancePtr& skill, const BattleRole* target) const {
  if (!skill->IsMultiAttackSkill()) return 1;
  const SkillUse use(*this, skill, target);

  // The sum is kept in 64 bits because single terms may already sit at the limit of int; it is
  // narrowed once, at the end.
  std::int64_t hits = skill->Data().TargetCnt;
  if (HasTalent("余音绕梁")) hits += 2;
  // The bully loses heart with every third critical hit that he takes.
  if (HasTalent("恃强凌弱")) hits += 3 - std::min(battleFlags.Count("恃强凌弱") / 3, 3);
  hits += GetTriggerSumInt("释放次数");
  hits += battleFlags.Count(NameKey(skill->Key) + "释放次数");
  for (const SkillEffectTrigger& trigger : use.layout.triggers) hits += ExtraHits(use, trigger);
  return std::min(Saturate(hits), kMostHits);
}

}  // namespace kalvor
