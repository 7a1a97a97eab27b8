/*
 * Shows a battle session with the figures on the road. Init binds each side to a view, a leader
 * and an info panel, and must come before OnStartBattleButtonClick, which waits for the flag that
 * CheckStart sets. The session then runs with this window as its display and calls UseSkill,
 * RoleDie and the like; the pauses in those tasks set the pace. Dashes and hit effects run beside
 * them unawaited.
 */
#include "map_view/scroll_map/scroll_map_battle_ui.hpp"

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "config/records/skills.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/scene/scene_singletons.hpp"
#include "map_view/scroll_map/scroll_map_controller.hpp"
#include "rules/models/battle_preparation.hpp"
#include "rules/models/battle_session.hpp"
#include "ui/art/hit_effect.hpp"
#include "ui/battle/battle_report.hpp"
#include "ui/battle/speed_bar.hpp"
#include "ui/role/role_info_widget.hpp"

namespace kalvor {
namespace {

constexpr double kPauseSeconds = 0.5;
constexpr double kSlideInSeconds = 0.5;
constexpr double kChargeSeconds = 0.25;
// Comes to 224, the gap left between an attacker and his target's home.
constexpr double kReach = 0.8 * kCharacterHeight;

}  // namespace

void ScrollMapBattleUI::OnSpawn() {
  BattleWindowBase::OnSpawn();
  UIExtension::BindButton(Part("startBattle"), [this] { CheckStart(); });
  left_.info = RegisterWidget<RoleInfoWidget>(Part("leftRoleInfo"));
  right_.info = RegisterWidget<RoleInfoWidget>(Part("rightRoleInfo"));
  log_->keepsEveryLine = true;
  AddUIEvent(GameEventID::OnPlayerAttributeChanged, this, &ScrollMapBattleUI::OnPlayerAttrChange);
}

// The board can be arranged until the start, and a fighter is a picture of his role as it was when he was made.
void ScrollMapBattleUI::OnPlayerAttrChange(const MapPlayerPtr& role) {
  // Once the start is granted the fighters stay as they are. Before that, only a change to the
  // leader's own role matters.
  if (canStartBattle_ || !left_.leader || role != left_.leader->Owner) return;
  session_->RenewPlayerFighters();
  // Renewing replaces the fighters, so the leader has to be fetched and bound again, or the panel
  // would go on showing the old one.
  left_.leader = session_->PlayerFighters().front();
  left_.info->BindBattleRole(left_.leader);
}

void ScrollMapBattleUI::CheckStart() {
  canStartBattle_ = BattlePreparation(GameRuntimeData::Instance().Zhujue(), {}).CanStart();
  if (!canStartBattle_) UITools::ShowMessage("请装备技能", "确认");
}

Task<BattleResultInfo> ScrollMapBattleUI::ShowBattle(std::shared_ptr<BattleSession> session) {
  Init(std::move(session));
  return OnStartBattleButtonClick();
}

void ScrollMapBattleUI::Init(std::shared_ptr<BattleSession> session) {
  session_ = std::move(session);
  const BattleTeam& enemies = session_->EnemyFighters();
  const auto* map = FindComponent<ScrollMapController>();
  SetUp(left_, map ? map->Player() : nullptr, session_->PlayerFighters());
  // Without a map controller neither side gets a view, and the enemy's is looked up only if there
  // is an enemy to ask for.
  SetUp(right_, map && !enemies.empty() ? map->GetMonsterRoleView(*enemies.front()->Owner) : nullptr, enemies);
  Tweens::To(Object().Set("slide", 1.0), "slide", 0.0, kSlideInSeconds);
}

void ScrollMapBattleUI::Init(IScrollMapRoleView* leftView, IScrollMapRoleView* rightView, BattleRolePtr left,
                             BattleRolePtr right) {
  session_ = std::make_shared<BattleSession>(std::move(left), std::move(right));
  SetUp(left_, leftView, session_->PlayerFighters());
  SetUp(right_, rightView, session_->EnemyFighters());
}

void ScrollMapBattleUI::SetUp(Side& side, IScrollMapRoleView* view, const BattleTeam& team) {
  side.view = view;
  // Charge measures from this position and returns to it, so the views should already stand where
  // they will fight.
  side.homeX = view ? view->Transform().Position().x() : 0;
  // An empty team leaves the side without a leader, which OnPlayerAttrChange checks for.
  if (team.empty()) return;
  side.leader = team.front();
  side.info->BindBattleRole(side.leader);
  speedBar_->CreateSpItemUI(*side.leader, 0);
}

Task<BattleResultInfo> ScrollMapBattleUI::OnStartBattleButtonClick() {
  co_await WaitUntil([this] { return canStartBattle_; });
  Part("startBattle").SetActive(false);
  Part("LogFrame").SetActive(true);
  const BattleResultInfo result = co_await WhileAlive(session_->Run(*this, 1));
  // Whatever animation the fight ended on is replaced by standing. The view is tested again
  // because it may have been destroyed meanwhile.
  if (left_.view) co_await left_.view->PlayAnimation(Animation::Idle);
  co_return result;
}

IScrollMapRoleView* ScrollMapBattleUI::GetBattlePos(const BattleRole& role) const {
  // A fighter in slot 1 or beyond gets null, whichever side he is on.
  return session_->Manager().SlotOf(role) == 0 ? (role.IsPlayer ? left_ : right_).view.data() : nullptr;
}

void ScrollMapBattleUI::RefreshRoleInfo(const BattleRole& role) { SideOf(role.IsPlayer).info->Refresh(); }

Task<> ScrollMapBattleUI::InitBattleUI() {
  log_->Clear();
  return {};
}

Task<> ScrollMapBattleUI::UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange, int targetPos,
                                   std::function<void()>) {
  if (const Side& side = SideOf(role->IsPlayer); role == side.leader) {
    side.info->Refresh();  // The cost is paid, and no other report says so.
    side.info->SelectSkillShow(skill->Key);
  }
  banner_->Announce(*role, *skill);
  // Slot 0 is the one with a figure to run to. A skill without a target slot counts only if it
  // falls on opponents.
  if (targetPos == 0 || (targetPos == kNoSlot && FallsOnOpponents(*skill))) Charge(*role, *skill);
  co_await Delay(kPauseSeconds);
  banner_->Withdraw();
}

