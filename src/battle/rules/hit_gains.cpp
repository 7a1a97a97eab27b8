// The health, inner force and shield that a hit brings its caster.
#include "battle/rules/hit.hpp"

namespace kalvor {
namespace {

// Adds up three sources as fractions: 10 percent from the skill, 5 from the fighter and 10 from a
// neighbour whose trigger this skill receives make 0.25.
float StealRatio(const Hit& hit, NameKey ofSkill, NameKey ofRole, NameKey ofNeighbour) {
  float ratio = Percent(hit.skill->GetTriggersInt(ofSkill, 0)) + Percent(hit.source.GetTriggerSumInt(ofRole));
  for (const SkillEffectTrigger& trigger : hit.layout.neighbourTriggers) {
    if (trigger.Name() == ofNeighbour && hit.layout.Receives(trigger)) ratio += Percent(trigger.GetParamInt(1));
  }
  return ratio;
}

// What a shield absorbed cannot be stolen.
int Stolen(const Hit& hit, float ratio) { return std::max(0, ToInt(ratio * Negated(hit.targetChange.Hp))); }

Task<> StealLife(Hit& hit, int amount) {
  BattleRole& role = hit.source;
  // Worked out before the healing, which changes CurHp. With 90 of 100 health, 25 stolen leaves an
  // excess of 15; a result of 0 or less means that everything fits.
  const int excess = SaturatingSub(amount, SaturatingSub(role.MaxHp, role.CurHp));
  co_await hit.show.ChangeHp(role, amount);
  co_await hit.Log("[{0}]{1}->吸血 <color=green>{2}</color>", amount);
  if (excess > 0 && role.HasTalent("血海魔功")) {
    co_await hit.show.ChangeShield(role, excess);
    co_await hit.show.Log("[{0}]天赋「血海魔功」生效，获得<color=green>{1}</color>护盾", role.PlayerName(), excess);
  }
}

Task<> TurnHealIntoDamage(Hit& hit, double percent) {
  const float multiplier = hit.source.GetFinalDamageMutiplier(hit.skill).Value;
  const int amount = ToInt(multiplier * (Percent(percent) * hit.heal));
  // Goes straight to the health change, past CalcDefence, the critical roll and the inner force
  // guard. A heal of 200 at 50 percent with a multiplier of 1.5 asks for -150.
  const int change = hit.logic.ChangeHp(&hit.source, hit.target, Negated(amount));
  co_await hit.show.ShowHp(hit.target, change);
  // A multiplier below zero heals the target: then the line tells no damage, never a negative one.
  co_await hit.Log("[{0}]{1}->{2}造成了{3}点伤害", hit.target.PlayerName(), std::max(0, Negated(change)));
}

}  // namespace

void AddHealForTargetBuffs(Hit& hit) {
  for (const SkillEffectTrigger& trigger : hit.skill->GetTriggers("目标状态附加治疗")) {
    const int level = hit.target.GetBuffLevel(trigger.GetParamString(0));
    // With 200 per level and a buff at level 3 the bonus is 6, unless the cap taken from the
    // caster's MaxHp is lower. It goes into hit.heal, so a skill with no healing of its own can
    // still reach GainHealth.
    const int bonus = std::min(ToInt(Percent(SaturatingMul(trigger.GetParamInt(1), level))),
                               PercentOf(trigger.GetParamDouble(2), hit.source.MaxHp));
    hit.heal = SaturatingAdd(hit.heal, bonus);
    hit.show.Log("[{0}]{0} -> 目标状态附加治疗，获得了{1}点治疗", hit.source.PlayerName(), bonus).Forget();
  }
}

Task<> Steal(Hit& hit) {
  float hpRatio = StealRatio(hit, "吸血", "角色吸血", "相邻招式吸血");
  // ReactAfterDamage has run by now, so a target it revived counts as alive.
  if (hit.source.HasTalent("血饮狂刀") && !hit.target.IsDead() && hit.target.HasBuff("流血")) hpRatio += 0.15f;
  if (hpRatio > 0) co_await StealLife(hit, Stolen(hit, hpRatio));

  // This too is a share of the health taken: the target loses no inner force.
  if (const float mpRatio = StealRatio(hit, "吸内", "角色吸内", "相邻招式吸内"); mpRatio > 0) {
    const int amount = Stolen(hit, mpRatio);
    co_await hit.show.ChangeMp(hit.source, amount);
    co_await hit.Log("[{0}]{1}->吸内 <color=green>{2}</color>", amount);
  }
}

Task<> GainShield(Hit& hit) {
  BattleRole& role = hit.source;
  if (role.HasTalent("神气运转普照功")) {
    const int bonus = ToInt(hit.shield * 0.3f);
    // A shield of 100 adds 30. ExecuteSkillEffect calls this before GainHealth, so the higher
    // maximum is in place when the healing arrives.
    role.MaxHp = SaturatingAdd(role.MaxHp, bonus);
    co_await hit.show.Log("[{0}]天赋「神气运转普照功」生效，获得了{1}点最大生命值", role.PlayerName(), bonus);
  }
  co_await hit.show.ChangeShield(role, hit.shield);
  co_await hit.Log("[{0}]{1}->{1}添加了{2}点护盾", hit.shield);
}

Task<> GainHealth(Hit& hit) {
  co_await hit.show.ChangeHp(hit.source, hit.heal);
  co_await hit.Log("[{0}]{1}->{1}造成了{2}点治疗", hit.heal);
  // The damage is based on hit.heal in full, not on the health the caster really regained.
  if (const double percent = hit.skill->GetTriggersDouble("技能治疗转伤害", 0); percent > 0) {
    co_await TurnHealIntoDamage(hit, percent);
  }
}

}  // namespace kalvor
