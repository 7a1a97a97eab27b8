// What the effects of the skill, and of the skills next to it, add to a hit that is not dodged.
#include "battle/rules/hit.hpp"

namespace kalvor {
namespace {

Task<> HurtSelf(Hit& hit, int damage) {
  hit.logic.TakeDamage(hit.source, hit.source, damage);
  const RoleValueChange change = hit.sourceBefore.GetDiffValues(hit.source);
  // The display is started without being awaited; the caller waits only for the line returned
  // below.
  hit.show.ShowDamage(hit.source, change).Forget();
  return hit.Log("[{0}] 自我伤害 {1}->受到了{2}点伤害", change.LostHp());
}

Task<> DeepenPoison(Hit& hit, int percent) {
  const BuffInstancePtr poison = hit.target.GetBuff("中毒");
  if (!poison) return {};
  // Rounded up, so a small percentage still counts: level 3 at 10 percent gives 0.3, hence 1.
  const int gain = CeilToInt(Percent(SaturatingMul(poison->Level(), percent)));
  poison->SetLevel(SaturatingAdd(poison->Level(), gain));
  return hit.show.Log("[{0}]{1} -> 中毒等级提高了{2}", hit.record.Name, hit.target.PlayerName(), gain);
}

Task<> DrainInnerForce(Hit& hit, int amount) {
  co_await Drain(hit, kInnerForce, amount);
  co_await hit.Log("[{0}]{1} -> {2}吸取了{3}点内力", hit.target.PlayerName(), amount);
}

// From the arguments "buff, level, step, cell word, levels per step".
BuffGrant GrownByCells(const Hit& hit, const SkillEffectTrigger& trigger) {
  BuffGrant buff = BuffGrant::Of(trigger);
  // Cells times levels per step comes first and is then divided by the step: 4 cells, 3 levels and
  // a step of 2 add 12 / 2 = 6. GrownByOwnBuff counts the steps first, so the two can differ when
  // the step does not divide evenly.
  const int growth = SaturatingMul(hit.layout.AdjacentCells(trigger.GetParamString(3)), trigger.GetParamInt(4));
  buff.level = SaturatingAdd(buff.level, PerStep(growth, trigger.GetParamInt(2)));
  return buff;
}

// From the arguments "buff, level, step, the caster's other buff, levels per step".
BuffGrant GrownByOwnBuff(const Hit& hit, const SkillEffectTrigger& trigger) {
  BuffGrant buff = BuffGrant::Of(trigger);
  const NameKey other = trigger.GetParamString(3);
  int levels = 0;
  // Goes through the whole list so that the levels of all matching buffs count together: 3 and 1
  // with a step of 2 make two steps.
  for (const BuffInstancePtr& own : hit.source.Buffs) {
    if (own->Is(other)) levels = SaturatingAdd(levels, own->Level());
  }
  const int steps = PerStep(levels, trigger.GetParamInt(2));
  buff.level = SaturatingAdd(buff.level, SaturatingMul(trigger.GetParamInt(4), steps));
  return buff;
}

// Reached only from the default case of RunEffect, and only for a target other than the caster. A
// name that matches no case gives an empty task, so such a trigger passes without effect.
Task<> RunEffectOnAnother(Hit& hit, const SkillEffectTrigger& trigger) {
  BattleRole& target = hit.target;
  switch (trigger.Name().Hash()) {
    case "命中后降低敌人属性"_key: return ChangeAttribute(hit, target, trigger, AttributeChange::Lower);
    case "命中后提高敌人中毒等级百分比"_key: return DeepenPoison(hit, trigger.GetParamInt(0));
    case "命中后吸取内力"_key: return DrainInnerForce(hit, trigger.GetParamInt(0));
    case "相邻属性格提高命中附带状态"_key: return hit.Grant(target, GrownByCells(hit, trigger));
    case "相邻属性格提高命中获得状态"_key: return hit.Grant(hit.source, GrownByCells(hit, trigger));
    case "命中附带状态"_key: return hit.Grant(target, BuffGrant::Of(trigger));
    // By now hit.damage is what defence, critical and inner force guard have left, or below 1 for
    // a skill without damage.
    case "命中附带状态基于伤害"_key: return hit.GrantForDamage(target, trigger, hit.damage);
    case "命中附带有限状态"_key: return hit.GrantEvenIfFallen(target, BuffGrant::Capped(trigger));
    case "命中附带状态基于自身其他状态"_key: return hit.Grant(target, GrownByOwnBuff(hit, trigger));
    case "命中附带状态带冷却"_key:
      // A fallen target is ruled out first because PassCooldown moves its count even when it
      // refuses. The count lives in the target's flags, so each target has its own cooldown.
      if (target.IsDead() || !PassCooldown(target.battleFlags, trigger)) return {};
      return hit.Grant(target, BuffGrant::Of(trigger));
    default: return {};
  }
}

Task<> RunEffect(Hit& hit, const SkillEffectTrigger& trigger) {
  using enum AttributeChange;
  BattleRole& source = hit.source;
  switch (trigger.Name().Hash()) {
    case "自我伤害"_key: return HurtSelf(hit, trigger.GetParamInt(0));
    case "命中后降低自身属性本回合"_key: return ChangeAttribute(hit, source, trigger, LowerThisAction);
    case "命中后提高自身属性本回合"_key: return ChangeAttribute(hit, source, trigger, RaiseThisAction);
    case "命中后提高自身属性"_key: return ChangeAttribute(hit, source, trigger, Raise);
    case "命中后降低自身属性"_key: return ChangeAttribute(hit, source, trigger, Lower);
    case "命中后技能基础伤害提高"_key:
      return EnhanceSkills(hit, trigger, kBaseDamageUp, trigger.GetParamInt(3), trigger.GetParamString(1));
    case "命中后技能附加伤害提高系数"_key:
      // The two values are joined with a comma because EnhanceSkills takes a single string as the
      // value of the new trigger.
      return EnhanceSkills(hit, trigger, kAdditionalDamageUp, trigger.GetParamInt(3),
                           trigger.GetParamString(1) + "," + trigger.GetParamString(2));
    case "命中获得状态"_key: return hit.Grant(source, BuffGrant::Of(trigger));
    case "命中获得状态基于伤害"_key:
      // Unlike in GrantForDamage, a level of 0 is still passed on and logged.
      return hit.Grant(source, {trigger.GetParamString(0), hit.DamagePercent(trigger.GetParamInt(1))});
    case "命中获得有限状态"_key: return hit.GrantEvenIfFallen(source, BuffGrant::Capped(trigger));
    default: return hit.IsOnAnother() ? RunEffectOnAnother(hit, trigger) : Task<>();
  }
}

Task<> RunNeighboursEffect(Hit& hit, const SkillEffectTrigger& trigger) {
  const auto isDue = [&] { return hit.IsOnAnother() && hit.layout.Receives(trigger); };
  switch (trigger.Name().Hash()) {
    case "相邻招式命中附带状态"_key:  // This one also lands on a caster that is its own target.
      // In the neighbours' triggers the buff's arguments start at position 1.
      return hit.layout.Receives(trigger) ? hit.Grant(hit.target, BuffGrant::Of(trigger, 1)) : Task<>();
    case "相邻招式命中获得状态"_key: return isDue() ? hit.Grant(hit.source, BuffGrant::Of(trigger, 1)) : Task<>();
    case "相邻招式命中获得有限状态"_key:
      return isDue() ? hit.Grant(hit.source, BuffGrant::Capped(trigger, 1)) : Task<>();
    case "相邻招式命中附带有限状态"_key:
      // Give instead of Grant: no line is written, and a fallen target is not held back.
      return isDue() ? hit.Give(hit.target, BuffGrant::Capped(trigger, 1)) : Task<>();
    default: return {};
  }
}

}  // namespace

Task<> RunHitEffects(Hit& hit) {
  // The skill's own effects run to their end before any neighbour's, so buffs from neighbours come
  // on top of the changes already made.
  co_await RunEffects(hit, RunEffect);
  for (const SkillEffectTrigger& trigger : hit.layout.neighbourTriggers) co_await RunNeighboursEffect(hit, trigger);
}

}  // namespace kalvor
