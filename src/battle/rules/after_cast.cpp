// What a cast leaves behind on its caster, standing or not.
#include "battle/rules/cast.hpp"
#include "config/enum_names.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

// ---- The caster's triggers

constexpr AttributeGains kAttributeGains{"释放技能后臂力加成", "释放技能后根骨加成", "释放技能后身法加成",
                                         "[{0}]{1} -> 释放技能后提高了{2}点{3}"};

constexpr ComboRewards kComboRewards{"单回合累计技能后属性加成", "单回合累计技能后生命恢复加成",
                                     "单回合累计技能后内力恢复加成", IsAtPlace,
                                     "{0} -> 累计释放{1}次技能后，提高了{2}{3}点"};

// The flat loss and the percentage are separate costs, and a caster with both triggers pays both.
// The percentage is taken of maximum health, not of what is left: 10 percent of 500 costs 50 even
// at 200 health.
Task<> LoseHealth(const Cast& cast) {
  constexpr const char* kLine = "[{0}]{1} -> 释放技能后损失了{2}点生命值";
  const BattleRole& role = cast.source;
  if (const int loss = role.GetTriggerSumInt("释放技能后损失生命值"); loss >= 1) co_await cast.HurtCaster(loss, kLine);
  if (const double percent = role.GetTriggerSumDouble("释放技能后损失生命值百分比"); percent > 0) {
    co_await cast.HurtCaster(PercentOf(percent, role.MaxHp), kLine);
  }
}

// The cast is taken by value because its grantLine is replaced here. The caller's copy keeps its
// own line for the grants that later steps make.
Task<> GainBuffs(Cast cast) {
  cast.grantLine = "[{0}]{1} -> 释放技能后获得了状态{4}({3}级)";
  for (const Trigger& trigger : cast.source.GetTriggers("释放技能后获得状态")) {
    co_await cast.Grant(cast.source, BuffGrant::Of(trigger));
  }
  for (const Trigger& trigger : DueTriggers(cast.source, "单回合累计释放技能后获得状态", IsAtPlace)) {
    co_await cast.Grant(cast.source, BuffGrant::Of(trigger, 1));
  }
}

// ---- The skill's effects

Task<> SetForThisAction(const Cast& cast, NameKey variable, double value, const char* line) {
  // The variable is set as soon as this is called. Only the log line is left to the returned task.
  cast.source.AddInActionVariable(variable, value);
  return cast.Log(line, value);
}

Task<> RestoreInnerForce(const Cast& cast, int amount) {
  co_await cast.show.ChangeMp(cast.source, amount);
  // The log names the amount asked for, while the window is told what the role's ChangeMp
  // returned.
  co_await cast.show.Log("{0} -> 释放后恢复了{1}点内力", cast.source.PlayerName(), amount);
}

Task<> ClearDebuffs(const Cast& cast, int count) {
  for (const BuffInstancePtr& debuff : cast.source.GetDebuffs()) {
    // The count is tested before it is lowered, so 2 removes the first two debuffs and stops at
    // the third, and 0 or less removes none.
    if (count-- <= 0) break;
    std::erase(cast.source.Buffs, debuff);
    co_await cast.Log("[{0}]{1} -> 清除了{2}减益", debuff->Key());
  }
}

// The surge is noted under the attribute's member name, which no formula reads: it shows in the log alone.
Task<> Surge(const Cast& cast, const SkillEffectTrigger& trigger, RoleProperty measured, RoleProperty named) {
  // The 1 is added so that the second parameter can itself be rolled. The addition saturates, so a
  // parameter at the int limit does not wrap round.
  const int percent = EngineRandom::Range(trigger.GetParamInt(0), SaturatingAdd(trigger.GetParamInt(1), 1));
  // Multiplying before dividing keeps the precision, and the integer division drops the fraction:
  // 25 percent of 37 is 925 / 100, which gives 9.
  const int wholeGain = SaturatingMul(cast.source.GetCurAttribute(measured), percent) / 100;
  cast.source.AddInActionVariable(EnumName(measured), wholeGain);
  return cast.Log("[{0}]{1} -> 释放后{2}提升了{3}%", named, percent);
}

// The shield is a share of the missing health: with 150 of 200 health left, 40 percent gives 20.
// At full health it comes to 0.
Task<> ShieldWounds(const Cast& cast, double percent) {
  const int shield = PercentOf(percent, SaturatingSub(cast.source.MaxHp, cast.source.CurHp));
  co_await cast.show.ChangeShield(cast.source, shield);
  co_await cast.Log("[{0}]{1} -> 释放后获得了{2}点护盾", shield);
}

// The index passed to enhance tells where the limit stands among the parameters: 2 after a single
// value, 3 after a pair. Reductions use the same path with the number negated, so a parameter of
// 15 is handed on as -15. A name that matches no case yields an empty task and does nothing.
Task<> RunEnhancement(const Cast& cast, const SkillEffectTrigger& trigger) {
  const auto enhance = [&](Enhancement kind, int limitIndex, std::string addedValue) {
    return EnhanceSkills(cast, trigger, kind, trigger.GetParamInt(limitIndex), std::move(addedValue));
  };
  switch (trigger.Name().Hash()) {
    case "释放后技能基础伤害提高"_key: return enhance(kBaseDamageUp, 2, trigger.GetParamString(1));
    case "释放后技能基础伤害降低"_key: return enhance(kBaseDamageDown, 2, ToText(-trigger.GetParamInt(1)));
    case "释放后技能附加伤害提高系数"_key:
      return enhance(kAdditionalDamageUp, 3, Format("{0},{1}", trigger.GetParamString(1), trigger.GetParamInt(2)));
    case "释放后技能附加伤害降低系数"_key:
      return enhance(kAdditionalDamageDown, 3, Format("{0},{1}", trigger.GetParamString(1), -trigger.GetParamInt(2)));
    default: return {};
  }
}

