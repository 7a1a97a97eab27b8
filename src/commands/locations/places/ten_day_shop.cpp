/*
 * Opens one shop window whose goods are mixed from the skill and attribute shops, either after the
 * ten-day settlement or from a cell that is used up by the visit.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"
#include "rules/shop/shop_logic.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kSkillShop[] = "旬技能商店";
constexpr char kAttributeShop[] = "旬属性商店";

Task<bool> OpenTenDayShop(MapPlayerPtr hero) {
  const auto& shops = ConfigTables::Tables().TbShop;
  if (!shops.GetOrDefault(kSkillShop) || !shops.GetOrDefault(kAttributeShop))
    co_return co_await RefuseAloud("商店配置错误");
  // Holds the hero by value, since the window calls it again for each refresh.
  const auto drawGoods = [hero] { return ShopLogic::GetMixedSellItems({kSkillShop, kAttributeShop}, hero); };
  ShopOffer offer = OfferOf(kSkillShop, drawGoods(), hero);
  offer.refreshBuyItems = drawGoods;
  offer.refreshSellItems = ShopLogic::GetSellItems;
  co_await GameWindows::ShowShop(std::move(offer));
  co_return true;
}

}  // namespace

Task<bool> InitLocationPass(CommandContext context) {
  co_await Game().SettleXun();
  co_return co_await OpenTenDayShop(context.SourcePlayer);
}

Task<bool> OpenXunPassShop(CommandContext context) {
  // Fetched before the shop opens, so a hero who is off the map raises the error first. The cell
  // is reset only after a visit; a missing shop record leaves it as it was.
  LocationInstance& cell = Here(context);
  if (!co_await OpenTenDayShop(context.SourcePlayer)) co_return false;
  cell.ResetLocationType();
  co_return true;
}

}  // namespace kalvor::Locations
