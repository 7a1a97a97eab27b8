/*
 * Runs the gambling house, where a visit goes either to betting or to guard work. Gamble allows up
 * to five bets on the sum of three dice and ends early when the hero stops, runs low or picks a
 * stake beyond his purse. MaintainOrder works three shifts, adds up how each went and turns the
 * sum into the level of the reward.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

constexpr int kMostBets = 5;
constexpr int kStakes[] = {20, 50, 100};
constexpr int kSmallestBig = 11;  // Of three dice, which makes the odds even.
constexpr int kShifts = 3;

// Exactly 20 counts as broke, so whoever may bet has more than the lowest stake and keeps
// something after losing it.
bool IsBroke(const MapPlayer& hero) { return hero.Money() <= kStakes[0]; }

Task<> Bet(MapPlayerPtr hero, int stake) {
  ChangeMoney(hero, -stake);
  // Neither guess is a way out.
  const bool guessesBig = co_await Ask("请猜点数大小", {"猜大", "猜小"}) == 0;
  const bool isBig = RollDice(3) >= kSmallestBig;
  if (guessesBig == isBig) {
    // The stake was taken before the guess, so twice the stake is a gain of one: at 50 the hero
    // goes down by 50, then up by 100.
    const int winMoney = 2 * stake;
    ChangeMoney(hero, winMoney);
    co_await Say(Format("恭喜你，猜对了，获得了{0}金钱", winMoney));
    LogDeed(*hero, Format("赌博成功，获得{0}金钱", winMoney));
  } else {
    co_await Say("很遗憾，猜错了");
    LogDeed(*hero, "赌博失败");
  }
}

Task<> Gamble(MapPlayerPtr hero) {
  std::vector<std::string> stakes;
  for (const int stake : kStakes) stakes.push_back(ToText(stake));

  for (int bet = 0; bet < kMostBets; ++bet) {
    if (IsBroke(*hero)) {
      co_await Say("你的钱不够了，被赶出了赌场");
      co_return;
    }
    // The first bet was agreed to on entering, so the question starts with the second.
    if (bet > 0 && !co_await UITools::ShowConfirmAsync("继续赌博？")) co_return;
    LogChoice(*hero, "赌博");
    // The answer is the place of the option, and the options were built in the order of kStakes,
    // so it can serve as the index.
    const int stake = kStakes[co_await Ask("请选择赌博档位", stakes)];
    if (hero->Money() < stake) {
      LogDeed(*hero, "赌博失败，金钱不足");
      co_return;
    }
    co_await Bet(hero, stake);
  }
}

// Yields what the shift adds to the hero's standing with the owner.
Task<int> WorkShift(MapPlayerPtr hero, int shift) {
  // One die settles the shift: 1 and 2 win praise, 5 and 6 pass quietly, and 3 and 4 fall through
  // to the fight.
  const int point = RollDice(1);
  if (point <= 2) {
    LogDeed(*hero, Format("第{0}次骰点大成功", shift));
    co_await Say("大成功！获得了老板赏识");
    co_return 4;
  }
  if (point >= 5) {
    co_await Say("今日厂子内平安无事");
    LogDeed(*hero, Format("第{0}次骰点无事发生", shift));
    co_return 2;
  }
  co_await Say("不好！有人来砸场！");
  const bool won = co_await FightAlone(hero, "通用门派战斗");
  co_await Say(won ? "打赢了砸场的人，老板很开心" : "被砸场的人打败了，老板很生气");
  co_return won ? 4 : -4;
}

Task<> MaintainOrder(MapPlayerPtr hero) {
  LogChoice(*hero, "维安");
  int totalPerformance = 0;
  // Three shifts add up to between -12 and 12, so bad work can pull the reward below the hero's
  // own level.
  for (int shift = 1; shift <= kShifts; ++shift) totalPerformance += co_await WorkShift(hero, shift);
  co_await Say("打工结束了！");
  // The performance goes in before luck is applied: at level 5, three quiet shifts of 2 count as
  // level 11.
  const int bonusLevel = FloorToInt(LuckyLevel(*hero, hero->Level + totalPerformance));
  LogBonusLevel(bonusLevel);
  co_await OfferBonus("#技能|道具", bonusLevel);
}

}  // namespace

Task<> GamblingHouseInteraction(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  enum { kGamble, kGuard };
  const int choice = co_await AskOrLeave(
      Format("{0}来到了赌场，赌具碰撞和人群吆喝的嘈杂声响回荡再耳边，让人不由得热血贲张，恨不得立刻就加入他们。\n"
             "{0}要做什么呢？",
             hero->PlayerName),
      {"赌博(碰运气来赚取金钱)", "维安(在赌坊打工维持治安，不知道会发生些什么)", "离开"});
  if (choice == kGamble) co_await Gamble(hero);
  if (choice == kGuard) co_await MaintainOrder(hero);
}

}  // namespace kalvor::Locations
