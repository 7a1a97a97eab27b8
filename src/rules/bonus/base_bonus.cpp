/*
 * Finishes each bonus: its own grant runs to the end, then the change to its role is announced.
 */
#include "rules/bonus/base_bonus.hpp"

#include "rules/map_player_logic.hpp"

namespace kalvor {

Task<> BaseBonus::Execute() {
  const BonusPtr self = shared_from_this();
  co_await Grant();
  MapPlayerLogic::AnnounceChange(mapPlayer);
}

}  // namespace kalvor
