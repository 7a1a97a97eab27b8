#pragma once

#include <memory>
#include <vector>

#include "battle/battle_ui.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

class BattleLog;
class DebugBattleRoleItem;

// The scene "DebugBattle": the real battle in plain text, step by step if wanted. Nothing is settled. It follows the
// first fighter of each side, and a step of any other stops the battle with an error.
class DebugBattlePanel : public Component, public IBattleUI {
 public:
  static void OpenScene();
  // The battle that any panel started last; null once that panel is gone.
  static std::shared_ptr<BattleManager> LatestBattle();

  BattleManager* GetBattleManager() const { return battle_.get(); }

  Task<> WaitNextStep() override;
  Task<> InitBattleUI() override { return {}; }
  Task<> DebugLog(std::string log) override;
  Task<> UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int targetPos,
                  std::function<void()> hitCallback) override;
  Task<> TaskDamage(BattleRolePtr role, RoleValueChange changeValues) override;
  Task<> ChangeHp(BattleRolePtr role, int hp) override;
  Task<> ChangeMp(BattleRolePtr role, int mp) override;
  Task<> ChangeHuDun(BattleRolePtr role, int hudun) override;
  Task<> RoleDie(BattleRolePtr role) override { return Report(std::move(role), "死亡"); }
  Task<> RoleEnter(BattleRolePtr role) override { return Report(std::move(role), "进场"); }
  Task<> RoleDodge(BattleRolePtr role) override { return Report(std::move(role), "闪避"); }
  Task<> UpdateSp() override;

 protected:
  void Awake() override;
  void OnDestroy() override { fight_.Cancel(); }

 private:
  void StartChosenBattle();
  void ReloadLastBattle();
  void BindData(const std::vector<MapPlayerPtr>& mapPlayers, const std::vector<MapPlayerPtr>& enemys);
  DebugBattleRoleItem& GetRoleItem(const BattleRolePtr& role) const;
  Task<> Report(BattleRolePtr role, std::string line) const;

  DebugBattleRoleItem* left_ = nullptr;
  DebugBattleRoleItem* right_ = nullptr;
  BattleLog* log_ = nullptr;
  std::shared_ptr<BattleManager> battle_;
  TaskGroup fight_;
};

}  // namespace kalvor
