#pragma once

#include "interpreter/condition_manager.hpp"

namespace kalvor {

// Every predicate with which content guards its effects.
void RegisterConditions(ConditionManager& conditions);

}  // namespace kalvor
