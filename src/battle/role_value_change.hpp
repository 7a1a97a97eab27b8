#pragma once

#include "battle/fwd.hpp"

namespace kalvor {

// A fighter's health, inner force and shield, or their change over a step: a loss is negative.
struct RoleValueChange {
  int Hp = 0;
  int Mp = 0;
  int Hudun = 0;

  static RoleValueChange Of(const BattleRole& role);
  // How the fighter has changed since this snapshot.
  RoleValueChange GetDiffValues(const BattleRole& current) const;
  // The health lost over the step, as the narration tells it: never below 0, though a last-chance talent
  // may have healed more than the blow took.
  int LostHp() const;

  friend bool operator==(const RoleValueChange&, const RoleValueChange&) = default;
};

}  // namespace kalvor
