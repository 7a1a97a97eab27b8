/*
 * Computes defence as a base from an attribute, triggers and buff levels, multiplied by a factor
 * and rounded down. PeekDefence only reads, while GetDefence also counts one use of the blade
 * guard talent, so the choice between them matters.
 */
#include "battle/battle_role.hpp"
#include "battle/terms.hpp"

namespace kalvor {
namespace {

constexpr NameKey kBladeGuard = "以刀为盾";

// The blade turns only so many hits between two actions of its bearer.
bool IsBladeReady(const BattleRole& role) {
  return role.HasTalent(kBladeGuard) &&
         role.battleRoundFlags.Count(kBladeGuard) <= role.GetCurAttribute(RoleProperty::Gengu) / 20;
}

}  // namespace

int BattleRole::GetDefence() {
  const int defence = PeekDefence();
  // Counting comes after the value is taken; the other way round, the last permitted hit would
  // lose its bonus.
  if (IsBladeReady(*this)) battleRoundFlags.Add(kBladeGuard, 1);
  return defence;
}

int BattleRole::PeekDefence() const {
  const float perGengu = HasTalent("天生铁壁") ? 1.5f : 1.0f;
  const float base = perGengu * GetCurAttribute(RoleProperty::Gengu) + Single(GetTriggerSumDouble("防御")) +
                     Single(GetBuffLevel("防御增加") - GetBuffLevel("防御降低"));

  float factor = Percent(GetTriggerSumDouble("防御百分比")) + 1 + 0.1f * GetBuffLevel("防御强化");
  if (IsBladeReady(*this)) factor += 1.5f;
  factor += LostHpShare() * Single(GetTriggerSumDouble("损失生命值提高防御"));
  if (HasTalent("狂妄护法")) factor += HpShare() * 2;
  return FloorToInt(base * factor);
}

}  // namespace kalvor
