#pragma once

#include <memory>

#include "battle/battle_result.hpp"
#include "battle/battle_ui.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_window.hpp"
#include "map_view/scroll_map/role_views.hpp"

namespace kalvor {

class BattleLog;
class BattleSession;
class RoleInfoWidget;
class SkillBanner;
class SpeedBar;

// The battle of the scrolling map, fought by the views that already stand on the road. A side has one view, for its
// first slot; whatever befalls a fighter without a view is only told in the log.
class ScrollMapBattleUI : public UIWindow, public IBattleUI {
 public:
  static constexpr std::string_view kTypeName = "ScrollMapBattleUI";

  bool NeedCenterUI() const override { return false; }

  // Init, then OnStartBattleButtonClick.
  Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session);

  void Init(std::shared_ptr<BattleSession> session);
  // Either view may be null.
  void Init(IScrollMapRoleView* leftView, IScrollMapRoleView* rightView, BattleRolePtr left, BattleRolePtr right);
  // Waits for the start button, fights and settles.
  Task<BattleResultInfo> OnStartBattleButtonClick();

  // Null for a fighter without a view.
  IScrollMapRoleView* GetBattlePos(const BattleRole& role) const;
  void RefreshRoleInfo(const BattleRole& role);

  Task<> WaitNextStep() override { return {}; }
  Task<> InitBattleUI() override;
  Task<> DebugLog(std::string log) override;
  Task<> UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int targetPos,
                  std::function<void()> hitCallback) override;
  Task<> TaskDamage(BattleRolePtr role, RoleValueChange) override { return Show(role, Animation::BeAttacked); }
  Task<> ChangeHp(BattleRolePtr role, int) override { return Show(role, Animation::Attack); }
  Task<> ChangeMp(BattleRolePtr role, int) override { return Show(role, Animation::Attack); }
  Task<> ChangeHuDun(BattleRolePtr role, int) override { return Show(role, Animation::Attack); }
  Task<> RoleDie(BattleRolePtr role) override { return Show(role, Animation::Dead); }
  Task<> RoleEnter(BattleRolePtr) override { return {}; }
  Task<> RoleDodge(BattleRolePtr role) override { return Show(role, Animation::Dodge); }
  Task<> UpdateSp() override;

 private:
  using Animation = ScrollMapRoleAnimation;

  struct Side {
    RoleInfoWidget* info = nullptr;
    BattleRolePtr leader;
    QPointer<IScrollMapRoleView> view;
    double homeX = 0;
    Tween retreat;
  };

  void OnSpawn() override;
  void OnDespawn() override;

  Side& SideOf(bool isPlayer) { return isPlayer ? left_ : right_; }
  void SetUp(Side& side, IScrollMapRoleView* view, BattleRolePtr leader);
  void CheckStart();
  void Charge(const BattleRole& caster, const SkillInstance& skill);
  Task<> Show(BattleRolePtr role, Animation animation);

  std::shared_ptr<BattleSession> session_;
  Side left_, right_;
  SpeedBar* speedBar_ = nullptr;
  SkillBanner* banner_ = nullptr;
  BattleLog* log_ = nullptr;
  bool canStartBattle_ = false;
};

}  // namespace kalvor
