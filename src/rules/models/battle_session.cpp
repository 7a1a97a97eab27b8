/*
 * Runs a battle by handing two teams to a BattleManager and awaiting its main loop inside a
 * cancellable task group. Run wraps Fight with the game speed and the settlement, and cleans up
 * through Abandon on every way out. The flag started_ decides whether the speed, pause and win
 * controls act.
 */
#include "rules/models/battle_session.hpp"

#include <cmath>

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/text.hpp"
#include "rules/battle_result_logic.hpp"

namespace kalvor {
namespace {

// Compares with a tolerance, since the time scale is a float.
bool IsNormalSpeed() { return std::abs(GameClock::TimeScale() - 1) < 0.1f; }

}  // namespace

// Members are initialised in the order the class declares them, so enemies_ is built from `enemys`
// before enemyRoles_ moves it away. Keep enemies_ declared ahead of enemyRoles_.
BattleSession::BattleSession(const std::vector<MapPlayerPtr>& players, std::vector<MapPlayerPtr> enemys,
                             std::string bonusFunc)
    : players_(MakeBattleTeam(players, true)),
      enemies_(MakeBattleTeam(enemys, false)),
      enemyRoles_(std::move(enemys)),
      bonusFunc_(std::move(bonusFunc)),
      manager_(std::make_shared<BattleManager>()) {}

// Reads the owner from enemies_, because the parameter has been moved from by then.
BattleSession::BattleSession(BattleRolePtr player, BattleRolePtr enemy)
    : players_{std::move(player)},
      enemies_{std::move(enemy)},
      enemyRoles_{enemies_.front()->Owner},
      manager_(std::make_shared<BattleManager>()) {}

// Each new fighter is built from the old one's Owner. Fight hands players_ to the manager, so call
// this before it.
void BattleSession::RenewPlayerFighters() {
  for (BattleRolePtr& fighter : players_) fighter = std::make_shared<BattleRole>(fighter->Owner, true);
}

Task<BattleResultInfo> BattleSession::Run(IBattleUI& ui, int timeScale) {
  // Keeps the session alive while suspended. Declared before the guard, it is destroyed after it,
  // so Abandon still finds a living object.
  const auto self = shared_from_this();
  timeScale_ = timeScale;
  GameClock::SetTimeScale(static_cast<float>(timeScale));
  const ScopeExit end([this] { Abandon(); });
  const BattleResultInfo result = co_await Fight(ui);
  // Settlement runs before the guard fires, so the battle speed still applies to it.
  co_await BattleResultLogic::ProcessBattleResult(enemyRoles_, bonusFunc_, result);
  co_return result;
}

Task<BattleResultInfo> BattleSession::Fight(IBattleUI& ui) {
  const auto self = shared_from_this();
  manager_->InitBattle(players_, enemies_, ui);
  // Set only once the manager is initialised, because the controls reach into it. Fight does not
  // clear it again; Abandon does.
  started_ = true;
  co_return co_await fight_.Run([this] { return manager_->MainLoop(); });
}

// Run's guard calls this too, so it must also work when the fight is already over.
void BattleSession::Abandon() {
  started_ = false;
  GameClock::SetTimeScale(1);
  fight_.Cancel();
}

void BattleSession::ToggleSpeed() {
  if (started_) GameClock::SetTimeScale(IsNormalSpeed() ? static_cast<float>(timeScale_) : 1);
}

void BattleSession::TogglePause() {
  if (started_) manager_->IsPause = !manager_->IsPause;
}

// Only sets the hit points of the losing side to 0 and does not itself end the fight. Other team
// numbers are ignored, and empty entries in the field are skipped.
void BattleSession::Win(int team) {
  if (!started_ || (team != 1 && team != 2)) return;
  for (const auto& fighter : team == 1 ? manager_->EnemysInField : manager_->PlayersInField) {
    if (fighter) fighter->CurHp = 0;
  }
}

bool BattleSession::IsPaused() const { return manager_->IsPause; }

// Before the start the clock does not yet run at battle speed, so the label shows the speed to
// come, such as x2.
std::string BattleSession::SpeedText() const { return Format("x{0}", started_ && IsNormalSpeed() ? 1 : timeScale_); }

std::string BattleSession::PauseText() const { return IsPaused() ? "继续" : "暂停"; }

std::string BattleSession::RoundText() const { return Format("第{0}回合", manager_->CurrentRound()); }

}  // namespace kalvor
