/*
 * Computes how much health and inner force a fighter recovers. Recovery holds the rule that both
 * share, and a RecoveryNames table tells it which triggers, buffs, flags and talents to read.
 * Inner force then adds a base of its own, one more talent and a closing percentage.
 */
#include "battle/battle_role.hpp"
#include "battle/terms.hpp"
#include "config/records/roles.hpp"

namespace kalvor {
namespace {

// The names under which health and inner force recover alike.
struct RecoveryNames {
  NameKey steady;  // A flag, a trigger and a buff at once.
  NameKey growingTalent;
  NameKey tenthTalent;
  NameKey flatTrigger;
  NameKey percentTrigger;
};

constexpr RecoveryNames kHealth{"生命恢复", "不死不休", "生命涌动", "回合结束回复生命值", "回合结束回复生命值百分比"};
constexpr RecoveryNames kInnerForce{"内力恢复", "天人合一", "内息流转", "回合结束回复内力值",
                                    "回合结束回复内力值百分比"};

std::int64_t Recovery(const BattleRole& role, const RecoveryNames& names, double base, int maximum) {
  // The base is a double, so the whole sum is formed in doubles and converted once.
  std::int64_t amount = ToInt(base + role.GetTriggerSumInt(names.steady) + role.GetBuffLevel(names.steady) +
                              role.battleFlags.Count(names.steady));
  // In round 5 this adds 35.
  if (role.HasTalent(names.growingTalent)) amount += std::int64_t{3} * role.ActionRound + 20;
  if (role.HasTalent(names.tenthTalent)) amount += ToInt(Single(maximum) * 0.1f);
  // This sum and the percentage below count only when positive, so a negative total does not
  // reduce recovery.
  if (const double flat = role.GetTriggerSumDouble(names.flatTrigger); flat > 0) amount += ToInt(flat);
  if (const double percent = role.GetTriggerSumDouble(names.percentTrigger); percent > 0) {
    amount += PercentOf(percent, maximum);
  }
  return amount;
}

}  // namespace

int BattleRole::GetHpRecover() const { return Saturate(Recovery(*this, kHealth, 0, MaxHp)); }

int BattleRole::GetMpRecover() const {
  // Refills everything at once and bypasses all other terms.
  if (HasTalent("忧伤摇滚")) return MaxMp;
  const double base = GetInActionVariable("释放后提高回合内力恢复值") + Owner->Data().RecoverMp;
  std::int64_t amount = Recovery(*this, kInnerForce, base, MaxMp);
  if (HasTalent("翩然若仙")) {
    const int refusals = battleRoundFlags.Count("内力不足");
    // With a maximum of 200, an attribute of 50 and 2 refusals this adds 20. However many refusals
    // there are, the talent adds no more than MaxMp.
    amount += std::min(ToInt(MaxMp * 0.1 * Owner->GetFinalAttribute(RoleProperty::Shenfa) / 100 * refusals), MaxMp);
  }
  // Applied last, so the percentage also scales what the talents added: 40 at 50 percent becomes
  // 60.
  return ToInt((GetInActionVariable("释放后提高回合内力恢复百分比") / 100 + 1) * Saturate(amount));
}

}  // namespace kalvor
