/*
 * Raises base damage when the skill's counter falls on the trigger's period, and otherwise passes
 * it on unchanged.
 */
#include "battle/flow/battle_triggers.hpp"

#include "battle/terms.hpp"
#include "data/skill_instance.hpp"

namespace kalvor {

Task<CalculateReturn> AddDamageRoundly::Calculate(BattleRole&, BattleRole&, SkillInstancePtr skill,
                                                  float currentValue) {
  if (!IsOnPeriod(skill->SkillCounter, Data.GetParamInt(0))) co_return {currentValue, false};
  // Added, not multiplied: a parameter of 250 adds 2.5.
  co_return {currentValue + Percent(Data.GetParamInt(1)), true};
}

}  // namespace kalvor
