#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/records/rewards.hpp"
#include "data/fwd.hpp"
#include "rules/shop/shop_item.hpp"

// Builds the lists that the shop window shows.
namespace kalvor::ShopLogic {

// One visit's offer, drawn by weight and priced for the buyer. Goods whose type, rarity and tag
// no skill of the run has are left out; a key that names no record throws.
ShopItems GetShopItems(const cfg::Shop& shop, const MapPlayerPtr& mapPlayer);
// An entry that has only its Deliver, for the layered battle mode: a skill is drawn whatever its tags and comes without
// affixes. Nothing for a team mate, or when no skill matches.
std::optional<ShopItem> DescribePlainGoods(const cfg::Goods& goods, const MapPlayerPtr& buyer);
// The offers of several shops as one buy list.
ShopItems GetMixedSellItems(const std::vector<std::string>& shopList, const MapPlayerPtr& player);
// The hero's skills, for him to sell.
ShopItems GetSellItems();

// The blacksmith's services, an entry for each skill: new random triggers, or one trigger more.
ShopItems GetChongzhuShopItems(const MapPlayerPtr& mapPlayer);
ShopItems GetReinforceSkillShopItems(const MapPlayerPtr& mapPlayer);
// The pawnshop's prizes, three skills and three cards. Their Buy charges nothing: the gamble does.
ShopItems GetDiandangpuShopItems(const MapPlayerPtr& mapPlayer);

// The experience that "明智消费" gives for buying a skill.
void BuyTriggerCheck(const MapPlayerPtr& mapPlayer, int goodsPrice, std::string_view goodsType);
// True when the role has the money; otherwise tells the player so.
bool CheckMoney(const MapPlayerPtr& mapPlayer, int price);
void CostPrice(const MapPlayerPtr& mapPlayer, int price);

}  // namespace kalvor::ShopLogic
