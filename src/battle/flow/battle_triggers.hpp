// The triggers that a BattleFlowManager runs.
#pragma once

#include "battle/fwd.hpp"
#include "config/enums.hpp"
#include "config/trigger.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Acts at a moment. The fighters and the skill are null where the moment has none.
class IBattleTrigger {
 public:
  virtual ~IBattleTrigger() = default;

  virtual BattleTriggerTiming Timing() const = 0;
  virtual Task<> Execute(BattleRole* source, BattleRole* target, SkillInstancePtr skill) = 0;
};

struct CalculateReturn {
  float Value = 0;
  bool SkipNext = false;  // Ends the chain.
};

// One link of the chain that a number passes through.
class ICalculateTrigger {
 public:
  virtual ~ICalculateTrigger() = default;

  virtual BattleTriggerCalculateTiming Timing() const = 0;
  virtual Task<CalculateReturn> Calculate(BattleRole& source, BattleRole& target, SkillInstancePtr skill,
                                          float currentValue) = 0;
};

// Leaves the cost as it is.
class CalculateCostMp final : public ICalculateTrigger {
 public:
  BattleTriggerCalculateTiming Timing() const override { return BattleTriggerCalculateTiming::OnMpCost; }
  Task<CalculateReturn> Calculate(BattleRole&, BattleRole&, SkillInstancePtr, float currentValue) override {
    return Task<CalculateReturn>({currentValue, false});
  }
};

// Adds base damage on every so-manyth cast, and then has the last word.
class AddDamageRoundly final : public ICalculateTrigger {
 public:
  explicit AddDamageRoundly(Trigger data) : Data(std::move(data)) {}

  BattleTriggerCalculateTiming Timing() const override { return BattleTriggerCalculateTiming::OnBaseDamage; }
  Task<CalculateReturn> Calculate(BattleRole& source, BattleRole& target, SkillInstancePtr skill,
                                  float currentValue) override;

  Trigger Data;  // The period, and the bonus in hundredths.
};

}  // namespace kalvor
