/*
 * Carries a bounty from the offer to its end. Accepting one spawns an elite enemy and records the
 * bounty as a task, three keys in the run record and a trigger on the target. In the battle scene
 * BountyOn finds the bounty from that record, and a win pays by the hero's level. EndBountyOn
 * clears the record, but only when the role it is given is the target.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "config/records/skills.hpp"
#include "interpreter/command_args.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kTask[] = "悬赏令";
constexpr char kLevelKey[] = "悬赏令等级";
constexpr char kStartKey[] = "悬赏令开始旬";
constexpr char kTargetKey[] = "悬赏令目标";
constexpr int kAttributeForBloodBlade = 90;

constexpr const char* kElites[] = {"江湖刀客精英", "黑风匪徒精英", "武馆学徒精英", "夜行贼精英",
                                   "土匪精英",     "镖师精英",     "拳师精英",     "杀手精英",
                                   "毒道人精英",   "金刚拳僧精英", "沧溟道人精英"};

struct Bounty {
  const char* name;
  int extraLevels;
  int moneyPerLevel;
  int expPerLevel;
  bool isBloodBlade = false;  // Named after its target, and open to the strongest only.
};

// In the order of the menu, so the choice is the index and 4, one past the end, means leaving.
constexpr Bounty kBounties[] = {
    {.name = "血饮狂刀", .extraLevels = 3, .moneyPerLevel = 500, .expPerLevel = 300, .isBloodBlade = true},
    {.name = "天字号悬赏", .extraLevels = 2, .moneyPerLevel = 300, .expPerLevel = 200},
    {.name = "地字号悬赏", .extraLevels = 1, .moneyPerLevel = 200, .expPerLevel = 150},
    {.name = "人字号悬赏", .extraLevels = 0, .moneyPerLevel = 100, .expPerLevel = 100},
};

// A new bounty takes the place of an open one.
void RecordBounty(const Bounty& bounty, MapPlayer& target) {
  if (Run().GetTask(kTask)) Run().RemoveTask(kTask);
  AddTask({.TaskId = kTask,
           .TaskName = "<color=#0000cc>悬赏令</color>",
           .TaskDesc = Format("<size=24>在3旬内完成{0}，接取任务时间:{1}旬</size>", bounty.name, Run().CurrentXun)});
  Run().SetKeyValue(kStartKey, ToText(Run().CurrentXun));
  // BountyOn finds the table entry again by this name, so names must stay unique.
  Run().SetKeyValue(kLevelKey, bounty.name);
  Run().SetKeyValue(kTargetKey, ToText(target.Id));
  target.AddTriggerMap({kTargetKey, "1"});  // Once he has left the map, his id goes to another.
  AnnounceTasks();
}

// Null unless the open bounty is on this role.
const Bounty* BountyOn(const MapPlayer& role) {
  // Both checks are needed. The id alone could match a later role that was given the same one, and
  // the trigger alone would match the target of a bounty since replaced.
  if (Run().GetKeyValue(kTargetKey) != ToText(role.Id) || !role.HasTrigger(kTargetKey)) return nullptr;
  const Bounty* bounty = std::ranges::find(kBounties, Run().GetKeyValue(kLevelKey), &Bounty::name);
  return bounty == std::end(kBounties) ? nullptr : bounty;
}

void CloseBounty() {
  if (Run().GetTask(kTask)) Run().RemoveTask(kTask);
  ForgetKeys({kStartKey, kLevelKey, kTargetKey});
  AnnounceTasks();
}

Task<> Pay(const MapPlayerPtr& hero, const Bounty& bounty) {
  // A hero at level 10 gets 5000 money and 3000 experience for the first bounty, and 1000 of each
  // for the last. Both sums are fixed before either is paid, so the payment can't change them.
  const int money = SaturatingMul(bounty.moneyPerLevel, hero->Level);
  const int exp = SaturatingMul(bounty.expPerLevel, hero->Level);
  ChangeMoney(hero, money);
  ChangeExp(hero, exp);
  if (!bounty.isBloodBlade) return Say(Format("你完成了{0}！获得{1}金钱和{2}经验！", bounty.name, money, exp));

  // Null when there is no three-star skill to draw; the message then leaves the skill out.
  const cfg::Skill* skill = ToolsShared::GetRandomElement(ObtainableSkills(3));
  if (!skill) return Say(Format("你成功击杀了血饮狂刀！获得{0}金钱，{1}经验！", money, exp));
  GiveSkill(*hero, skill->Key, 3);
  return Say(Format("你成功击杀了血饮狂刀！获得{0}金钱，{1}经验，以及{2}技能！", money, exp, skill->Name));
}

}  // namespace

Task<> BountyMissionEvent(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const int choice =
      co_await AskOrLeave("江湖悬赏令，你要接取什么级别的悬赏？",
                          {"血饮狂刀(需要最高属性>=90)", "天字号悬赏", "地字号悬赏", "人字号悬赏", "离开"});
  if (choice >= std::ssize(kBounties)) co_return;
  const Bounty& bounty = kBounties[choice];
  // The highest attribute counts, whichever it is: 89 is refused and 90 is enough.
  if (bounty.isBloodBlade && hero->GetFinalAttribute(LeadingAttribute(*hero)) < kAttributeForBloodBlade) {
    co_await Say("你的最高属性不足90，无法接取血饮狂刀的悬赏。");
    co_return;
  }
  // Without a free place for the target the scene ends before anything is spawned or recorded.
  const LocationInstance* cell = context.MapInstance->GetRandomLocationInstanceWithOutGodAndPlayers();
  if (!cell) co_return;

  const char* key = bounty.isBloodBlade ? bounty.name : ToolsShared::GetRandomElement(kElites);
  // A hero at level 10 meets the first bounty's target at level 13 and the last one's at level 10.
  const MapPlayerPtr target = MakeEnemy(key, cell->Position, hero->Level + bounty.extraLevels);
  co_await Game().SpawnEliteEnemy(target);
  // Comes after the spawn, so the id recorded is the one the target has on the map.
  RecordBounty(bounty, *target);
  co_await Say(Format("你接取了{0}，目标已经出现在地图的某处。", bounty.name));
  co_await Dismiss(context);
}

Task<> BountyMissionBattleEvent(CommandContext context) {
  const MapPlayerPtr target = MetRole(context);
  // The target is the role being met, so the command makes no sense outside a meeting.
  if (!target) throw CommandError("A bounty can only be fought for in a meeting");
  if (!co_await UITools::ShowConfirmAsync("你遇到了悬赏目标" + target->PlayerName + "，是否与其战斗？", "战斗",
                                          "离开")) {
    co_await Say("你选择避开了目标...");
    co_return;
  }
  // Known before the fight: winning it may send the target away, and the bounty with him.
  const Bounty* bounty = BountyOn(*target);
  if (!IsWon(co_await FightMapRole(target))) co_return;

  // The pointer leads into the constant table, so it stays valid after the record is cleared. It
  // is null for a role without an open bounty, who pays nothing but still leaves.
  if (bounty) co_await Pay(context.SourcePlayer, *bounty);
  co_await Dismiss(context);  // The bounty ends as he leaves.
}

void EndBountyOn(const MapPlayer& role) {
  if (BountyOn(role)) CloseBounty();
}

}  // namespace kalvor::Locations
