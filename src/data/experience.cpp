/*
 * Prices levels with one quadratic formula. The cost for a role adds its level cap and its
 * triggers, while the two conversions use the plain costs.
 */
#include "data/experience.hpp"

#include <algorithm>
#include <limits>

#include "data/map_player.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor::Helpers {
namespace {

constexpr int kBaseLevelCap = 10;
constexpr int kHighestLevelCap = 16;

// Level 1 costs 2 * 2 * 10 + 60 = 100, level 2 costs 150.
int PlainCost(int level) { return ToInt((level + 1.0) * (level + 1.0) * 10 + 60); }

// The totals count the cost of level 1 twice: 100, 100, 150, 220...
int CostOfStep(int step) { return PlainCost(std::max(step, 1)); }

}  // namespace

int GetExperienceToNextLevel(int level, const MapPlayer& role) {
  const int cap = SaturatingAdd(kBaseLevelCap, role.GetTriggerSumInt("等级上限"));
  if (level >= std::min(cap, kHighestLevelCap)) return std::numeric_limits<int>::max();
  const auto less = static_cast<float>(role.GetTriggerSumInt("升级所需经验降低"));
  const auto more = static_cast<float>(role.GetTriggerSumInt("升级所需经验提高"));
  // Never below half price: 80 less and 10 more gives 0.3, raised to 0.5.
  const float factor = std::max(1 - less / 100 + more / 100, 0.5f);
  return ToInt(factor * static_cast<float>(PlainCost(level)));
}

// Counts the steps paid in full: 230 pays 100 and 100, and the 30 left is short of 150, so it
// yields 2.
int CalculateCurrentLevel(int totalExp) {
  int steps = 0;
  while (totalExp >= CostOfStep(steps)) totalExp -= CostOfStep(steps++);
  return steps;
}

int CalculateTotalExp(int level) {
  int sum = 0;
  for (int step = 0; step + 1 < level; ++step) sum = SaturatingAdd(sum, CostOfStep(step));
  return sum;
}

}  // namespace kalvor::Helpers
