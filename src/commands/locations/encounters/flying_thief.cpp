/*
 * Lets the hero chase a thief for Shenfa and money, or pay a battle card to fight him. The card
 * option is listed only when such a card is in hand, so the handler is chosen by position relative
 * to the end of the list. Chase and a fight that took place both end in Conclude, whatever their
 * result.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "rules/map_card_logic.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kBattleCard[] = "战斗卡";

Task<> Chase(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  if (co_await GameWindows::ShowCheck(hero, RoleProperty::Shenfa, 1, Run().CurrentXun * 6 + 30)) {
    // Shenfa 30 gives a lead of 6 and random bounds of 4 and 7. From 36 up the lead stays at 12,
    // with bounds of 7 and 13.
    const int lead = std::min(hero->GetFinalAttribute(RoleProperty::Shenfa) - 24, 12);
    const int gain = ToolsShared::GetRandomInt(lead / 2 + 1, lead + 1);
    hero->AdjustAttribute(RoleProperty::Shenfa, gain);
    // Ten money per point gained, scaled by the hero's ratio: a gain of 5 at ratio 1.5 pays 75.
    const int money = ToInt(hero->GetMoneyBenefitRatio() * static_cast<float>(gain * 10));
    ChangeMoney(hero, money);
    co_await Say(Format("你成功追上了大盗，身法提升了{0}点！\n捕快们非常感谢你的帮助，获得了{1}金钱。", gain, money));
  } else {
    co_await Say("你没有追上大盗，只能失望地离开……");
  }
  co_await Conclude(context);
}

Task<> Arrest(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const MapCardInstancePtr card = hero->GetMapCardInHand(kBattleCard);
  if (!card) {
    co_await Say("你没有可消耗的战斗卡。");
    AnnounceChange(hero);
    co_return;
  }
  // The card is spent before the fight, so it is gone whether he wins or loses.
  MapCardLogic::DiscardCard(hero, card);
  Game().MapGameUI().RefreshPlayerInfo(hero);
  co_await FightNewcomer(*hero, "飞天大盗");
  co_await Conclude(context);  // Caught or escaped, he is gone.
}

}  // namespace

Task<> EncounterFlyingThief(CommandContext context) {
  std::vector<std::string> options{"尝试追踪(身法拼点)"};
  if (context.SourcePlayer->HasMapCardInHand(kBattleCard)) options.push_back("就地缉拿(消耗一张战斗卡)");
  options.push_back("暂时无视(离开)");

  const int choice = co_await AskOrLeave("你遇到了一位飞天大盗，一群捕快正在勉力追赶他，你想如何应对？", options);
  // Leaving is the last option, at index 1 without a battle card and 2 with one. Testing it first
  // keeps index 1 from being taken for the arrest.
  if (choice == CountOf(options) - 1) {
    co_await Say("你选择离开了...");
  } else if (choice == 0) {
    co_await Chase(context);
  } else {
    co_await Arrest(context);
  }
}

}  // namespace kalvor::Locations
