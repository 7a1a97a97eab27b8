#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/battle_loop.hpp"
#include "battle/flow/battle_triggers.hpp"

namespace kalvor {

// A second form of battle, whose rules are registered triggers: an action casts one skill at the first opponent, and
// every step of it passes through them. The game's own battles are fought by BattleManager.
class BattleFlowManager : public BattleLoop {
 public:
  // There is no timeout penalty here, so a battle in which nobody can win is called a draw.
  static constexpr int kMostActions = 1000;

  void InitBattle(BattleTeam playerTeam, BattleTeam enemyTeam, IBattleUI& battleUI);
  Task<BattleResultInfo> MainLoop();
  // Tells the window nothing.
  Task<> ExecuteSkillEffect(BattleRole& source, BattleRole& target, SkillInstancePtr skill);

  // Triggers run in the order of adding. Changing the triggers of a moment while they run is an error.
  void AddTrigger(std::shared_ptr<IBattleTrigger> trigger);
  void RemoveTrigger(const std::shared_ptr<IBattleTrigger>& trigger);
  void AddCalculateTrigger(std::shared_ptr<ICalculateTrigger> trigger);
  void RemoveCalculateTrigger(const std::shared_ptr<ICalculateTrigger>& trigger);
  void ClearTriggers();

 private:
  struct Occasion {
    BattleRole* source = nullptr;
    BattleRole* target = nullptr;
    SkillInstancePtr skill;
  };

  Task<> ExecuteTriggers(BattleTriggerTiming timing, Occasion on);
  Task<float> CalculateWithTriggers(BattleTriggerCalculateTiming timing, Occasion on, float value);
  Task<int> CalculateWhole(BattleTriggerCalculateTiming timing, Occasion on, int value);

  Task<> StartRound(BattleRole& role);
  Task<int> CalculateDamage(Occasion on);
  Task<bool> CalculateHit(Occasion on);
  Task<> Strike(Occasion on, int damage);

  std::map<BattleTriggerTiming, std::vector<std::shared_ptr<IBattleTrigger>>> timingTriggers_;
  std::map<BattleTriggerCalculateTiming, std::vector<std::shared_ptr<ICalculateTrigger>>> calculateTriggers_;
};

}  // namespace kalvor
