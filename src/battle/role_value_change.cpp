/*
 * Takes snapshots of a fighter's values and subtracts them from later ones: health going from 50
 * to 30 gives Hp -20 and LostHp 20.
 */
#include "battle/role_value_change.hpp"

#include "battle/battle_role.hpp"

namespace kalvor {

RoleValueChange RoleValueChange::Of(const BattleRole& role) { return {role.CurHp, role.CurMp, role.Hudun}; }

RoleValueChange RoleValueChange::GetDiffValues(const BattleRole& current) const {
  return {SaturatingSub(current.CurHp, Hp), SaturatingSub(current.CurMp, Mp), SaturatingSub(current.Hudun, Hudun)};
}

int RoleValueChange::LostHp() const { return Hp < 0 ? SaturatingSub(0, Hp) : 0; }

}  // namespace kalvor
