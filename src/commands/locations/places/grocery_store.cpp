/*
 * Lets the hero shop at the grocery or work there for pay. A missing shop record stops the command
 * list; working and leaving let it go on.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"

namespace kalvor::Locations {

Task<bool> GroceryStoreInteraction(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  enum { kBuy, kWork };
  const int choice =
      co_await AskOrLeave(kWhatToDo, {"购买(打开一个杂货铺商店)", "打杂(打工以获得金钱收益，纯凭人品!)", "离开"});
  if (choice == kBuy) {
    LogChoice(*hero, "购买");
    const cfg::Shop* shop = ConfigTables::Tables().TbShop.GetOrDefault("通用杂货铺");
    if (!shop) co_return co_await RefuseAloud("杂货铺配置错误");
    co_await OpenShop(*shop, hero);
  } else if (choice == kWork) {
    LogChoice(*hero, "打杂");
    // The hero's money benefit is already part of the roll, so the purse, the message and the log
    // all show this one sum.
    const int money = RollWage(2, 15, hero->GetMoneyBenefitRatio());
    ChangeMoney(hero, money);
    co_await UITools::ShowMessageAsync(hero->PlayerName + "在杂货铺打工，度过了充实的一天。",
                                       Format("获得{0}金钱", money));
    LogDeed(*hero, Format("打杂获得{0}金钱", money));
  }
  co_return true;
}

}  // namespace kalvor::Locations
