/*
 * Shows a battle as the rules play it: the session is handed this window and calls its steps, and
 * a step finds the fighter's view by side and slot and sets its animation going. OnSpawn makes the
 * slots, SetScene supplies the session, and Field puts a fighter's view into its slot; a step that
 * needs the view of a fighter without one raises. Steps that await their animation hold the battle
 * back, while RoleEnter and RoleDodge finish at once.
 */
#include "ui/battle/battle_window.hpp"

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "config/records/roles.hpp"
#include "data/map_player_factory.hpp"
#include "data/skill_instance.hpp"
#include "data/xinfa_instance.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/models/battle_session.hpp"
#include "ui/battle/battle_report.hpp"
#include "ui/battle/battle_role_view.hpp"
#include "ui/battle/speed_bar.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("TestBattleUINew");

constexpr double kBannerLeadSeconds = 0.5;
constexpr double kBannerTailSeconds = 0.1;
constexpr double kVerdictSeconds = 1.5;

bool IsElite(const BattleRolePtr& fighter) { return fighter->Owner->Data().RoleType == cfg::RoleType::EliteEnemy; }

// Elites are met at dusk, and any other enemy always in the same place.
std::string SceneryFor(const BattleTeam& enemies) {
  // Only the first enemy's key counts here: without elites, a hash of 9 gives bamboo and one of 10
  // mountains. The empty check has to come first, since front() needs an element.
  const bool inBamboo = !enemies.empty() && NameKey(enemies.front()->Owner->Key).Hash() % 3 == 0;
  const char* name = std::ranges::any_of(enemies, IsElite) ? "Dusk" : inBamboo ? "Bamboo" : "Mountains";
  return Format("Assets/Pictures/Backdrops/Battle{0}.png", name);
}

MapPlayerPtr MakeSparringPartner() {
  const MapPlayerPtr partner = MapPlayerFactory::CreateMapPlayer("2", {0, 0}, MapPlayer::Type::Other, 1);
  partner->EquippedSkills.push_back(std::make_shared<SkillInstance>("长拳", 1, partner));
  partner->EquippedXinfa = std::make_shared<XinfaInstance>("基础心法", partner);
  return partner;
}

}  // namespace

void BattleUI::OnSpawn() {
  BattleWindowBase::OnSpawn();
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    playerSlots_[slot] = Part(Format("playerPos{0}", slot)).AddComponent<BattlePos>(slot);
    enemySlots_[slot] = Part(Format("enemyPos{0}", slot)).AddComponent<BattlePos>(slot);
  }

  const auto bind = [this](const char* button, void (BattleSession::*toggle)()) {
    UIExtension::BindButton(Part(button), [this, toggle] {
      // The buttons are live from spawning on, but there is no session until SetScene.
      if (!session_) return;
      std::invoke(toggle, *session_);
      RefreshButtons();
    });
  };
  bind("timeButton", &BattleSession::ToggleSpeed);
  bind("pauseButton", &BattleSession::TogglePause);
}

// The battle lifts a pause that was asked for during its opening.
void BattleUI::Update() {
  // The object's "paused" holds what the buttons last showed, so they are refreshed once per
  // change and not on each frame.
  if (session_ && session_->IsPaused() != Object().Get("paused").toBool()) RefreshButtons();
}

void BattleUI::RefreshButtons() {
  Part("timeButton").SetText(session_->SpeedText());
  Part("pauseButton").SetText(session_->PauseText());
  Object().Set("paused", session_->IsPaused());
}

void BattleUI::RefreshRoundText() const { Part("roundText").SetText(session_->RoundText()); }

void BattleUI::SetScene(std::shared_ptr<BattleSession> session) {
  session_ = std::move(session);
  const int crowd = std::max(CountOf(session_->PlayerFighters()), CountOf(session_->EnemyFighters()));
  Object().Set("scenery", SceneryFor(session_->EnemyFighters())).Set("crowd", crowd);
}

Task<BattleResultInfo> BattleUI::ShowBattle(std::shared_ptr<BattleSession> session) {
  SetScene(std::move(session));
  return WhileAlive(session_->Run(*this, TimeScale()));
}

void BattleUI::StartBattle(MapPlayerPtr player) {
  SetScene(std::make_shared<BattleSession>(std::vector{std::move(player)}, std::vector{MakeSparringPartner()}, ""));
  // ShowBattle hands the time scale to Run. Here Fight is started directly, so the scale is set on
  // the clock first.
  GameClock::SetTimeScale(static_cast<float>(TimeScale()));
  RunAsync([this] { return session_->Fight(*this); });
}

// --- Who stands where

int BattleUI::SlotOf(const BattleRole& role) const {
  const int slot = session_->Manager().SlotOf(role);
  // GetBattlePos uses the result as an index without a check, so kNoSlot must not get through.
  if (slot == kNoSlot) throw std::logic_error(Format("{0} holds no slot of the field.", role.PlayerName()));
  return slot;
}

BattlePos& BattleUI::GetBattlePos(const BattleRole& role) const { return *Side(role.IsPlayer)[SlotOf(role)]; }

BattleRoleView& BattleUI::ViewOf(const BattleRole& role) const {
  BattleRoleView* view = GetBattlePos(role).GetRoleView();
  if (!view) throw std::logic_error(Format("{0} is not shown.", role.PlayerName()));
  return *view;
}

std::vector<BattleRoleView*> BattleUI::Views() const {
  std::vector<BattleRoleView*> views;
  for (const bool isPlayer : {true, false}) {
    for (const BattlePos* slot : Side(isPlayer)) {
      if (BattleRoleView* view = slot->GetRoleView()) views.push_back(view);
    }
  }
  return views;
}

