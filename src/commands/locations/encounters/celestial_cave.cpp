/*
 * Offers one of three gains in a cave: a search of up to four checks, a skill choice gated by
 * Wuxing, or money scaled by level. The answer index selects the coroutine, so the enum in
 * CelestialCaveEvent must keep the order of the option texts. The search hands its count of
 * manuals to Search, which builds the talent offer's key from it.
 */
#include "battle/battle_role.hpp"
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "commands/selectors.hpp"

namespace kalvor::Locations {
namespace {

constexpr const char* kManuals[] = {"残破", "粗糙", "古朴", "绝世"};
constexpr int kWuxingToComprehend = 20;

// Yields how many manuals the hero finds before he gets lost or gives up.
Task<int> SearchDeeper(MapPlayerPtr hero) {
  // Taken once before the loop, so the four checks share one attribute value while only the target
  // rises.
  const int highestAttribute = BattleRole(hero, true).GetCurAttribute(RoleProperty::Max);
  // In Xun 3 the targets run 50, 70, 90 and 110, since each manual found adds 20.
  int target = 10 * Run().CurrentXun + 20;
  int found = 0;
  for (const char* manual : kManuals) {
    if (!co_await GameWindows::ShowCheck(hero, RoleProperty::Max, highestAttribute, 3, target)) {
      co_await Say("你迷失了，只能放弃寻找。");
      break;
    }
    ++found;
    target += 20;
    std::string title = Format("你在洞府中找到了一本{0}的武学秘籍。", manual);
    // The last manual's one answer leads on to the reward, so it is no way out.
    if (found == std::ssize(kManuals))
      co_await Ask(std::move(title), {"结束寻找"});
    else if (co_await AskOrLeave(std::move(title), {"继续寻找(难度提升，失败将只获取金钱奖励)", "放弃"}) != 0)
      break;
  }
  co_return found;
}

Task<> Search(CommandContext context) {
  const int found = co_await SearchDeeper(context.SourcePlayer);
  // The count is part of the key, so finding two manuals asks for 仙人洞府词条奖励2. With none found there
  // is no offer.
  if (found > 0) co_await OfferTalents(Format("仙人洞府词条奖励{0}", found));
  co_await Conclude(context);
}

Task<> Comprehend(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  if (hero->GetFinalAttribute(RoleProperty::Wuxing) < kWuxingToComprehend) {
    co_await Say("你的悟性还不足以理解洞府中的武学真谛，\n只能遗憾地离开了。");
    // Too little Wuxing returns before Conclude, unlike the other outcomes here.
    co_return;
  }
  co_await Say("你在洞府的墙壁上发现了大量武学图谱，\n凭借着敏锐的悟性，你很快就理解了其中的奥妙。");
  co_await SelectSkillReward(hero, 1);
  co_await Conclude(context);
}

Task<> PickUpMoney(CommandContext context) {
  // A level 7 hero gets 350. The saturating product stops at the int limit instead of overflowing.
  const int money = SaturatingMul(context.SourcePlayer->Level, 50);
  ChangeMoney(context.SourcePlayer, money);
  co_await Say(Format("你在洞府的角落里发现了一些散落的灵石。\n获得了{0}金钱！", money));
  co_await Conclude(context);
}

}  // namespace

Task<> CelestialCaveEvent(CommandContext context) {
  enum { kSearch, kComprehend, kMoney };
  const int choice = co_await Ask(
      "你偶然发现了一处仙人洞府，洞内仙气缭绕，似乎蕴含着不少机缘...",
      {"搜寻宝物(最高属性进行检定，获得词条或者天赋)", "领悟招式(悟性检定，获得技能)", "找钱(福缘检定，获得金钱)"});
  if (choice == kSearch) co_await Search(context);
  if (choice == kComprehend) co_await Comprehend(context);
  if (choice == kMoney) co_await PickUpMoney(context);
}

}  // namespace kalvor::Locations
