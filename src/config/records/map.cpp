/*
 * Holds both ends of a map enemy's step range to `kRepeats`.
 */
#include "config/records/map.hpp"

namespace kalvor::cfg {

void MapEnemyMoveLogic::CheckNumbers() const {
  RequireWithin(kRepeats, MoveMin, "moveMin");
  RequireWithin(kRepeats, MoveMax, "moveMax");
}

}  // namespace kalvor::cfg
