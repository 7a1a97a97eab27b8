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

  friend bool operator==(const RoleValueChange&, const RoleValueChange&) = default;
};

}  // namespace kalvor
