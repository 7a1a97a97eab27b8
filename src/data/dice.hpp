#pragma once

#include <vector>

namespace kalvor {

// Six-sided dice. The two adjustments belong to this object alone and are not saved.
class Dice {
 public:
  // Forces the next roll, if the point is above 0.
  void SetNextDicePoint(int point) { nextDicePoint_ = point; }
  // A bonus, or a penalty, for the next RollMove.
  void AddDicePoint(int point);

  // The sum of that many dice, or the forced point.
  int Roll(int diceCnt);
  // One die with the bonus, at least 1; listed twice in a round whose points are doubled.
  std::vector<int> RollMove();

 private:
  int additionalDicePoint_ = 0;
  int nextDicePoint_ = 0;
};

}  // namespace kalvor
