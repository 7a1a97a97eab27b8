/*
 * Turns damage into lost health. The target's talents reduce it first, the shield then absorbs
 * what they left, and only the rest reaches ChangeHp, which also credits it to the source. A
 * target that is dead afterwards gets its once-only talents. None of this waits for the display:
 * log lines and buffs are started and left to run.
 */
#include <stdexcept>

#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "battle/rules/cast.hpp"

namespace kalvor {

void BattleLogic::TakeDamage(BattleRole& source, BattleRole& target, int value) {
  if (value == 0) return;
  if (value < 0) throw std::invalid_argument("伤害值不能为负数");

  value = CalcDamageEffectValue(target, value);
  if (target.Hudun >= 1) {
    value = AbsorbWithShield(target, value);
    if (value == 0) return;
  }
  if (value >= 1) ChangeHp(&source, target, -value);
  if (target.IsDead()) TakeLastChances(target);
}

// Each talent works on what the one before left, and damage of 1 passes untouched. With all three
// and 310 maximum health, 101 loses 50 to the first, 35 of the remaining 51 to the second, and the
// last caps 16 at 15.
int BattleLogic::CalcDamageEffectValue(BattleRole& target, int damage) {
  const std::string& name = target.PlayerName();
  if (damage > 1 && target.HasTalent("乾坤挪移")) {
    const int shifted = damage / 2;
    GainBuffUnawaited(target, "乾坤挪移", shifted);
    Show().Log("[{0}]天赋「乾坤挪移」生效，将{1}点伤害转变为了「乾坤挪移」增益", name, shifted).Forget();
    damage -= shifted;
  }
  if (damage > 1 && target.HasTalent("血染战袍")) {
    const int saved = FloorToInt(damage * 0.7f);
    GainBuffUnawaited(target, "流血", saved / 2);
    Show().Log("[{0}]天赋「血染战袍」生效，伤害降低{1}点，并获得{2}级流血", name, saved, saved / 2).Forget();
    damage -= saved;
  }
  if (damage > 1 && target.HasTalent("动力装甲")) {
    const int most = std::max(0, FloorToInt(target.MaxHp * 0.05f));
    if (damage > most) Show().Log("[{0}]天赋「动力装甲」生效，伤害降低了{1}", name, damage - most).Forget();
    damage = std::min(damage, most);
  }
  return damage;
}

int BattleLogic::AbsorbWithShield(BattleRole& target, int damage) {
  int perPoint = 1;
  if (target.HasTalent("固若金汤")) {
    perPoint = 2;
    Show().Log("[{0}]天赋「固若金汤」生效，护盾额外抵消了伤害", target.PlayerName()).Forget();
  }
  const int absorbed = std::min(damage, SaturatingMul(perPoint, target.Hudun));
  // The cost in shield points is rounded up. At 2 damage per point, absorbing 5 costs 2 + 1 = 3
  // points; a shield of 2 absorbs only 4 of the 5.
  target.Hudun -= absorbed / perPoint + absorbed % perPoint;
  return damage - absorbed;
}

void BattleLogic::TakeLastChances(BattleRole& target) {
  // All remaining inner force becomes health and is set to 0 in the same step.
  if (UseTalentOnce(target, "一线生机")) ChangeHp(nullptr, target, std::exchange(target.CurMp, 0));
  if (UseTalentOnce(target, "黑旋风之怒")) {
    ChangeHp(nullptr, target, target.MaxHp);
    std::erase_if(target.Buffs, std::mem_fn(&BuffInstance::IsHarmful));
    GainBuffUnawaited(target, "攻击强化", 10, 10);
    Show()
        .Log("[{0}]天赋「黑旋风之怒」生效，立即恢复100%最大生命值，并移除所有减益，同时获得攻击强化(10级)",
             target.PlayerName())
        .Forget();
  }
}

int BattleLogic::ChangeHp(const BattleRole* source, BattleRole& target, int value) {
  // With this buff a fatal loss is cut to leave 1 health: at 30 health, -50 becomes -29. The cut
  // value is also the one recorded and returned.
  if (value < 0 && target.HasBuff("坚毅") && SaturatingAdd(value, target.CurHp) <= 0) value = 1 - target.CurHp;
  target.ChangeHp(value);
  // The value is negative, so subtracting it raises the source's total. Changes without a source
  // are not recorded.
  if (source && value < 0) DamageRecord.Set(source, SaturatingSub(DamageRecord.GetOr(source), value));
  return value;
}

}  // namespace kalvor
