#pragma once

#include <string>
#include <vector>

#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// An attribute check by dice. On the press: Roll, show Points, write RolledValueText, await
// Announce, close.
class PropertyCheck {
 public:
  // `propertyNum` is added to the attribute for this check only.
  PropertyCheck(MapPlayerPtr player, RoleProperty property, int propertyNum, int diceCnt, int targetValue);

  std::string PropertyText() const;
  std::string CurrentValueText() const;
  std::string TargetValueText() const;
  int DiceCount() const { return diceCnt_; }

  // Throws fresh dice, so a point forced on the run's dice does not count. False, and nothing
  // happens, the second time.
  bool Roll();
  const std::vector<int>& Points() const { return points_; }
  std::string RolledValueText() const;
  bool Succeeded() const { return succeeded_; }
  Task<> Announce() const;

 private:
  int Value() const;
  int Sum() const;

  MapPlayerPtr player_;
  RoleProperty property_;
  int propertyNum_;
  int diceCnt_;
  int targetValue_;
  std::vector<int> points_;
  bool rolled_ = false;
  bool succeeded_ = false;
};

}  // namespace kalvor
