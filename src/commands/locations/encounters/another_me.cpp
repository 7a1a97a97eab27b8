/*
 * Plays the hero's meeting with a double: a menu leads to a hard fight for a talent, to a gift of
 * growth, experience bonus and full health, or to nothing. Winning and befriending end in Dismiss;
 * losing and leaving skip it, so the double can be met again.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kExclusiveTalent[] = "另一个我";

Task<> Challenge(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  // Two levels above the hero: a hero at level 5 faces a double at level 7.
  const MapPlayerPtr otherSelf = MakeEnemy(GameRuntimeData::kDefaultHero, hero->CurrentLocation, hero->Level + 2);
  if (!IsWon(co_await Game().StartBattle({hero}, {otherSelf}, ""))) {
    co_await Say("你败给了另一个自己...");
    co_return;
  }
  hero->AddTalent(kExclusiveTalent);
  co_await Say("你从另一个自己那里领悟了新的天赋！");
  co_await Dismiss(context);
}

Task<> Befriend(CommandContext context) {
  using enum RoleProperty;
  const MapPlayerPtr hero = context.SourcePlayer;
  BoostGrowth(*hero, {Bili, Gengu, Shenfa, Wuxing, Fuyuan});
  hero->AddTriggerMap({"经验获取加成", "20"});
  // Read after the boosts, so a maximum they raise is filled too.
  hero->Health = hero->MaxHealth();
  co_await Say("你和另一个自己互相交流，获得了新的感悟！生命值已恢复。");
  co_await Dismiss(context);
}

}  // namespace

Task<> AnotherMeEvent(CommandContext context) {
  // The order must match the options below.
  enum { kChallenge, kBefriend, kLeave };
  const int choice = co_await AskOrLeave(
      "你遇到了一个和你长得一模一样的人，他自称是来自另一个世界的你...",
      {"挑战(开启一场高难战斗，胜利可获得专属天赋)", "结交(获得定制词条奖励，并恢复生命值)", "离开"});
  if (choice == kChallenge) co_await Challenge(context);
  if (choice == kBefriend) co_await Befriend(context);
  if (choice == kLeave) co_await Say("你选择离开了...");
}

}  // namespace kalvor::Locations
