/*
 * Lets the hero trade his money or his levels for attributes, or take a smaller gift for free.
 * Both trades first check that there is something to give up, dismissing the encounter if not, and
 * then ask for confirmation. Backing out of that question returns before anything is changed or
 * concluded. A completed trade and the free gift end in Conclude.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

Task<> GiveUpMoney(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  if (hero->Money() < 1) {
    co_await Say("你本就一贫如洗，金蝉子摇摇头离开了。");
    co_await Dismiss(context);
    co_return;
  }
  const std::string question = Format("你将失去所有金钱（{0}），但获得10点福缘，是否继续？", hero->Money());
  if (!co_await UITools::ShowConfirmAsync(question, "确定")) co_return;

  // Read again after the wait for the confirmation, so the amount taken and reported is what he
  // holds now.
  const int money = hero->Money();
  ChangeMoney(hero, -money);
  hero->AdjustAttribute(RoleProperty::Fuyuan, 10);
  co_await Say(Format("金蝉子微笑着说：'看破红尘，方得逍遥。'\n你失去了{0}金钱，获得了10点福缘。", money));
  co_await Conclude(context);
}

void BeReborn(MapPlayer& hero) {
  // Kept across the level reset and written back last, capped by the maximum that the new level
  // and Wuxing give. With a new maximum of 120, a health of 300 becomes 120 and one of 80 stays
  // 80.
  const int health = hero.Health;
  hero.Exp = 0;
  hero.SetLevelAttribute(1);
  hero.AdjustAttribute(RoleProperty::Wuxing, 15);
  hero.Health = std::min(health, hero.MaxHealth());
  Run().PendingLevelUps = 0;  // Levels that are gone earn no reward.
  Run().SetKeyValue("转世金蝉", "1");
}

Task<> GiveUpLevels(CommandContext context) {
  // Copied before BeReborn resets the hero, because the closing message still names the old level.
  const int level = context.SourcePlayer->Level;
  if (level < 2) {
    co_await Say("你尚未踏入修行之路，金蝉子摇摇头离开了。");
    co_await Dismiss(context);
    co_return;
  }
  const std::string question =
      Format("你将重置为1级（当前{0}级），但获得15点悟性，是否继续？\n注意：你的天赋将会保留。", level);
  if (!co_await UITools::ShowConfirmAsync(question, "确定")) co_return;

  BeReborn(*context.SourcePlayer);
  co_await Say(Format("金蝉子欣慰地说：'重归赤子，方见本心。'\n你的等级从{0}重置为1级，获得了15点悟性。", level));
  co_await Conclude(context);
}

Task<> GiveUpNothing(CommandContext context) {
  context.SourcePlayer->AdjustAttribute(RoleProperty::Fuyuan, 2);
  context.SourcePlayer->AdjustAttribute(RoleProperty::Wuxing, 2);
  co_await Say("金蝉子笑道：'随缘而行，亦是大道。'\n你获得了2点福缘和2点悟性。");
  co_await Conclude(context);
}

}  // namespace

Task<> ReincarnatedCicadaEvent(CommandContext context) {
  enum { kMoney, kLevels, kNothing };
  const int choice =
      co_await Ask("你遇到一位胡言乱语的金蝉子，他说：'放下执念，方得自在。你愿意舍弃些什么吗？'",
                   {"舍弃金钱(失去所有金钱，福缘+10)", "舍弃经验(等级重置为1，悟性+15)", "无视(福缘、悟性各+2)"});
  if (choice == kMoney) co_await GiveUpMoney(context);
  if (choice == kLevels) co_await GiveUpLevels(context);
  if (choice == kNothing) co_await GiveUpNothing(context);
}

}  // namespace kalvor::Locations
