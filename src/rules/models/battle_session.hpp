#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_result.hpp"
#include "battle/fwd.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// One battle, from its fighters to its settlement, as a battle window runs it.
class BattleSession : public std::enable_shared_from_this<BattleSession> {
 public:
  static constexpr int kBattleTimeScale = 2;

  // Makes the fighters. `bonusFunc` is the tag expression of the reward, or empty.
  BattleSession(const std::vector<MapPlayerPtr>& players, std::vector<MapPlayerPtr> enemys, std::string bonusFunc);
  // A duel of two fighters that exist already, without a reward.
  BattleSession(BattleRolePtr player, BattleRolePtr enemy);

  const BattleTeam& PlayerFighters() const { return players_; }
  const BattleTeam& EnemyFighters() const { return enemies_; }
  // Who stands where, the round and the pause flag.
  BattleManager& Manager() const { return *manager_; }

  // Before the fight: makes the player's fighters anew, after a change to the hero's board.
  void RenewPlayerFighters();

  // Fights and settles at that game speed. However it ends, the speed is 1 afterwards. `ui` must
  // outlive the task.
  Task<BattleResultInfo> Run(IBattleUI& ui, int timeScale = kBattleTimeScale);
  // The fight alone, for practice: no settlement and no change of speed.
  Task<BattleResultInfo> Fight(IBattleUI& ui);

  // For a window that closes early: cancels the fight, which would go on calling it, and sets the speed to 1.
  void Abandon();

  // These do nothing before the fight has begun, or after Run has ended.
  void ToggleSpeed();
  void TogglePause();
  // Fells the fielded enemies (team 1 wins) or the player's fielded fighters (team 2).
  void Win(int team);

  bool IsPaused() const;
  // The labels of the speed button (the current speed), the pause button and the round counter.
  std::string SpeedText() const;
  std::string PauseText() const;
  std::string RoundText() const;

 private:
  BattleTeam players_;
  BattleTeam enemies_;
  std::vector<MapPlayerPtr> enemyRoles_;
  std::string bonusFunc_;
  std::shared_ptr<BattleManager> manager_;
  int timeScale_ = kBattleTimeScale;
  bool started_ = false;
  TaskGroup fight_;
};

}  // namespace kalvor
