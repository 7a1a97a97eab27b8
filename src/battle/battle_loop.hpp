#pragma once

#include <memory>
#include <optional>

#include "battle/battle_result.hpp"
#include "battle/fwd.hpp"
#include "battle/narrator.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// What every form of battle has: two teams, their field, the gauges that decide who acts, and the bench. It serves one
// battle, and must outlive the task that fights it.
class BattleLoop {
 public:
  enum class BattlePhase { InitBattle, StartBattle, StartAction, InAction, EndAction, FinishBattle };

  static constexpr int FiledMaxCount = kFieldSlots;
  static constexpr float SpAddRate = 0.2f;
  static constexpr float SpAddDuration = 0.01f;  // Seconds between two ticks of the gauges.

  BattleLoop(const BattleLoop&) = delete;
  BattleLoop& operator=(const BattleLoop&) = delete;

  BattlePhase CurrentPhase() const { return phase_; }
  // Actions finished, extra actions included.
  int CurrentRound() const { return round_; }
  // Null until the battle has begun.
  kalvor::BattleLogic* BattleLogic() const { return logic_.get(); }
  // Null until the battle has been decided, which the window hears with its last log line.
  const BattleResultInfo* Result() const { return result_ ? &*result_ : nullptr; }

  const BattleField& GetEnemyTeam(const BattleRole& role) const;
  // The fighter's slot on its own side; IBattleUI::kNoSlot on the bench, or once it has fallen and left.
  int SlotOf(const BattleRole& role) const;

  // Takes the fallen off the field and fills their slots from the bench. False when nobody had fallen.
  bool CheckDeadAndSubstitute();

  // Takes effect between actions.
  bool IsPause = false;
  BattleField PlayersInField;
  BattleField EnemysInField;

 protected:
  BattleLoop();
  ~BattleLoop();

  // The first five of each team start on the field.
  void FieldTeams(BattleTeam playerTeam, BattleTeam enemyTeam, IBattleUI& battleUI);
  // Makes the rules and lets the window set itself up.
  Task<> OpenBattle();
  Task<> WaitWhilePaused();

  // The player's side, then the enemy's, each in slot order.
  std::vector<BattleRole*> FieldedFighters() const;
  // Null while everyone has to wait for the gauges.
  BattleRole* TakeActor();
  Task<> AddSp();

  bool HasBattleFinish() const;
  // Everything but the damage.
  BattleResultInfo MakeResult() const;

  // To the log and the window both.
  Task<> Announce(std::string_view line) const;
  const Narrator& Show() const { return narrator_.value(); }

  BattleTeam players_;
  BattleTeam enemys_;
  BattlePhase phase_ = BattlePhase::InitBattle;
  int round_ = 0;
  std::optional<BattleResultInfo> result_;

 private:
  bool Substitute(BattleField& side, const BattleTeam& team);

  std::optional<Narrator> narrator_;
  std::unique_ptr<kalvor::BattleLogic> logic_;
  bool gaugesStalled_ = false;
};

}  // namespace kalvor
