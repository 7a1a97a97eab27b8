/*
 * Trades a food card from the hand for a reward that depends on the dish. The interaction lists
 * only dishes the hero holds, then calls the handler stored beside the chosen one with the card it
 * found. Three handlers discard the card at once through TradeForExp and put its line before their
 * own, while GiveFish waits for a second choice before it spends the card. Leaving keeps the hand
 * as it is.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "rules/map_card_logic.hpp"

namespace kalvor::Locations {
namespace {

// Takes the card, and yields the first line of her thanks.
std::string TradeForExp(const MapPlayerPtr& hero, const MapCardInstancePtr& card, float baseExp) {
  MapCardLogic::DiscardCard(hero, card);
  // Rounded down: a base of 50 at ratio 1.25 gives 62.
  const int exp = FloorToInt(hero->GetExpBenefitRatio() * baseExp);
  ChangeExp(hero, exp);
  return Format("{0}获得了{1}经验\n", hero->PlayerName, exp);
}

Task<> GiveBuns(CommandContext context, MapCardInstancePtr card) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const std::string thanks = TradeForExp(hero, card, 50);
  // Determined after the experience is added, so it reflects whatever that changed.
  const RoleProperty attribute = LeadingAttribute(*hero);
  hero->AdjustAttribute(attribute, 3);
  return ConcludeWith(context, thanks + Format("{0}增加了3点", attribute));
}

Task<> GivePork(CommandContext context, MapCardInstancePtr card) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const std::string thanks = TradeForExp(hero, card, 125);
  std::vector<std::string> names;
  // Walks a copy of the hand, because AddCardToHand would change the list under the loop. It is
  // taken after the pork is discarded; with two other cards held, he gets one temporary copy of
  // each.
  for (const MapCardInstancePtr& held : std::vector(hero->HandCards)) {
    MapCardLogic::AddCardToHand(hero, held->CardId, MapCardInitType::Temporary);
    names.push_back(held->Data().ShowName);
  }
  return ConcludeWith(context, thanks + "获得了" + Join(names, "，"));
}

Task<> GiveDongpoPork(CommandContext context, MapCardInstancePtr card) {
  const std::string thanks = TradeForExp(context.SourcePlayer, card, 250);
  BoostGrowth(*context.SourcePlayer, {RoleProperty::Bili, RoleProperty::Shenfa, RoleProperty::Gengu});
  return ConcludeWith(context, thanks + "臂力成长+2\n身法成长+2\n根骨成长+2");
}

Task<> GiveFish(CommandContext context, MapCardInstancePtr card) {
  const MapPlayerPtr hero = context.SourcePlayer;
  std::vector<const cfg::MapCard*> others;
  for (const MapCardInstancePtr& held : hero->HandCards) {
    // Compares card instances, not ids, so a second fish in the hand can still be offered for
    // copying.
    if (held != card) others.push_back(&held->Data());
  }
  // The fish stays in the hand until a card is chosen: the window can be closed.
  const cfg::MapCard* chosen = co_await GameWindows::ShowMapCard("请挑选一张，将会复制五张加入抽牌堆", others);
  if (!chosen) {
    co_await Say("你取消了选择。");
    AnnounceChange(hero);
    co_return;
  }
  MapCardLogic::DiscardCard(hero, card);
  MapCardLogic::AddCardToDeck(hero, chosen->Key, 5);
  co_await Say(chosen->ShowName + "×5加入抽牌堆");
  co_await Conclude(context);
}

// Ties a card to its option text and handler, so a new dish needs a row in kDishes and a function
// of this signature.
struct Dish {
  const char* cardId;
  const char* option;
  Task<> (*give)(CommandContext, MapCardInstancePtr);
};

constexpr Dish kDishes[] = {
    {"回血卡", "给予小笼包", GiveBuns},
    {"高级回血卡", "给予把子肉", GivePork},
    {"究极回血卡", "给予东坡肉", GiveDongpoPork},
    {"永久回血卡", "给予西湖醋鱼", GiveFish},
};

}  // namespace

Task<> ForgetfulOldLadyInteraction(CommandContext context) {
  // Grows in step with options, so an index means the same dish in both. Holding only the first
  // and third dishes, answer 1 gives the third and answer 2, past the end of this list, leaves.
  std::vector<std::pair<const Dish*, MapCardInstancePtr>> atHand;
  std::vector<std::string> options;
  for (const Dish& dish : kDishes) {
    if (const MapCardInstancePtr card = context.SourcePlayer->GetMapCardInHand(dish.cardId)) {
      atHand.emplace_back(&dish, card);
      options.push_back(dish.option);
    }
  }
  options.push_back("暂时无视(离开)");

  const int choice = co_await AskOrLeave("遇到一位健忘的老妪，她一直在感慨自己的记性不太好...", options);
  if (choice < CountOf(atHand)) {
    // Refers into atHand, which lives in this coroutine and so lasts until the handler is done.
    const auto& [dish, card] = atHand[choice];
    co_await dish->give(context, card);
  } else {
    co_await Say("你选择离开了...");
  }
}

}  // namespace kalvor::Locations
