/*
 * Plays the beast den, where passing runs an event for a beast drawn by one die and stopping
 * offers three choices. Scavenging draws one bonus at the price of dice points, exploring offers
 * bonuses and then runs the passing event, and waiting puts a fight before the reward. In all
 * three the bonus level grows from the hero's level through LuckyLevel.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "rules/bonus/bonus_logic.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kTreasure[] = "#技能|道具";

Task<> Scavenge(MapPlayerPtr hero) {
  LogChoice(*hero, "拾荒");
  Run().Dice.AddDicePoint(-2);
  // A null from either draw ends the scavenging without a message; the dice points are spent by
  // then.
  const cfg::BonusCollection* collection =
      ToolsShared::GetRandomElement(BonusLogic::GetBonus(kTreasure, CeilToInt(LuckyLevel(*hero, hero->Level))));
  const cfg::BonusSelectItem* find = collection ? BonusLogic::RandomOneBonus(*collection) : nullptr;
  if (!find) co_return;
  co_await BonusLogic::AddBonusItemEffect(hero, *find);
  if (!hero->LastGetBonus.empty()) co_await Say("你在兽窟的周围搜寻，获得了" + hero->LastGetBonus);
}

Task<> Explore(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  LogChoice(*hero, "探索");
  co_await OfferBonus(kTreasure, CeilToInt(LuckyLevel(*hero, hero->Level) + 1));
  co_await Say("你从兽窟里面获得了不少东西，但也因此惊动了其中的野兽");
  co_await AnimalHomeLandPass(context);
}

Task<> WaitForBeasts(MapPlayerPtr hero) {
  LogChoice(*hero, "等待");
  if (!co_await FightAlone(hero, Format("兽窟战斗{0}", ToolsShared::GetRandomInt(1, 3)))) {
    LogDeed(*hero, "战斗失败");
    co_return;
  }
  // Doubled before it is rounded up: a lucky level of 3.2 gives 7, not 8.
  const int bonusLevel = CeilToInt(2 * LuckyLevel(*hero, hero->Level));
  LogBonusLevel(bonusLevel);
  co_await OfferBonus(kTreasure, bonusLevel);
  co_await Say("你成功击败了盘踞在兽窟中的野兽!");
}

}  // namespace

Task<> AnimalHomeLandPass(CommandContext context) {
  // Indexed by the roll less one: 1 to 3 bring 野狼, 4 and 5 猛虎, and 6 棕熊, which makes the odds 3 to
  // 2 to 1.
  constexpr const char* kBeastByPoint[] = {"野狼", "野狼", "野狼", "猛虎", "猛虎", "棕熊"};
  return RunEvent(std::move(context), Format("兽窟经过{0}", kBeastByPoint[RollDice(1) - 1]));
}

Task<> AnimalHomelandStay(CommandContext context) {
  enum { kScavenge, kExplore, kWait };
  const int choice = co_await Ask(
      "你来到了兽窟，危险的野兽似乎外出觅食了，也许洞窟内会有些宝藏?",
      {"拾荒(随机获得一个一般的奖励，但下回合骰子点数-2)", "探索(从三个一般的奖励中挑选一个，但地图上会生成一个野兽)",
       "等待(等待野兽归来，击败它们以获得高额奖励)"});
  if (choice == kScavenge) co_await Scavenge(context.SourcePlayer);
  if (choice == kExplore) co_await Explore(context);
  if (choice == kWait) co_await WaitForBeasts(context.SourcePlayer);
}

}  // namespace kalvor::Locations
