/*
 * Joins the run to the scrolling map. The run's calls arrive as tasks that create role views,
 * start steps and refresh the hero's panels, while a per-frame update passes the arrow keys to the
 * map controller and chooses the prompts. InitGameBoard has to come first, because it finds the
 * controller through which role views are placed and steps begun; InitPlayer follows and binds the
 * hero's panel. Clicks on start and pause only set flags, which WaitingForPlayerOperation turns
 * into an answer for the run.
 */
#include "map_view/scroll_map/scroll_map_hud.hpp"

#include "config/records/roles.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene_singletons.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "map_view/scroll_map/scroll_card_hand.hpp"
#include "map_view/scroll_map/scroll_map_controller.hpp"
#include "map_view/scroll_map/system_panel.hpp"
#include "run/map_game_manager.hpp"
#include "ui/role/role_info_widget.hpp"

namespace kalvor {
namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

void ScrollMapHud::OnSpawn() {
  roleInfo_ = RegisterWidget<RoleInfoWidget>(Part("roleInfo"));
  hand_ = RegisterWidget<ScrollCardHand>(Part("cardRoot"));
  RegisterWidget<HintPanel>(Part("hint"));
  UIExtension::BindButton(Part("start"), [this] { OnStartButtonClick(); });
  UIExtension::BindButton(Part("pause"), [this] { OnPauseButtonClick(); });
  UIExtension::BindButton(Part("setting"), [] { UIManager::Instance().ShowWindow<SystemPanel>(); });
}

void ScrollMapHud::Update() {
  if (!controller_) return;
  // Right wins when both keys are down. Zero is passed on as well, since that is what brings the
  // hero to a stand once the keys are up.
  const float direction = Input::IsKeyDown(Qt::Key_Right) ? 1 : Input::IsKeyDown(Qt::Key_Left) ? -1 : 0;
  if (direction != 0) LogUtils::Log("{0}", direction > 0 ? "向右行动" : "向左行动");
  controller_->SetMoveDirection(direction);
  UpdatePrompts();

  // No round begins on this map to redraw what an event has changed, and most commands change the hero without a
  // word to the view.
  const MapPlayerPtr hero = MapGameManager::CurrentPlayer();
  const bool hasControl = controller_->HasControl();
  // The exchange stands first so that the flag is updated in every frame, also when control is
  // lost. Only the change from false to true redraws both the panel and the hand.
  if (!std::exchange(hadControl_, hasControl) && hasControl) RefreshPlayerInfo(hero);
  if (hero && RoleGlance::Of(*hero) != shownHero_) RefreshRoleInfo(*hero);
}

void ScrollMapHud::RefreshRoleInfo(const MapPlayer& hero) {
  // Stored with every redraw, so that the comparison in Update stays quiet until the hero's glance
  // differs again.
  shownHero_ = RoleGlance::Of(hero);
  roleInfo_->Refresh();
}

// Shows at most one of the two prompts. With no role in range, or without control, role is null
// and both go dark.
void ScrollMapHud::UpdatePrompts() const {
  const MapPlayerPtr role = controller_->HasControl() ? controller_->RoleInRange() : nullptr;
  const bool isEnemy = role && role->NeedsBattle();
  Part("battlePrompt").SetActive(isEnemy);
  Part("interactPrompt").SetActive(role && !isEnemy);
}

Task<> ScrollMapHud::InitGameBoard(MapInstance&) {
  controller_ = FindComponent<ScrollMapController>();
  if (!controller_) throw std::logic_error("The scrolling map is not loaded.");
  controller_->Restart();
  // The run before may have ended in a battle.
  Tweens::Kill(Object());
  // Set after the kill, or a fade still under way would go on changing the opacity.
  Object().SetOpacity(1).SetEnabled(true);
  co_return;
}

IScrollMapRoleView& ScrollMapHud::CreateRoleView(std::string_view avatar) const {
  return IScrollMapRoleView::AddTo(CreateMapCharacter(avatar, controller_->Part("Roles")));
}

Task<> ScrollMapHud::InitPlayer(std::vector<MapPlayerPtr> players) {
  // The reference stays good across the awaits below because the task owns its copy of the list.
  // An empty list throws here.
  const MapPlayerPtr& hero = players.at(0);
  roleInfo_->BindPlayer(hero);
  hand_->RefreshCardInfo(*hero);
  IScrollMapRoleView& view = CreateRoleView(kScrollMapHeroAvatar);
  co_await view.Init(hero, controller_->PlayerStandPointTrs().Position());
  // The controller must know the hero's view before the step begins, as a role brought in by
  // BeginStep leads to SpawnNpc, which plays an animation on it.
  controller_->SetPlayerRoleView(&view);
  co_await controller_->BeginStep();  // A run may have been saved in front of a role.
}

Task<> ScrollMapHud::SpawnNpc(MapPlayerPtr player) {
  IScrollMapRoleView& view = CreateRoleView(player->Data().Avatar);
  co_await view.Init(player, controller_->SpawnRolePointTrs().Position());
  controller_->AddMonsterRoleView(player, view);
  // A time of 0 puts the role at its stand point without a walk from the spawn point.
  co_await controller_->MoveRoleToStandPoint(view, 0);
  co_await controller_->Player()->PlayAnimation(ScrollMapRoleAnimation::Idle);
  co_await view.PlayAnimation(ScrollMapRoleAnimation::Idle);
}

Task<> ScrollMapHud::MovePlayer(MapPlayerPtr player, int) {
  const MapPlayerPtr role = MapGameManager::GetPlayerInLocation(player->CurrentLocationInstance(), false);
  co_await controller_->Player()->PlayAnimation(ScrollMapRoleAnimation::Walking);
  co_await DebugLog(role ? "有其他玩家" : "没有其他玩家");
  // For the hero the controller brings in whoever is there; for another role this does it
  // directly.
  if (player == MapGameManager::CurrentPlayer())
    co_await controller_->BeginStep();
  else if (role)
    co_await SpawnNpc(role);
}

Task<> ScrollMapHud::DestroyMonster(MapPlayerPtr player) {
  if (controller_) controller_->DestroyMonsterRoleView(player);
  return {};
}

Task<PlayerOperation> ScrollMapHud::WaitingForPlayerOperation() {
  Part("start").SetActive(true);
  Part("setting").SetActive(true);
  co_await WaitUntil([this] { return startRun_ || pause_; });
  // Start beats pause when both are set. Reading the start flag also clears it, so one click gives
  // one RollDice.
  co_return std::exchange(startRun_, false) ? PlayerOperation::RollDice : PlayerOperation::Exit;
}

void ScrollMapHud::DisablePlayerOperation() {
  Part("start").SetActive(false);
  Part("pause").SetActive(false);
}

void ScrollMapHud::RefreshPlayerInfo(MapPlayerPtr player) {
  if (!player || player != MapGameManager::CurrentPlayer()) return;
  RefreshRoleInfo(*player);
  hand_->RefreshCardInfo(*player);
}

// All that the view hears of a step's healing.
Task<> ScrollMapHud::PopPassInfo(std::string info) {
  roleInfo_->Refresh();
  return DebugLog(std::move(info));
}

Task<> ScrollMapHud::DebugLog(std::string log) {
  LogUtils::Log("{0}", log);
  return {};
}

Task<> ScrollMapHud::FadeTo(double opacity) {
  // The HUD is disabled as soon as a fade to 0 starts, and enabled as soon as a fade to 1 does,
  // not at the end of the half second.
  Tweens::Fade(Object().SetEnabled(opacity > 0), opacity, kFadeSeconds);
  return Delay(kFadeSeconds);
}

}  // namespace kalvor
