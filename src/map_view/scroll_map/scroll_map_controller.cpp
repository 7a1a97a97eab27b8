/*
 * Walks the hero along the road by sliding the background and the other roles past him while he
 * stays in place. A step is a stretch of road: currentGridLength_ is its length in world units and
 * currentGridPosition_ the share covered, from 0 to 1. While the hero has control, each frame
 * reads the keys, moves everything and checks for the end of the step, where the next one begins
 * and may bring a new role. Meetings and talks run as tasks through travel_, and activeNPCs_ ties
 * each role to its view.
 */
#include "map_view/scroll_map/scroll_map_controller.hpp"

#include <cmath>
#include <limits>

#include "config/tables.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"
#include "interpreter/condition_manager.hpp"
#include "map_view/chat_info.hpp"
#include "map_view/scroll_map/scroll_background.hpp"
#include "map_view/scroll_map/scroll_map_hud.hpp"
#include "map_view/scroll_map/scroll_world.hpp"
#include "map_view/scroll_map/system_panel.hpp"
#include "run/map_game_manager.hpp"
#include "ui/figures/figure.hpp"

namespace kalvor {
namespace {

using Animation = ScrollMapRoleAnimation;

constexpr float kEnemyBattleX = 6;
constexpr double kFadeSeconds = 0.5;

// The tolerance is relative, about a millionth of the larger value: 0.9999995 counts as 1, while
// near zero almost any difference counts.
bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float FrameTime() { return static_cast<float>(GameClock::DeltaTime()); }

}  // namespace

void ScrollMapController::Awake() { bgCtrl_ = Object().GetComponent<ScrollBackground>(); }

void ScrollMapController::Restart() {
  // Comes first, so that no task under way goes on with the views destroyed below.
  travel_.Cancel();
  for (NPCMovementData& npc : activeNPCs_) npc.ShouldDestroy = true;
  CleanupDestroyedNPCs();
  if (player_) player_->Destroy();
  player_ = nullptr;
  currentGridLength_ = normalGridLength;
  currentGridPosition_ = 0;
  canMoveForward_ = true;
}

// A run that can be saved has nothing under way. Walking on during an event would pile the next one on top of it.
bool ScrollMapController::HasControl() const {
  return player_ && canMove_ && !isMeeting_ && MapGameManager::Instance().CanSave() &&
         !UIManager::Instance().GetWindow<SystemPanel>();
}

void ScrollMapController::Update() {
  if (HasControl()) HandleInput();
  // Asked again because the input just handled may have started a meeting.
  const bool hasControl = HasControl();
  // Fires only on the frame in which control is lost, so that the hero does not keep walking on
  // the spot through an event.
  if (std::exchange(hadControl_, hasControl) && !hasControl) StandReady();
}

void ScrollMapController::StandReady() {
  if (!player_) return;
  player_->GetFigure().FaceLeft(false);
  player_->PlayAnimation(Animation::Idle).Forget();
}

void ScrollMapController::SetMoveDirection(float direction) {
  if (!HasControl()) return;
  // Stopping keeps the side he faced last.
  if (direction != 0) player_->GetFigure().FaceLeft(direction < 0);
  player_->PlayAnimation(direction != 0 ? Animation::Walking : Animation::Idle).Forget();
}

// --- Walking

void ScrollMapController::HandleInput() {
  float direction = Input::IsKeyDown(Qt::Key_Left) ? -1 : 0;
  // With both arrows held the right one decides, even if a blocker turns it into 0.
  if (Input::IsKeyDown(Qt::Key_Right) && CanWalkForward()) direction = CheckForwardMovement();
  HandleKeyboardInput();
  // A last stride could end the step under the meeting that has just begun.
  if (!isMeeting_) UpdateMovement(direction);
}

void ScrollMapController::HandleKeyboardInput() {
  if (Input::WasKeyPressed(Qt::Key_Up)) travel_.Run([this] { return TryInteractWithNPC(); }).Forget();
  if (Input::WasKeyPressed(Qt::Key_Down)) travel_.Run([this] { return TryTalkWithNPC(); }).Forget();
}

// Only a meeting opens the road to a beaten hero again, so he may always walk as far as the next one.
bool ScrollMapController::CanWalkForward() const { return canMoveForward_ || !RoleInRange(); }

float ScrollMapController::CheckForwardMovement() const {
  const MapPlayerPtr role = RoleAhead();
  // Only a role that still has to be fought blocks the road, and only once his view exists. The
  // others can be walked past.
  const IScrollMapRoleView* blocker = role && role->NeedsBattle() ? GetMonsterRoleView(*role) : nullptr;
  return !blocker || DistanceAhead(*blocker) > npcInteractionRange ? 1 : 0;
}

void ScrollMapController::UpdateMovement(float direction) {
  const float old = currentGridPosition_;
  // World distance becomes a share of the step: 0.1 units on a step of 5 add 0.02.
  const float position = std::clamp(old + direction * moveSpeed * FrameTime() / currentGridLength_, 0.0f, 1.0f);
  // Also stops the hero at the start of a step: walking left at 0 changes nothing, so the scenery
  // stays too.
  if (Approximately(position, old)) return;
  currentGridPosition_ = position;
  // Uses the clamped difference and not the full stride: at 0.99 of a step of 5, a stride of 0.1
  // moves the scenery by only 0.05.
  UpdatePositions((position - old) * currentGridLength_);
  CheckGridTransition();
}

void ScrollMapController::UpdatePositions(float distance) {
  bgCtrl_->SetMoveValue(bgCtrl_->MoveValue() + distance);
  UpdateNPCPositions(distance);
}

void ScrollMapController::UpdateNPCPositions(float distance) {
  // The base layer's speed keeps the roles fixed to the ground they stand on.
  const QPointF slide(-bgCtrl_->m_BaseSpeed * distance * ScrollWorld::kUnit, 0);
  for (NPCMovementData& npc : activeNPCs_) {
    // Skipping marked entries also keeps the assignment below from unmarking one that is fading
    // out.
    if (npc.ShouldDestroy || !npc.RoleView) continue;
    const SceneObject& character = npc.RoleView->Transform();
    character.SetPosition(character.Position() + slide);
    npc.ShouldDestroy = ScrollWorld::X(character) < ScrollWorld::LeftEdge() - npcInteractionRange;
  }
  CleanupDestroyedNPCs();
}

void ScrollMapController::CleanupDestroyedNPCs() {
  std::erase_if(activeNPCs_, [](const NPCMovementData& npc) {
    if (npc.ShouldDestroy && npc.RoleView) npc.RoleView->Destroy();
    return npc.ShouldDestroy;
  });
}

void ScrollMapController::CheckGridTransition() {
  // With a role still ahead, the step ends only if the hero is further from the stand point than
  // the interaction range.
  const float standGap = std::abs(ScrollWorld::X(RoleStandPointTrs()) - ScrollWorld::X(player_->Transform()));
  // Without the tolerance a position just short of 1 would be too near it to be walked, and too far to count.
  const bool isAtEnd = Approximately(currentGridPosition_, 1);
  if (isAtEnd && (!RoleAhead() || standGap > npcInteractionRange))
    travel_.Run([this] { return MoveToNextGrid(); }).Forget();
}

Task<> ScrollMapController::MoveToNextGrid() {
  GameEventManager::Instance().Send(GameEventID::OnPlayerMoveToNextGrid, player_->Key());
  // Must follow the event, because it reads the hero's location as it stands by then.
  co_await BeginStep();
}

Task<> ScrollMapController::BeginStep() {
  currentGridPosition_ = 0;
  const MapPlayerPtr role = RoleAhead();
  auto* hud = UIManager::Instance().GetWindow<ScrollMapHud>();
  // An event of the new location may have placed the hero there again, and so have begun this step already.
  const bool isShown = std::ranges::find(activeNPCs_, role, &NPCMovementData::role) != activeNPCs_.end();
  if (role && !isShown && hud) co_await WhileAlive(hud->SpawnNpc(role));
  // Measured after the spawning, as the length depends on where the new view stands.
  currentGridLength_ = GetNPCGridLength(role ? GetMonsterRoleView(*role) : nullptr);
}

float ScrollMapController::GetNPCGridLength(const IScrollMapRoleView* view) const {
  // A role 7.3 ahead gives a step of 8, which ends just past him. One 1.2 behind gives 0, and the
  // normal length steps in, so the length is never a zero divisor here.
  const float length = view ? std::trunc(DistanceAhead(*view)) + 1 : 0;
  return length > 0 ? length : normalGridLength;
}

// --- The roles on the road

MapPlayerPtr ScrollMapController::RoleAhead() {
  return MapGameManager::GetPlayerInLocation(MapGameManager::CurrentPlayer()->CurrentLocationInstance(), false);
}

float ScrollMapController::DistanceAhead(const IScrollMapRoleView& view) const {
  return ScrollWorld::X(view.Transform()) - ScrollWorld::X(player_->Transform());
}

bool ScrollMapController::IsInInteractionRange(const IScrollMapRoleView* view) const {
  return view && player_ && std::abs(DistanceAhead(*view)) <= npcInteractionRange;
}

MapPlayerPtr ScrollMapController::RoleInRange() const {
  const MapPlayerPtr role = RoleAhead();
  // The enemy data is tested here because HandleBattle and TryTalkWithNPC use it unchecked.
  return role && role->MapEnemyData() && IsInInteractionRange(GetMonsterRoleView(*role)) ? role : nullptr;
}

IScrollMapRoleView* ScrollMapController::GetMonsterRoleView(const MapPlayer& role) const {
  for (const NPCMovementData& npc : activeNPCs_) {
    // Compares keys, so another instance of the same role finds the view too. An entry may have
    // lost its role to a newer view.
    if (npc.role && npc.role->Key == role.Key) return npc.RoleView;
  }
  return nullptr;
}

void ScrollMapController::AddMonsterRoleView(MapPlayerPtr role, IScrollMapRoleView& view) {
  for (NPCMovementData& npc : activeNPCs_) {
    // The older view gives up the role, so lookups find the new one, but it stays in the list and
    // slides on until it leaves the screen.
    if (npc.role == role) npc.role = nullptr;
  }
  activeNPCs_.push_back({.role = std::move(role), .RoleView = &view});
}

void ScrollMapController::DestroyMonsterRoleView(const MapPlayerPtr& role) {
  const auto npc = std::ranges::find(activeNPCs_, role, &NPCMovementData::role);
  if (npc == activeNPCs_.end() || !npc->RoleView) return;
  npc->ShouldDestroy = true;
  // The fade ends with the view, should a stride clear it away first.
  Tweens::Fade(npc->RoleView->Transform(), 0, kFadeSeconds).OnComplete([this, view = npc->RoleView] {
    // Looks the entry up again by its view, since the list may have changed during the fade and an
    // iterator would no longer hold.
    std::erase_if(activeNPCs_, [&](const NPCMovementData& other) { return other.RoleView == view; });
    view->Destroy();
  });
}

Task<> ScrollMapController::MoveRoleToStandPoint(IScrollMapRoleView& view, double time) {
  co_await WhileAlive(view.MoveTo(RoleStandPointTrs().Position(), time));
  // Calls the background directly and not through UpdatePositions, so the roles keep their places
  // while it scrolls.
  co_await bgCtrl_->MoveBackground(time, currentGridLength_);
}

// --- Meetings

Task<> ScrollMapController::MoveAll(float direction, float distance) {
  while (distance > 0) {
    // The last step is cut to the remainder, so the total is met: 0.25 at 0.1 a frame goes 0.1,
    // 0.1, 0.05.
    const float step = std::min(distance, moveSpeed * FrameTime());
    // Only the share is clamped. The scenery moves the whole step even when the share is already
    // at 0, and no end of step is checked.
    currentGridPosition_ = std::clamp(currentGridPosition_ + step * direction / currentGridLength_, 0.0f, 1.0f);
    UpdatePositions(step * direction);
    distance -= step;
    co_await kalvor::NextFrame();
  }
}

Task<> ScrollMapController::MoveToBattlePos(const IScrollMapRoleView& enemy) {
  // Moving back slides the scenery right: an enemy at 2 needs 4 units to reach 6, with the base
  // layer at speed 1.
  return MoveAll(-1, std::abs(ScrollWorld::X(enemy.Transform()) - kEnemyBattleX));
}

Task<> ScrollMapController::TryInteractWithNPC() {
  const MapPlayerPtr role = RoleInRange();
  return role ? HandleNPCInteraction(role) : player_->PlayAnimation(Animation::Jump);
}

Task<> ScrollMapController::HandleNPCInteraction(MapPlayerPtr role) {
  isMeeting_ = true;
  // Clears the flag on every way out, an exception included. Left set, it would keep HasControl
  // false for good.
  const ScopeExit endMeeting([this] { isMeeting_ = false; });
  co_await (role->NeedsBattle() ? HandleBattle(role) : HandleDialog(role));
}

Task<> ScrollMapController::HandleBattle(MapPlayerPtr role) {
  // Has to finish before the battle, as ScrollMapBattleUI takes the places of the views at its
  // setup as their homes.
  co_await MoveToBattlePos(*GetMonsterRoleView(*role));
  MapGameManager& game = MapGameManager::Instance();
  const BattleResultInfo battle = co_await game.RunTask(
      [&game, role] { return game.BattleWithMapPlayer(role, role->MapEnemyData()->MapNpcBattleType); });
  // Any result but a win closes the road. CanWalkForward still lets the hero walk until the next
  // role is in range.
  canMoveForward_ = battle.Result == BattleResult::Player1Wins;
}

Task<> ScrollMapController::HandleDialog(MapPlayerPtr role) {
  MapGameManager& game = MapGameManager::Instance();
  co_await game.RunTask([&game, role] { return game.OnMeetNPC(role); });
  canMoveForward_ = true;
}

Task<> ScrollMapController::TryTalkWithNPC() {
  const MapPlayerPtr role = RoleInRange();
  const cfg::RoleDialogs* record =
      role ? ConfigTables::Tables().TBRoleDialogs.GetOrDefault(role->MapEnemyData()->Key) : nullptr;
  // Nobody in range and a role without dialogs both end here silently.
  if (!record) co_return;
  std::vector<std::string> lines;
  for (const cfg::DialogConfig& line : record->Dialogs) {
    // The random choice is made among the lines whose conditions hold now; if none does, nothing
    // is said.
    if (ConditionExtension::IsConditionsTrue(line.Condition)) lines.push_back(line.Dialog);
  }
  if (!lines.empty()) co_await ShowTalk(*GetMonsterRoleView(*role), ToolsShared::GetRandomElement(lines));
}

Task<> ScrollMapController::ShowTalk(IScrollMapRoleView& view, std::string content) {
  // Places the words 308 above the feet, a little over the character's height of 280.
  return ChatInfo::Say(view.Transform(), std::move(content), 1.1 * kCharacterHeight);
}

}  // namespace kalvor
