/*
 * Carries changes of a fighter's values to the window and returns the window's task for the caller
 * to await. The Change methods alter the role first and report the amount that the role's own
 * method returned, not the amount asked for. None of them is a coroutine, so the role has changed
 * even before the task is awaited.
 */
#include "battle/narrator.hpp"

#include "battle/battle_role.hpp"

namespace kalvor {

Task<> Narrator::ShowHp(BattleRole& role, int amount) const {
  return window_->ChangeHp(role.shared_from_this(), amount);
}

Task<> Narrator::ShowMp(BattleRole& role, int amount) const {
  return window_->ChangeMp(role.shared_from_this(), amount);
}

Task<> Narrator::ShowShield(BattleRole& role, int amount) const {
  return window_->ChangeHuDun(role.shared_from_this(), amount);
}

Task<> Narrator::ShowDamage(BattleRole& role, RoleValueChange change) const {
  return window_->TaskDamage(role.shared_from_this(), change);
}

Task<> Narrator::ChangeHp(BattleRole& role, int amount) const { return ShowHp(role, role.ChangeHp(amount)); }

Task<> Narrator::ChangeMp(BattleRole& role, int amount) const { return ShowMp(role, role.ChangeMp(amount)); }

Task<> Narrator::ChangeShield(BattleRole& role, int amount) const { return ShowShield(role, role.ChangeHuDun(amount)); }

}  // namespace kalvor
