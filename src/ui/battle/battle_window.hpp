#pragma once

#include <array>
#include <memory>

#include "battle/battle_result.hpp"
#include "ui/battle/battle_window_base.hpp"

namespace kalvor {

class BattlePos;
class BattleRoleView;

// The battle of the tile map. It serves one battle, whose pace its animations set.
class BattleUI : public BattleWindowBase {
 public:
  static constexpr std::string_view kTypeName = "BattleUI";
  static constexpr char kLayout[] = "BattlePanel";

  // Fights and settles. Closing the window ends the fight and cancels the task.
  Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session);
  // Practice against a fixed opponent: nothing is settled, and the window stays open.
  void StartBattle(MapPlayerPtr player);

  // Raises for a fighter that holds no slot.
  BattlePos& GetBattlePos(const BattleRole& role) const;
  bool IsAllRoleEnter() const;

  Task<> WaitNextStep() override;
  Task<> InitBattleUI() override;
  Task<> DebugLog(std::string log) override;
  Task<> UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int targetPos,
                  std::function<void()> hitCallback) override;
  Task<> TaskDamage(BattleRolePtr role, RoleValueChange changeValues) override;
  Task<> ChangeHp(BattleRolePtr role, int hp) override;
  Task<> ChangeMp(BattleRolePtr role, int mp) override;
  Task<> ChangeHuDun(BattleRolePtr role, int hudun) override;
  Task<> RoleDie(BattleRolePtr role) override;
  Task<> RoleEnter(BattleRolePtr role) override;
  Task<> RoleDodge(BattleRolePtr role) override;

 protected:
  void OnSpawn() override;
  void Update() override;

 private:
  using Slots = std::array<BattlePos*, kFieldSlots>;

  const Slots& Side(bool isPlayer) const { return isPlayer ? playerSlots_ : enemySlots_; }
  int TimeScale() const { return Object().Get("timeScale").toInt(); }
  int SlotOf(const BattleRole& role) const;
  BattleRoleView& ViewOf(const BattleRole& role) const;
  std::vector<BattleRoleView*> Views() const;

  void SetScene(std::shared_ptr<BattleSession> session);
  void Field(const BattleRolePtr& role);
  SceneObject TargetOf(const BattleRole& caster, const SkillInstance& skill, int targetPos) const;
  Task<> ShowVerdict(BattleResult result);
  void RefreshButtons();
  void RefreshRoundText() const;

  Slots playerSlots_{};
  Slots enemySlots_{};
};

}  // namespace kalvor
