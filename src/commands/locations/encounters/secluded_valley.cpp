/*
 * Resolves a stay in a valley by a luck roll, a die that trades health for experience, or a full
 * heal. A failed luck roll falls back on Linger, the same step that waiting uses. The three
 * answers then share the one Conclude at the end, even when the hero has been moved to the start.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

// `opening` may show the die as "{0}".
Task<> Linger(const MapPlayerPtr& hero, std::string_view opening) {
  const int point = RollDice(1);
  const int percent = point * 10;
  // Multiplying before dividing keeps the fraction: 30% of 255 gives 76, where dividing first
  // would give 60. Saturation keeps a huge maximum from overflowing.
  const int loss = SaturatingMul(hero->MaxHealth(), percent) / 100;
  const int exp = point * 30;
  ChangeHealth(hero, -loss);
  ChangeExp(hero, exp);
  // The text is built before the function returns, so `opening` need not outlive the call.
  return Say(Format(opening, point) + Format("失去{0}点生命值({1}%)，获得{2}点经验", loss, percent, exp));
}

Task<> SeekWayOut(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const int luck = hero->GetFinalAttribute(RoleProperty::Fuyuan);
  const int roll = EngineRandom::Range(luck / 2, SaturatingAdd(luck, 1));
  // Luck 20 needs 16, with 10 and 21 as the bounds of the roll.
  const int need = FloorToInt(static_cast<float>(luck) * 0.8f);
  co_await Say(Format("你凭借福缘之力寻找出路...\n需要：{0} 实际：{1}", need, roll));
  if (roll >= need) {
    co_await Say("云雾突然散开，你发现自己正站在起点处。\n刚才的一切恍如梦境...");
    co_await Game().SetPlayerLocation(hero, context.MapInstance->GetInitLocationInstance()->Position);
  } else {
    co_await Say("你在云雾中转了许久，最终还是找不到出路...\n只好在原地休息片刻。");
    co_await Linger(hero, "你在谷中休息了一会。\n");
  }
}

Task<> Sleep(MapPlayer& hero) {
  // Measured before the next line overwrites the health, or it would be zero.
  const int healed = hero.MaxHealth() - hero.Health;
  hero.Health = hero.MaxHealth();
  return Say(Format("你在幽兰的环绕中沉沉睡去...\n恢复了{0}点生命值，生命值已完全恢复！", healed));
}

}  // namespace

Task<> SecludedValleyEvent(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  enum { kSeekWayOut, kWait, kSleep };
  const int choice =
      co_await Ask("你误入一座山谷，四周云雾缭绕，幽兰飘香。\n这里的空气似乎带着一丝迷幻的气息...",
                   {"寻找出路(福缘检定，成功则重新行动)", "静候(损失生命值，获得经验)", "睡觉(恢复全部生命值)"});
  if (choice == kSeekWayOut) co_await SeekWayOut(context);
  if (choice == kWait) co_await Linger(hero, "你选择在谷中静候，呼吸着带有幽兰香气的空气...\n骰子点数：{0}\n");
  if (choice == kSleep) co_await Sleep(*hero);
  co_await Conclude(context);
}

}  // namespace kalvor::Locations