// An empty field counts as entered, so the wait in InitBattleUI cannot hang on it.
bool BattleUI::IsAllRoleEnter() const { return std::ranges::none_of(Views(), &BattleRoleView::InAction); }

void BattleUI::Field(const BattleRolePtr& role) {
  GetBattlePos(*role).SetRoleView(role);
  speedBar_->CreateSpItemUI(*role, SlotOf(*role));
}

SceneObject BattleUI::TargetOf(const BattleRole& caster, const SkillInstance& skill, int targetPos) const {
  const Slots& opposite = Side(!caster.IsPlayer);
  // A named slot is always taken on the side opposite the caster. at() throws for a number beyond
  // the field.
  if (targetPos != kNoSlot) return opposite.at(targetPos)->Object();
  if (!FallsOnOpponents(skill)) return {};

  // A skill for the whole side lands in the midst of those who still stand.
  const BattleField& opponents = session_->Manager().GetEnemyTeam(caster);
  // The mean of the occupied slots: (100, 40) and (300, 60) give (200, 50). With nobody left the
  // first slot stands in, which also avoids dividing by zero.
  QPointF sum;
  int count = 0;
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    if (!opponents[slot]) continue;
    sum += opposite[slot]->Object().Position();
    ++count;
  }
  return Part("aoePos").SetPosition(count > 0 ? sum / count : opposite.front()->Object().Position());
}

// --- The steps of the battle

Task<> BattleUI::WaitNextStep() {
  for (BattleRoleView* view : Views()) view->RefreshBars();
  return UpdateSp();
}

Task<> BattleUI::InitBattleUI() {
  RefreshButtons();
  // Must precede the loop, in which Field adds an item for each fighter.
  speedBar_->Clear();
  const BattleManager& battle = session_->Manager();
  for (const bool isPlayer : {true, false}) {
    for (BattlePos* slot : Side(isPlayer)) slot->ClearRoleView();
    for (const BattleRolePtr& fighter : isPlayer ? battle.PlayersInField : battle.EnemysInField) {
      if (fighter) Field(fighter);
    }
  }
  return WaitUntil([this] { return IsAllRoleEnter(); });
}

Task<> BattleUI::DebugLog(std::string log) {
  // A log line written once the battle is decided is the cue for the verdict. The result is copied
  // before the first wait, so nothing after it needs the manager's pointer.
  const BattleResultInfo* decided = session_ ? session_->Manager().Result() : nullptr;
  const std::optional<BattleResult> verdict = decided ? std::optional(decided->Result) : std::nullopt;
  co_await BattleWindowBase::DebugLog(std::move(log));
  if (verdict) co_await ShowVerdict(*verdict);
}

// The battle does not wait for the fallen, so without this the last fall would never be seen.
Task<> BattleUI::ShowVerdict(BattleResult result) {
  const bool won = result == BattleResult::Player1Wins;
  // The falls are started and not awaited, so they run together and alongside the verdict.
  for (BattleRoleView* view : Views()) {
    if (view->Role()->IsDead())
      view->Die().Forget();
    else
      view->Celebrate();
  }
  const SceneObject verdict = Part("verdict").SetText(won ? "胜" : "败").SetScale(2.2).SetOpacity(0).SetActive(true);
  // Both tweens start at 0.3 seconds and end at 0.55, which leaves the text at rest for 0.95 of
  // the 1.5 seconds. The last fade is not waited for.
  Tweens::Fade(verdict, 1, 0.25).SetDelay(0.3);
  Tweens::Scale(verdict, 1, 0.25).SetDelay(0.3).SetEase(QEasingCurve::InQuad);
  co_await Delay(kVerdictSeconds);
  Tweens::Fade(verdict, 0, 0.3);
}

Task<> BattleUI::UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int targetPos,
                          std::function<void()>) {
  kLogger.Debug("UI接收到 UseSkill {0} {1}", role->IsPlayer, skill->Key);
  // The target is settled before the wait, and an empty one makes the view cast on the spot.
  const SceneObject target = TargetOf(*role, *skill, targetPos);
  banner_->Announce(*role, *skill);
  co_await Delay(kBannerLeadSeconds);
  co_await ViewOf(*role).UseSkill(skill, target, changeValues);
  co_await Delay(kBannerTailSeconds);
  banner_->Withdraw();
  RefreshRoundText();
}

Task<> BattleUI::TaskDamage(BattleRolePtr role, RoleValueChange changeValues) {
  co_await ViewOf(*role).TakeDamage(changeValues);
}

Task<> BattleUI::ChangeHp(BattleRolePtr role, int hp) { co_await ViewOf(*role).ChangeHP(hp); }

Task<> BattleUI::ChangeMp(BattleRolePtr role, int mp) { co_await ViewOf(*role).ChangeMp(mp); }

// The view's method takes no amount, so the reported one goes no further.
Task<> BattleUI::ChangeHuDun(BattleRolePtr role, int) { co_await ViewOf(*role).ChangeHudun(); }

Task<> BattleUI::RoleDie(BattleRolePtr role) {
  // Both lines look the fighter up by slot, so it must still hold one when it dies. The speed bar
  // does not wait for the fall.
  speedBar_->Retire(role->IsPlayer, SlotOf(*role));
  co_await ViewOf(*role).Die();
}

Task<> BattleUI::RoleEnter(BattleRolePtr role) {
  // The run-in is not awaited, unlike in InitBattleUI, so the battle goes on while the newcomer
  // arrives.
  Field(role);
  kLogger.Debug("UI接收到 RoleEnter {0}", role->IsPlayer);
  co_return;
}

Task<> BattleUI::RoleDodge(BattleRolePtr role) {
  kLogger.Debug("UI接收到 RoleDodge {0}", role->IsPlayer);
  ViewOf(*role).ShowDodge();
  co_return;
}

}  // namespace kalvor
