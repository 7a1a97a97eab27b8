#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/records/rewards.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/bonus/base_bonus.hpp"

// Decides which rewards the player is offered. The three lists are empty, and an error is logged,
// when nothing qualifies.
namespace kalvor::BonusLogic {

// Up to three collections of that level, drawn by weight. In `tags`, "a|b#c|d" asks for a
// collection tagged with a and b, and with c or d.
std::vector<const cfg::BonusCollection*> GetBonus(std::string_view tags, int bonusLevel);
// The collections of the level-up row whose conditions hold. A row gives its talents only once.
std::vector<const cfg::BonusCollection*> GetLevelUpBonus();
// The collections of the ten-day entries whose conditions hold.
std::vector<const cfg::BonusCollection*> GetXunSettleBonus();

// Whether the player has picked that collection in this run.
bool HasGotBonus(const std::string& bonusKey);
void MarkBonusGot(const std::string& bonusKey);

int GetBonusContainerWeight(const cfg::BonusContainer& container);
// Draws up to `count` entries by weight; a container is entered as often as its Cnt says.
std::vector<const cfg::BonusSelectItem*> DrawEntries(const std::vector<const cfg::BonusContainer*>& containers,
                                                     int count);
// One entry of the collection, whatever its conditions; null when it has none.
const cfg::BonusSelectItem* RandomOneBonus(const cfg::BonusCollection& collection);

// Null when no skill or card matches the item. Throws for an unknown type word or bad arguments.
BonusPtr ToBonusIns(const cfg::BonusSelectItem& item, const MapPlayerPtr& player);
// Grants the item without showing a card. When nothing matches it, LastGetBonus is left empty.
Task<> AddBonusItemEffect(const MapPlayerPtr& player, const cfg::BonusSelectItem& item);

}  // namespace kalvor::BonusLogic
