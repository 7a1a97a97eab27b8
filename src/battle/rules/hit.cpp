/*
 * Carries one hit from raw numbers to its after-effects, with a Hit object as the state that the
 * stages read and change in turn. ExecuteSkillEffect fills in damage, heal and shield, asks for a
 * dodge, and either stops after Dodge or goes on through DealDamage to the gains and triggers.
 * Within DealDamage the order matters, because later stages use the damage or the change that
 * earlier ones left.
 */
#include "battle/rules/hit.hpp"

#include "engine/core/log.hpp"

namespace kalvor {
namespace {

Task<double> RunBuffsOfBoth(Hit& hit, BattleExecuteTime moment) {
  return hit.logic.ExecuteBuff(hit.source, hit.target, moment, hit.damage, hit.skill);
}

Task<> Dodge(Hit& hit) {
  co_await hit.Log("[{0} {2}]闪避了{1}的攻击", hit.target.PlayerName());
  co_await hit.show.Window().RoleDodge(hit.target.shared_from_this());
  co_await ReactToDodge(hit);
}

Task<> ReportDamage(Hit& hit) {
  // Fixed before ReactAfterDamage can revive the target, so Steal still works from the health that
  // was lost.
  hit.targetChange = hit.targetBefore.GetDiffValues(hit.target);
  co_await hit.show.ShowDamage(hit.target, hit.targetChange);
  co_await hit.Log("[{0}]{1}->{2} <color=red>{3}</color>(护盾{4}，Hp {5})", hit.target.PlayerName(), hit.damage,
                   hit.targetChange.Hudun, hit.targetChange.Hp);
}

Task<> DealDamage(Hit& hit) {
  co_await RunBuffsOfBoth(hit, BattleExecuteTime::BeAttack);
  co_await ReactBeforeDefence(hit);
  hit.damage = BattleLogic::CalcDefence(hit.source, hit.target, hit.skill, hit.damage);
  co_await RollCritical(hit);
  co_await GuardWithInnerForce(hit);
  hit.logic.TakeDamage(hit.source, hit.target, hit.damage);
  co_await ReportDamage(hit);
  co_await ReactAfterDamage(hit);
  co_await Steal(hit);
  // Asked after a possible revival, so a target saved by it is not reported.
  if (hit.target.IsDead()) LogManager::GetLogger("BattleLogic").Info("{0}死亡", hit.target.PlayerName());
}

}  // namespace

Task<> BattleLogic::ExecuteSkillEffect(BattleRole& source, BattleRole& target, SkillInstancePtr skill) {
  // From here on a fall stops nothing: only the effects that care ask about it.
  if (source.IsDead() || target.IsDead()) co_return;

  Hit hit(*this, source, target, skill);
  hit.damage = source.GetFinalDamage(skill, &target);
  hit.heal = source.GetFinalHeal(skill);
  hit.shield = source.GetFinalShield(skill);
  if (hit.IsOnAnother()) AddHealForTargetBuffs(hit);
  co_await ExecuteBuff(source, BattleExecuteTime::UseSkill);

  // A skill without damage never misses; one that is dodged does nothing else either.
  if (hit.damage >= 1) {
    // A result below 1 still goes on to DealDamage, where CalcDefence lifts it to at least 1.
    hit.damage = ToInt(co_await RunBuffsOfBoth(hit, BattleExecuteTime::AttackCompute));
    if (CalcIfDodge(source, target, skill)) co_return co_await Dodge(hit);
    co_await DealDamage(hit);
  }
  if (hit.shield >= 1) co_await GainShield(hit);
  if (hit.heal >= 1) co_await GainHealth(hit);
  co_await RunCasterTriggers(hit);
  co_await RunHitEffects(hit);
  if (hit.IsOnAnother()) co_await ExecuteBuff(source, BattleExecuteTime::Attack);
}

}  // namespace kalvor
