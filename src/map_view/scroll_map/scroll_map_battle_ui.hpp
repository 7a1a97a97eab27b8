#pragma once

#include <memory>

#include "battle/battle_result.hpp"
#include "engine/scene/tween.hpp"
#include "map_view/scroll_map/role_views.hpp"
#include "ui/battle/battle_window_base.hpp"

namespace kalvor {

class RoleInfoWidget;

// The battle of the scrolling map, fought by the views that already stand on the road. A side has one view, for its
// first slot; whatever befalls a fighter without a view is only told in the log.
class ScrollMapBattleUI : public BattleWindowBase {
 public:
  static constexpr std::string_view kTypeName = "ScrollMapBattleUI";

  // Init, then OnStartBattleButtonClick.
  Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session);

  void Init(std::shared_ptr<BattleSession> session);
  // For a duel of these two, without a reward. Either view may be null.
  void Init(IScrollMapRoleView* leftView, IScrollMapRoleView* rightView, BattleRolePtr left, BattleRolePtr right);
  // Waits for the start button, fights and settles.
  Task<BattleResultInfo> OnStartBattleButtonClick();

  // Null for a fighter without a view.
  IScrollMapRoleView* GetBattlePos(const BattleRole& role) const;
  void RefreshRoleInfo(const BattleRole& role);
  static void PlayRoleAnimation(SkeletonAnimation& skeleton, std::string_view animationName) {
    skeleton.SetAnimationName(animationName);
  }

  Task<> WaitNextStep() override { return {}; }
  Task<> InitBattleUI() override;
  Task<> UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int targetPos,
                  std::function<void()> hitCallback) override;
  Task<> TaskDamage(BattleRolePtr role, RoleValueChange) override { return Show(role, Animation::BeAttacked); }
  Task<> ChangeHp(BattleRolePtr role, int) override { return Show(role, Animation::Attack); }
  Task<> ChangeMp(BattleRolePtr role, int) override { return Show(role, Animation::Attack); }
  Task<> ChangeHuDun(BattleRolePtr role, int) override { return Show(role, Animation::Attack); }
  Task<> RoleDie(BattleRolePtr role) override { return Show(role, Animation::Dead); }
  Task<> RoleEnter(BattleRolePtr) override { return {}; }
  Task<> RoleDodge(BattleRolePtr role) override { return Show(role, Animation::Dodge); }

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

  Side& SideOf(bool isPlayer) { return isPlayer ? left_ : right_; }
  void SetUp(Side& side, IScrollMapRoleView* view, const BattleTeam& team);
  void OnPlayerAttrChange(const MapPlayerPtr& role);
  void CheckStart();
  void Charge(const BattleRole& caster, const SkillInstance& skill);
  Task<> Show(BattleRolePtr role, Animation animation);

  Side left_, right_;
  bool canStartBattle_ = false;
};

}  // namespace kalvor
