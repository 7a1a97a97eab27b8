#pragma once

#include <string>
#include <vector>

#include "battle/battle_ui.hpp"

namespace kalvor {

// A battle window that completes every step at once. The gauges still tick with the game clock, one tick a frame.
class InstantBattleUI : public IBattleUI {
 public:
  Task<> WaitNextStep() override { return {}; }
  Task<> InitBattleUI() override { return {}; }
  Task<> DebugLog(std::string line) override {
    if (keepsLog) log.push_back(std::move(line));
    return {};
  }
  Task<> UseSkill(BattleRolePtr, SkillInstancePtr, RoleValueChange, int, std::function<void()>) override { return {}; }
  Task<> TaskDamage(BattleRolePtr, RoleValueChange) override { return CountHit(); }
  Task<> ChangeHp(BattleRolePtr, int) override { return {}; }
  Task<> ChangeMp(BattleRolePtr, int) override { return {}; }
  Task<> ChangeHuDun(BattleRolePtr, int) override { return {}; }
  Task<> RoleDie(BattleRolePtr) override { return {}; }
  Task<> RoleEnter(BattleRolePtr) override { return {}; }
  Task<> RoleDodge(BattleRolePtr) override { return CountHit(); }
  Task<> UpdateSp() override { return {}; }

  bool keepsLog = false;
  std::vector<std::string> log;
  long hits = 0;  // Damage reports and dodges.

 private:
  Task<> CountHit() {
    ++hits;
    return {};
  }
};

}  // namespace kalvor
