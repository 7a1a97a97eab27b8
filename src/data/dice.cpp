/*
 * Rolls dice under two one-shot adjustments, which the roll that uses them resets to 0.
 */
#include "data/dice.hpp"

#include <algorithm>
#include <utility>

#include "data/game_runtime_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

int RollOne() { return EngineRandom::Range(1, 7); }

}  // namespace

void Dice::AddDicePoint(int point) { additionalDicePoint_ = SaturatingAdd(additionalDicePoint_, point); }

int Dice::Roll(int diceCnt) {
  if (nextDicePoint_ > 0) return std::exchange(nextDicePoint_, 0);
  int sum = 0;
  for (int i = 0; i < diceCnt; ++i) sum += RollOne();
  return sum;
}

std::vector<int> Dice::RollMove() {
  // Taken before the forced point is looked at, so a forced move spends the bonus too.
  const int bonus = std::exchange(additionalDicePoint_, 0);
  if (nextDicePoint_ > 0) return {std::exchange(nextDicePoint_, 0)};
  // A die of 2 with a penalty of -5 gives -3, which becomes 1.
  const int value = std::max(SaturatingAdd(RollOne(), bonus), 1);
  if (GameRuntimeData::Instance().GetRoundCounter("本回合骰子点数x2") > 0) return {value, value};
  return {value};
}

}  // namespace kalvor
