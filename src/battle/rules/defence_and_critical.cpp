/*
 * Turns a hit's raw damage into what the target's defence leaves of it, then rolls for a critical
 * hit and runs its effects. DealDamage calls CalcDefence first and RollCritical second, so a
 * critical multiplies damage already reduced by defence. IgnoredShare feeds CalcDefence a fraction
 * that may exceed 1, which can push defence below zero and so raise the damage. RunCriticalEffects
 * is reached only through RollCritical and reads hit.damage after the critical has changed it.
 */
#include "battle/rules/hit.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

// The defence that halves a hit. Its negative is the pole of the formula, so defence stays above that.
constexpr int kHalvingDefence = 50;

// The share of the defence that the hit ignores. Percentages stop at the whole of it; the rest can go beyond.
float IgnoredShare(const BattleRole& source, const BattleRole& target, const SkillLayout& layout) {
  const SkillInstance& skill = *layout.skill;
  float share = Percent(skill.GetTriggersInt("百分比防御穿透", 0));
  for (const SkillEffectTrigger& trigger : layout.neighbourTriggers) {
    if (trigger.Name() == "相邻招式百分比防御穿透" && layout.Receives(trigger))
      share += Percent(trigger.GetParamDouble(1));
  }
  share = share + 0.05f * target.GetBuffLevel("破甲") + Percent(source.GetTriggerSumDouble("技能百分比防御穿透"));

  // Percentages of 0.7 and ten levels of 破甲 make 1.2, cut to 1; one point of 防御穿透 then makes 2,
  // and CalcDefence turns a defence of 30 into -30.
  share = std::min(share, 1.0f) + skill.GetTriggersInt("防御穿透", 0);
  for (const SkillEffectTrigger& trigger : layout.neighbourTriggers) {
    if (trigger.Name() == "相邻招式防御穿透" && layout.Receives(trigger)) share += Single(trigger.GetParamInt(1));
  }
  for (const SkillEffectTrigger& trigger : skill.GetTriggers("本回合内出招次数增加本招式无视防御")) {
    share += Percent(PerStep(trigger.GetParamDouble(1) * CountOf(source.UsedSkills), trigger.GetParamInt(0)));
  }
  return share;
}

void CountTowardsExtraHits(const Hit& hit) {
  constexpr NameKey kName = "暴击增加释放次数";
  BattleFlags& flags = hit.source.battleFlags;
  for (const SkillEffectTrigger& trigger : hit.skill->GetTriggers(kName)) {
    // One flag keeps the running number of criticals for this skill; the other is overwritten with
    // what PerStep makes of that number.
    const int criticals = flags.Add(kName + "计数" + hit.skill->Key, 1);
    flags.Set(kName + hit.skill->Key, PerStep(criticals, trigger.GetParamInt(0)));
  }
}

Task<> RunCriticalEffects(const Hit& hit) {
  // Copies only the Cast part, so the changed grantLine stays out of the hit while the references
  // still reach the same fighters.
  Cast critical = hit;
  critical.grantLine = "[{0}]{1}暴击！ -> {2} {3}级{4}";
  const SkillInstance& skill = *hit.skill;

  for (const SkillEffectTrigger& trigger : skill.GetTriggers("暴击获得状态")) {
    co_await critical.Grant(hit.source, BuffGrant::Of(trigger));
  }
  CountTowardsExtraHits(hit);
  for (const SkillEffectTrigger& trigger : skill.GetTriggers("暴击获得有限状态")) {
    co_await critical.GrantEvenIfFallen(hit.source, BuffGrant::Capped(trigger));
  }
  for (const SkillEffectTrigger& trigger : skill.GetTriggers("暴击附带状态")) {
    co_await critical.Grant(hit.target, BuffGrant::Of(trigger));
  }
  for (const SkillEffectTrigger& trigger : skill.GetTriggers("暴击附带状态基于伤害")) {
    co_await critical.GrantForDamage(hit.target, trigger, hit.damage);
  }
  if (hit.target.HasTalent("恃强凌弱")) hit.target.battleFlags.Add("恃强凌弱", 1);
}

}  // namespace

int BattleLogic::CalcDefence(const BattleRole& source, BattleRole& target, const SkillInstancePtr& skill, int damage) {
  const int fullDefence = target.GetDefence();
  const int unignored = FloorToInt((1 - IgnoredShare(source, target, source.Layout(skill))) * fullDefence);
  const int pierced = ToInt(source.GetTriggerSumDouble("技能防御穿透"));
  const int defence = std::max(SaturatingSub(unignored, pierced), 1 - kHalvingDefence);

  // Damage 100 against defence 50 becomes 100 * (1 - 50 / 100) = 50, less 50 / 3 = 16, so 34; 金刚不坏
  // doubles the cut to 32 and leaves 18. At the lowest defence, -49, the divisor is 1 and the
  // factor 50.
  const int scaled = FloorToInt(damage * (1 - Single(defence) / SaturatingAdd(defence, kHalvingDefence)));
  const int flatCut = defence / 3 * (target.HasTalent("金刚不坏") ? 2 : 1);
  return std::max(SaturatingSub(scaled, flatCut), 1);
}

Task<> RollCritical(Hit& hit) {
  // 1 makes the hit critical without a draw, -1 forbids it, and any other value leaves it to the
  // chance.
  const int force = hit.source.GetForceCritical(hit.skill, &hit.target);
  const float chance = hit.source.GetCriticalChance(hit.skill, &hit.target);
  // The draw is made even when a critical hit is ruled out.
  const bool isLucky = force == 1 || ToolsShared::ProbabilityTest(Percent(chance));
  if (!isLucky || force == -1) co_return;

  const float percent = hit.source.GetCriticalDamage(hit.skill, &hit.target, force, chance);
  hit.damage = std::max(0, ToInt(percent * hit.damage / 100));
  co_await hit.Log("[{0}]{1}->{2} 暴击! 伤害提高至{3}", hit.target.PlayerName(), hit.damage);
  if (hit.IsOnAnother()) co_await RunCriticalEffects(hit);
}

}  // namespace kalvor
