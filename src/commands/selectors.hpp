// Small choices and filters that the general commands hold for the locations.
#pragma once

#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/shop/shop_item.hpp"

namespace kalvor {

namespace cfg {
struct XunSettleEvent;
}

// The game counter of the hero's curses, which the demon king takes as payment.
inline constexpr char kCurseCounter[] = "诅咒";
// They weigh on him from his very next battle.
void CurseHero(int stacks);

// Lets the player pick `count` one-star skills, each out of three. Nothing is asked when the run offers none.
Task<> SelectSkillReward(MapPlayerPtr player, int count);

// Multiplies every price, dropping the fraction.
void ScalePrices(const ShopItems& goods, double factor);

// The ten-day event has happened in this run already, or its conditions do not hold.
bool IsXunEventExcluded(const cfg::XunSettleEvent& event);

}  // namespace kalvor