// The caster dashes over, strikes and comes back. The battle does not wait for it.
void ScrollMapBattleUI::Charge(const BattleRole& caster, const SkillInstance& skill) {
  Side& side = SideOf(caster.IsPlayer);
  const Side& other = SideOf(!caster.IsPlayer);
  if (!GetBattlePos(caster) || !other.view) return;
  const SceneObject attacker = side.view->Transform(), target = other.view->Transform();
  // The retreat of the previous charge may still be pending and would drag the attacker back in
  // the middle of this dash.
  side.retreat.Kill();
  // With the opponent's home at 900 a player stops at 676; an enemy running at a home of 200 stops
  // at 424.
  Tweens::MoveX(attacker, other.homeX + (caster.IsPlayer ? -kReach : kReach), kChargeSeconds);
  // Starts 0.6 seconds after the dash begins and ends at 0.85. It aims at the stored home and not
  // at the place he set out from, so overlapping charges cannot make him drift.
  side.retreat = Tweens::MoveX(attacker, side.homeX, kChargeSeconds).SetDelay(kPauseSeconds + 0.1);
  side.view->PlayAnimation(Animation::Attack).Forget();
  // The lambda keeps its own copies, since it runs after this call has returned. The effect sits
  // 140 above the target's feet, half a character's height.
  Tweens::After(target, kStrikeImpact, [target, effect = skill.Data().Animation, towardsLeft = !caster.IsPlayer] {
    PlayHitEffect(effect, target, {0, -kCharacterHeight / 2}, towardsLeft);
  });
}

Task<> ScrollMapBattleUI::Show(BattleRolePtr role, Animation animation) {
  // A fighter without a view skips only the animation; the panel and the pause stay the same.
  if (IScrollMapRoleView* view = GetBattlePos(*role)) co_await WhileAlive(view->PlayAnimation(animation));
  RefreshRoleInfo(*role);
  co_await Delay(kPauseSeconds);
}

}  // namespace kalvor
