// What the caster's own talents and triggers add to every hit that is not dodged.
#include "battle/rules/hit.hpp"

namespace kalvor {
namespace {

// Four strings: three trigger names, then the log line that GainAttributes fills in.
constexpr AttributeGains kAttributeGains{"技能命中后臂力加成", "技能命中后根骨加成", "技能命中后身法加成",
                                         "[{0}]{1} -> 技能命中后提高了{2}点{3}"};

constexpr ComboRewards kComboRewards{"单回合累计技能命中后属性加成", "单回合累计技能命中后生命恢复加成",
                                     "单回合累计技能命中后内力恢复加成", IsFromPlace,
                                     "{0} -> 技能累计命中{1}次后，提高了{2}{3}点"};

constexpr const char* kHealthLost = "[{0}]{1} -> 技能命中后损失了{2}点生命值";

// One row per trigger name. With isDrain the caster's gain is also taken from the target; without
// it only the caster changes.
struct Intake {
  NameKey name;
  const Resource& resource;
  bool isDrain;
  const char* line;
};

constexpr Intake kIntakes[] = {
    {"技能命中恢复内力", kInnerForce, false, "[{0}]{1} -> 技能命中后恢复了{2}点内力"},
    {"技能命中吸取内力", kInnerForce, true, "[{0}]{1} -> 技能命中后吸取了{2}点内力"},
    {"技能命中恢复生命", kHealth, false, "[{0}]{1} -> 技能命中后恢复了{2}点生命"},
    {"技能命中吸取生命", kHealth, true, "[{0}]{1} -> 技能命中后吸取了{2}点生命"},
};

// Levels are halved rounding down but never fall below 1, so 5 becomes 2 and 1 stays 1. This is no
// coroutine: the levels change at the call, and the returned task is at most the log line.
Task<> HalveBuffs(Hit& hit) {
  if (!hit.source.HasTalent("玉清玄明") || hit.source.Buffs.empty()) return {};
  for (const BuffInstancePtr& buff : hit.source.Buffs) buff->SetLevel(std::max(buff->Level() / 2, 1));
  return hit.show.Log("[{0}]天赋「玉清玄明」生效，所有状态等级减半", hit.source.PlayerName());
}

Task<> TakeIn(Hit& hit) {
  for (const auto& [name, resource, isDrain, line] : kIntakes) {
    const int amount = hit.source.GetTriggerSumInt(name);
    // A hit on the caster itself skips the draining rows, which would take from and give to the
    // same role.
    if (amount < 1 || (isDrain && !hit.IsOnAnother())) continue;
    if (isDrain) {
      co_await Drain(hit, resource, amount);
    } else {
      // The figure shown is what the change returned, while the log line below names the amount
      // asked for.
      co_await (hit.show.*resource.show)(hit.source, (hit.source.*resource.change)(amount));
    }
    co_await hit.Log(line, amount);
  }
}

// The triggers that come here hold the buff name and its level in opposite orders, so the caller
// passes both positions.
Task<> Afflict(Hit& hit, NameKey name, int buffIndex, int levelIndex) {
  if (!hit.IsOnAnother() || hit.target.IsDead()) co_return;
  for (const Trigger& trigger : hit.source.GetTriggers(name)) {
    co_await hit.Grant(hit.target, {trigger.GetParamString(buffIndex), trigger.GetParamInt(levelIndex)});
  }
}

// Parameter 0 is a type word the skill must match, 1 the buff, and 2 the percentage of the damage
// that becomes its level. Unlike Afflict, this does not stop at a dead target.
Task<> AfflictForDamage(Hit& hit) {
  if (!hit.IsOnAnother()) co_return;
  for (const Trigger& trigger : hit.source.GetTriggers("技能命中附带状态基于伤害")) {
    if (!hit.skill->IsTypeSkill(trigger.GetParamString(0))) continue;
    co_await hit.GrantEvenIfFallen(hit.target, {trigger.GetParamString(1), hit.DamagePercent(trigger.GetParamInt(2))});
  }
}

}  // namespace

// Both resources change before the first await, so nothing can run between the taking and the
// giving.
Task<> Drain(Hit& hit, const Resource& resource, int amount) {
  (hit.target.*resource.change)(-amount);
  (hit.source.*resource.change)(amount);
  co_await (hit.show.*resource.show)(hit.target, -amount);
  co_await (hit.show.*resource.show)(hit.source, amount);
}

Task<> RunCasterTriggers(Hit& hit) {
  const BattleRole& role = hit.source;
  co_await HalveBuffs(hit);
  co_await GainAttributes(hit, kAttributeGains);
  co_await TakeIn(hit);
  if (const int loss = role.GetTriggerSumInt("技能命中后损失生命值"); loss >= 1)
    co_await hit.HurtCaster(loss, kHealthLost);
  // Despite the name, it is the target that gets this buff.
  co_await Afflict(hit, "技能命中后获得状态", 0, 1);
  // The percentage is of maximum health, not of what is left: 5 percent of 1200 costs 60.
  if (const double percent = role.GetTriggerSumDouble("技能命中后损失生命值百分比"); percent > 0) {
    co_await hit.HurtCaster(PercentOf(percent, role.MaxHp), kHealthLost);
  }
  co_await Afflict(hit, "技能附带状态", 1, 0);
  co_await RewardCombo(hit, kComboRewards);
  co_await AfflictForDamage(hit);
}

}  // namespace kalvor