// Effects are chosen by the hash of their name, and names without a case here go on to
// RunEnhancement. The case labels are hashed at compile time, so two names with equal hashes in
// one switch would not compile.
Task<> RunEffect(const Cast& cast, const SkillEffectTrigger& trigger) {
  using enum AttributeChange;
  BattleRole& role = cast.source;
  switch (trigger.Name().Hash()) {
    case "释放后闪避率提高"_key:
      return SetForThisAction(cast, "闪避", trigger.GetParamInt(0), "[{0}]{1} -> 释放技能后提高了{2}%闪避率");
    case "释放后提高回合内力恢复百分比"_key:
      return SetForThisAction(cast, trigger.Name(), trigger.GetParamDouble(0), "[{0}]{1} -> 释放后提高了{2}%内力恢复");
    case "释放后提高回合内力恢复"_key:
      // The variable's name is one character longer than the effect's, unlike in the percentage
      // case above, which stores under the trigger's own name. Code that reads the value has to
      // use the longer name.
      return SetForThisAction(cast, "释放后提高回合内力恢复值", trigger.GetParamInt(0),
                              "[{0}]{1} -> 释放后提高了{2}点内力恢复");
    case "释放后恢复内力"_key: return RestoreInnerForce(cast, trigger.GetParamInt(0));
    case "释放后恢复内力百分比"_key: return RestoreInnerForce(cast, PercentOf(trigger.GetParamDouble(0), role.MaxMp));
    case "释放后清除减益"_key: return ClearDebuffs(cast, trigger.GetParamInt(0));
    case "释放后降低自身属性本回合"_key: return ChangeAttribute(cast, role, trigger, LowerThisAction);
    case "释放后提高自身属性本回合"_key: return ChangeAttribute(cast, role, trigger, RaiseThisAction);
    case "释放后提高自身属性"_key: return ChangeAttribute(cast, role, trigger, Raise);
    case "释放后降低自身属性"_key: return ChangeAttribute(cast, role, trigger, Lower);
    // The gain is measured on Max, while the log names the attribute that GetMaxAttribute returns.
    case "释放后最高属性临时提升"_key: return Surge(cast, trigger, RoleProperty::Max, role.GetMaxAttribute());
    case "释放后随机属性临时提升"_key: {
      const auto attribute = static_cast<RoleProperty>(EngineRandom::Range(0, 5));  // From All to Wuxing.
      return Surge(cast, trigger, attribute, attribute);
    }
    case "释放后获得损失生命值百分比护盾"_key: return ShieldWounds(cast, trigger.GetParamDouble(0));
    case "释放后跳过自己下个技能"_key:
      role.battleFlags.Set("跳过自己下个技能", trigger.GetParamInt(0));
      return cast.Log("[{0}]{1} -> 跳过自己下{2}个技能", trigger.GetParamInt(0));
    case "释放获得状态"_key: return cast.Grant(role, BuffGrant::Of(trigger));
    case "释放获得有限状态"_key: return cast.GrantEvenIfFallen(role, BuffGrant::Capped(trigger));
    case "释放获得状态带冷却"_key:
      // PassCooldown works on the caster's battleFlags. When it refuses, the empty task ends the
      // effect without a log line.
      return PassCooldown(role.battleFlags, trigger) ? cast.GrantEvenIfFallen(role, BuffGrant::Of(trigger)) : Task<>();
    default: return RunEnhancement(cast, trigger);
  }
}

// ---- The effects of the skills next to it

Task<> ShieldFists(const Cast& cast, const SkillEffectTrigger& trigger) {
  BattleRole& role = cast.source;
  const int shield = PercentOf(trigger.GetParamDouble(1), role.GetCurAttribute(AttributeArg(trigger, 0)));
  // The shield is changed directly on the role so that the log line can come before the window's
  // report. ShieldWounds goes through ChangeShield instead, which reports first.
  role.ChangeHuDun(shield);
  co_await cast.Log("[{0}]{1}->{2}点护盾", shield);
  co_await cast.show.ShowShield(role, shield);
}

Task<> RunNeighbourEffects(const Cast& cast) {
  for (const SkillEffectTrigger& trigger : cast.layout.neighbourTriggers) {
    const NameKey name = trigger.Name();
    // The fist effect depends on the type of the skill being cast and does not ask Receives, as
    // the two grants below do.
    if (name == "周围每个拳脚系武学释放后获得附加护盾" && cast.record.Type == SkillType::Quan) {
      co_await ShieldFists(cast, trigger);
    } else if (name == "相邻招式释放获得状态" && cast.layout.Receives(trigger)) {
      co_await cast.GrantEvenIfFallen(cast.source, BuffGrant::Of(trigger, 1));
    } else if (name == "相邻招式释放获得有限状态" && cast.layout.Receives(trigger)) {
      co_await cast.GrantEvenIfFallen(cast.source, BuffGrant::Capped(trigger, 1));
    }
  }
}

}  // namespace

// The steps are awaited one after another, so later ones work with what earlier ones left.
// ShieldWounds, for example, runs among the skill's effects and therefore counts health that
// LoseHealth has just taken. Changing the order changes the numbers.
Task<> BattleLogic::ExecuteAfterSkillEffect(BattleRole& source, SkillInstancePtr skill) {
  const Cast cast(*this, source, skill);
  co_await GainAttributes(cast, kAttributeGains);
  co_await LoseHealth(cast);
  co_await GainBuffs(cast);
  co_await RewardCombo(cast, kComboRewards);
  co_await RunEffects(cast, RunEffect);
  co_await RunNeighbourEffects(cast);
}

}  // namespace kalvor
