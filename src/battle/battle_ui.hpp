#pragma once

#include <functional>
#include <string>

#include "battle/fwd.hpp"
#include "battle/role_value_change.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// The window that shows a battle and, since the battle waits for each step, sets its pace.
//
// A change has already been made when it is reported. Amounts are signed, and are what the rules asked for, which can
// be more than the fighter had to lose or could gain. Every fighter named holds a slot at that moment.
//
// RoleDie, RoleEnter and a few log lines and damage reports are not waited for: a call can arrive while they still
// run, and they can outlast the battle.
class IBattleUI {
 public:
  static constexpr int kNoSlot = -1;

  virtual ~IBattleUI() = default;

  // Before every action and after every cast.
  virtual Task<> WaitNextStep() = 0;
  // Once, when both sides stand in their slots.
  virtual Task<> InitBattleUI() = 0;
  virtual Task<> DebugLog(std::string log) = 0;
  // `changeValues` is what the caster paid. `targetPos` is the opposing slot for a skill aimed at one opponent, and
  // otherwise kNoSlot. The battle passes no `hitCallback`.
  virtual Task<> UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int targetPos,
                          std::function<void()> hitCallback) = 0;
  virtual Task<> TaskDamage(BattleRolePtr role, RoleValueChange changeValues) = 0;
  virtual Task<> ChangeHp(BattleRolePtr role, int hp) = 0;
  virtual Task<> ChangeMp(BattleRolePtr role, int mp) = 0;
  virtual Task<> ChangeHuDun(BattleRolePtr role, int hudun) = 0;
  // The fighter loses its slot as soon as this call returns or first waits.
  virtual Task<> RoleDie(BattleRolePtr role) = 0;
  virtual Task<> RoleEnter(BattleRolePtr role) = 0;
  virtual Task<> RoleDodge(BattleRolePtr role) = 0;
  // The gauges have moved.
  virtual Task<> UpdateSp() = 0;
};

}  // namespace kalvor
