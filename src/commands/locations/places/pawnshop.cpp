/*
 * Asks whether the hero joins the auction and, if he does, shows the pawnshop window with the
 * goods listed for him.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "rules/shop/shop_logic.hpp"

namespace kalvor::Locations {

Task<> PawnshopInteraction(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  if (co_await AskOrLeave(kWhatToDo, {"参与拍卖", "离开"}) != 0) co_return;
  LogChoice(*hero, "拍卖");
  co_await GameWindows::ShowDiandangpu("典当铺", ShopLogic::GetDiandangpuShopItems(hero), hero);
}

}  // namespace kalvor::Locations
