#pragma once

#include <vector>

#include "interpreter/condition_manager.hpp"

namespace kalvor {

// The rows, in order, whose Condition list holds.
template <class Row>
std::vector<const Row*> WhoseConditionsHold(const std::vector<Row>& rows) {
  std::vector<const Row*> eligible;
  for (const Row& row : rows) {
    if (ConditionExtension::IsConditionsTrue(row.Condition)) eligible.push_back(&row);
  }
  return eligible;
}

}  // namespace kalvor
