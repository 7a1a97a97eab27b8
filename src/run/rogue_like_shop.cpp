/*
 * Builds and opens the shop that the ladder visits between layers. Goods are drawn by weight for
 * buying, and the player's skills are listed for selling. The items carry their own Buy or Sell
 * action, which changes Money at the moment of the deal, while the window reads the balance
 * through getMoney and so sees each change.
 */
#include <algorithm>
#include <cmath>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "rules/game_windows.hpp"
#include "rules/shop/shop_logic.hpp"
#include "run/rogue_like_manager.hpp"

namespace kalvor {
namespace {

// The price triples with each star, so with equal Rare a merge keeps the value: at Rare 2, three
// skills of star 1 bring 4 each and one of star 2 brings 12.
int SellPrice(const SkillInstance& skill) {
  return ToInt(std::pow(3.0f, static_cast<float>(skill.Star - 1)) * static_cast<float>(skill.Data().Rare) * 2);
}

}  // namespace

Task<> RogueLikeManager::GotoShop() {
  // Only the sign changes from visit to visit; the goods are always those of one shop.
  const std::vector<cfg::Shop>& shops = ConfigTables::Tables().TbShop.DataList();
  // Layer 4 is visit 1 and takes the first shop's name; once the names run out, the last one
  // stays. BattleWin calls this on multiples of kLayersPerShop, so the visit is at least 1.
  const int visit = std::min(CurrentLayer / kLayersPerShop, CountOf(shops));
  co_await GameWindows::ShowShop({.name = shops.at(static_cast<std::size_t>(visit - 1)).Key,
                                  .buyItems = GetShopItems(),
                                  .sellItems = GetSellItems(),
                                  .getMoney = [this] { return Money; },
                                  .customer = Player});
  AudioManager::Instance().PlayBGM("Assets/BuildSource/Music/Menu Song.mp3", 0, true);
}

ShopItems RogueLikeManager::GetShopItems() {
  const cfg::Shop& shop = ConfigTables::Tables().TbShop.Get("初级商店");
  std::vector<std::pair<const cfg::Goods*, int>> slots;
  for (const cfg::Goods& goods : shop.GoodsList) {
    // A good with Cnt 3 enters three times, each time at its full weight.
    for (int i = 0; i < goods.Cnt; ++i) slots.emplace_back(&goods, ParseInt(goods.Weight));
  }
  ShopItems items;
  for (const cfg::Goods* goods : ToolsShared::GetRandomElementListInWeightDict(slots, shop.GoodsLength)) {
    // Goods that yield no description are dropped after the draw, so fewer than GoodsLength may be
    // on sale.
    if (auto described = ShopLogic::DescribePlainGoods(*goods, Player))
      items.push_back(PutOnSale(std::move(*described), goods->Price));
  }
  return items;
}

ShopItemPtr RogueLikeManager::PutOnSale(ShopItem described, int price) {
  described.Price = price;
  described.Count = 1;
  described.Buy = [this, price, deliver = described.Deliver] {
    // Checked at each purchase, since earlier ones may have used up the money; a price equal to
    // the balance still passes.
    if (Money < price) {
      UITools::ShowMessage("金钱不足");
      return false;
    }
    // Delivery precedes payment, so an exception in it costs the player nothing.
    deliver();
    Money -= price;
    return true;
  };
  return std::make_shared<ShopItem>(std::move(described));
}

ShopItems RogueLikeManager::GetSellItems() {
  ShopItems items;
  for (const SkillInstancePtr& skill : Player->GetAllSkills()) {
    ShopItem item{.Name = skill->Data().Name, .Info = skill->GetSkillDesc(), .Price = SellPrice(*skill), .Count = 1};
    // The action shares ownership of the skill, so its name can still be logged after removal. A
    // skill already gone fails to be removed and earns nothing.
    item.Sell = [this, skill, price = item.Price] {
      if (!Player->RemoveSkill(skill)) return false;
      Money = SaturatingAdd(Money, price);
      LogUtils::Log("出售技能:{0}", skill->Data().Name);
      return true;
    };
    items.push_back(std::make_shared<ShopItem>(std::move(item)));
  }
  return items;
}

}  // namespace kalvor
