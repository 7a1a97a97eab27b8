/*
 * Runs the wayside shops that differ only in their terms: price factor, refreshing, and payment in
 * curses. Visit finds the shop's record, draws goods under those terms and opens the window; a
 * refresh draws through the same function, so new goods follow the same terms. OpenRandomShop
 * picks any record and opens it on ordinary terms.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "commands/selectors.hpp"
#include "config/tables.hpp"
#include "rules/shop/shop_logic.hpp"

namespace kalvor::Locations {
namespace {

struct ShopTerms {
  const char* shop;
  double priceFactor = 1;
  bool canRefresh = false;
  bool paidInCurses = false;
};

constexpr ShopTerms kOldFriend{.shop = "老友商店", .priceFactor = 0.5};
constexpr ShopTerms kAngel{.shop = "天使商店", .priceFactor = 1.5, .canRefresh = true};
constexpr ShopTerms kDemonKing{.shop = "魔王商店", .canRefresh = true, .paidInCurses = true};

// Buying adds the price to the curses instead of taking money. The handler refers to the very item
// that holds it, so a copied item would still charge for and deliver the first one.
void SellForCurses(ShopItem& item) {
  item.Buy = [&item] {
    CurseHero(item.Price);
    item.Deliver();
    UITools::ShowMessage("愿诅咒之力与你同在");
    return true;
  };
}

ShopItems DrawGoods(const cfg::Shop& shop, const ShopTerms& terms, const MapPlayerPtr& hero) {
  ShopItems goods = ShopLogic::GetShopItems(shop, hero);
  ScalePrices(goods, terms.priceFactor);
  if (terms.paidInCurses) {
    for (const ShopItemPtr& item : goods) SellForCurses(*item);
  }
  return goods;
}

Task<bool> Visit(MapPlayerPtr hero, ShopTerms terms) {
  const cfg::Shop* shop = ConfigTables::Tables().TbShop.GetOrDefault(terms.shop);
  if (!shop) co_return co_await RefuseAloud("商店配置错误");
  // Captures by value because the window may call it later for a refresh.
  const auto drawGoods = [shop, terms, hero] { return DrawGoods(*shop, terms, hero); };
  ShopOffer offer = OfferOf(shop->Key, drawGoods(), hero);
  if (terms.canRefresh) offer.refreshBuyItems = drawGoods;
  if (terms.paidInCurses) {
    // The amount shown as money is the curse counter, which grows with each purchase.
    offer.getMoney = [] { return Run().GetCounter(kCurseCounter); };
    offer.canSwitch = false;
  }
  co_await GameWindows::ShowShop(std::move(offer));
  co_return true;
}

}  // namespace

Task<bool> OldFriendShopPass(CommandContext context) { return Visit(context.SourcePlayer, kOldFriend); }

Task<bool> AngelShopPass(CommandContext context) { return Visit(context.SourcePlayer, kAngel); }

Task<bool> DemonKingShopPass(CommandContext context) { return Visit(context.SourcePlayer, kDemonKing); }

Task<> OpenRandomShop(CommandContext context) {
  const std::vector<cfg::Shop>& shops = ConfigTables::Tables().TbShop.DataList();
  // An empty table would make the range below run from 0 to -1.
  if (shops.empty()) co_return;
  co_await OpenShop(shops[ToolsShared::GetRandomInt(0, CountOf(shops) - 1)], context.SourcePlayer);
}

}  // namespace kalvor::Locations
