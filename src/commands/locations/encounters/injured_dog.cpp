/*
 * Resolves a meeting with thugs who chase a dog: a rescue brings a talent, a skill, a story task
 * and an enemy, while the other answers bring a talent or two cards. InjuredDogEvent picks the
 * handler by answer index, and the three handlers finish through ConcludeWith.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "rules/map_card_logic.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kPuppy[] = "小狗跟随";  // The talent, the skill and the task.
constexpr char kThug[] = "流氓";

Task<> Rescue(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  hero->AddTalent(kPuppy);
  GiveSkill(*hero, kPuppy, 1, BestAffixes(3));
  co_await Say("你获得了天赋【小狗跟随】");
  BeginStoryTask({.TaskId = kPuppy,
                  .TaskName = "<color=#0000cc>小狗跟随·①</color>",
                  .TaskDesc = "<size=24>小狗会在旬结算时成长，尝试获得1个2星技能吧 {0}/1</size>",
                  .TaskDescKeys = {"skillStarCnt:2"}});

  // Written only when empty, so a value already stored under this key survives another rescue.
  if (Run().GetKeyValue(kThug).empty()) Run().SetKeyValue(kThug, "1");
  // Without a free cell no enemy appears, but the rescue still concludes. The enemy is one level
  // below the hero and at least level 1: a level 6 hero meets level 5, a level 1 hero level 1.
  if (const LocationInstance* cell = context.MapInstance->GetRandomLocationInstanceWithOutGodAndPlayers()) {
    co_await Game().SpawnEnemy(MakeEnemy(kThug, cell->Position, std::max(hero->Level - 1, 1)));
  }
  co_await ConcludeWith(context, "那群流氓对你的行为非常不满，看来他们会持续来骚扰你……");
}

Task<> ScareThugs(CommandContext context) {
  context.SourcePlayer->AddTalent("凶狠");
  // With no co_await this is a plain function: the talent is added at the call, and the caller
  // awaits the task handed back.
  return ConcludeWith(context, "你获得了天赋【凶狠】");
}

Task<> JoinThugs(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  for (int bun = 0; bun < 2; ++bun) MapCardLogic::AddCardToHand(hero, "回血卡", MapCardInitType::Permanent);
  Game().MapGameUI().RefreshPlayerInfo(hero);
  return ConcludeWith(context, "你获得了小笼包×2");
}

}  // namespace

Task<> InjuredDogEvent(CommandContext context) {
  enum { kRescue, kScare, kJoin };
  const int choice = co_await Ask("你遇到一群流氓在追逐一只受伤的小狗，你准备怎么做？", {"救助", "恐吓", "一起打狗"});
  if (choice == kRescue) co_await Rescue(context);
  if (choice == kScare) co_await ScareThugs(context);
  if (choice == kJoin) co_await JoinThugs(context);
}

}  // namespace kalvor::Locations
