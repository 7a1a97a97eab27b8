/*
 * Sells shares in the inn and the tavern, which differ here only in the name of the house.
 * OfferShares asks whether to invest and then for how long, takes the price and adds a map buff
 * for the rounds bought. Leaving at either question lets the command list go on, while too little
 * money stops it.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

struct Share {
  int rounds;
  const char* option;

  // Both the option text and the charge come from here, so they agree: 3 rounds cost 150, 9 rounds
  // 450.
  int Price() const { return 50 * rounds; }
};

constexpr Share kShares[] = {
    {3, "入股3回合(金钱：{0})"},
    {5, "入股5回合(金钱：{0})"},
    {7, "入股7回合(金钱：{0})"},
    {9, "入股9回合(金钱：{0})"},
};

// What a share yields is up to the map buff named after the house.
Task<bool> OfferShares(MapPlayerPtr hero, std::string house) {
  const bool invests =
      co_await AskOrLeave("你来到了" + house + "，这里熙熙攘攘，你是想入股呢还是离开呢？", {"入股", "离开"}) == 0;
  LogChoice(*hero, invests ? "入股" : "离开");
  if (!invests) co_return true;

  std::vector<std::string> options;
  for (const Share& share : kShares) options.push_back(Format(share.option, share.Price()));
  options.push_back("离开");
  const int choice = co_await AskOrLeave("你想入股多久呢？", options);
  // Leaving was appended after the four shares, so an answer of 4 is no index into kShares.
  if (choice >= std::ssize(kShares)) co_return true;

  const Share& share = kShares[choice];
  if (hero->Money() < share.Price()) co_return co_await RefuseAloud("金钱不足");
  ChangeMoney(hero, -share.Price());
  hero->AddMapBuff(house + "入股", share.rounds);
  hero->InitTriggers();  // Or the share would run down without effect.
  AnnounceChange(hero);
  co_await Say(Format("你入股了{0}{1}回合，花费了{2}金钱", house, share.rounds, share.Price()));
  co_return true;
}

}  // namespace

Task<bool> InnInteraction(CommandContext context) { return OfferShares(context.SourcePlayer, "客栈"); }

Task<bool> TavernInteraction(CommandContext context) { return OfferShares(context.SourcePlayer, "酒楼"); }

}  // namespace kalvor::Locations
