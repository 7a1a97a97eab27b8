/*
 * Offers the smith's two services, each shown as a shop whose goods are pieces of work. The hero's
 * choice picks a name and a listing function, and OfferService turns the two into an offer that
 * can only be bought from.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "rules/shop/shop_logic.hpp"

namespace kalvor::Locations {
namespace {

Task<> OfferService(const MapPlayerPtr& hero, const std::string& name, ShopItems (*listWork)(const MapPlayerPtr&)) {
  LogChoice(*hero, name);
  ShopOffer offer = OfferOf(name, listWork(hero), hero);
  // The smith buys nothing: he works on the hero's own skills, at his own price.
  offer.sellItems.clear();
  // With the selling side emptied above, there is nothing to switch to.
  offer.canSwitch = false;
  offer.buyText = name;
  return GameWindows::ShowShop(std::move(offer));
}

}  // namespace

Task<> BlacksmithStoreInteraction(CommandContext context) {
  enum { kReforge, kReinforce };
  const int choice = co_await AskOrLeave(kWhatToDo, {"重铸(重新生成技能词条)", "强化", "离开"});
  if (choice == kReforge) co_await OfferService(context.SourcePlayer, "重铸", ShopLogic::GetChongzhuShopItems);
  if (choice == kReinforce) co_await OfferService(context.SourcePlayer, "强化", ShopLogic::GetReinforceSkillShopItems);
}

}  // namespace kalvor::Locations
