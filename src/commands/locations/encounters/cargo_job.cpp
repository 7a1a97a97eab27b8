/*
 * Runs the escort job, which asks the hero to deliver a skill of a given star and rarity. One
 * command serves both halves: without an open task it offers the jobs, and with one it takes the
 * delivery. The run record keeps the job's level, by which the delivery finds its terms again.
 * Most jobs pay money by the skill's sell price; the top one trades the skill for a rarer one.
 * Either way HandOver removes the cargo, closes the job and dismisses the recruiter.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "config/records/events.hpp"
#include "config/records/map.hpp"
#include "config/records/skills.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kTask[] = "镇远镖局";
constexpr char kLevelKey[] = "镇远镖局等级";
constexpr char kStartKey[] = "镇远镖局开始旬";

struct Job {
  const char* level;
  const char* terms;
  int star;
  Rarities rarities{};
  // The pay, in multiples of the skill's sell price.
  int money = 0;
  int exp = 0;
  // Sends the delivery to TradeCargo instead of SellCargo, so such a job leaves money and exp at
  // 0.
  bool paysRarerSkill = false;

  std::string Option() const { return Format("{0}(需要在3旬内提交任意{1})", level, terms); }
  bool Takes(const SkillInstance& skill) const { return skill.Star == star && rarities.Includes(skill.Data().Rare); }
};

// The menu is built from this table in order. The level is also what the run record stores, so it
// must be unique.
constexpr Job kJobs[] = {
    {.level = "低级镖", .terms = "2星技能", .star = 2, .money = 4},
    {.level = "中级镖", .terms = "2星且稀有度>=2的技能", .star = 2, .rarities = {2}, .money = 6},
    {.level = "高级镖", .terms = "2星且稀有度>=3的技能", .star = 2, .rarities = {3}, .money = 8, .exp = 4},
    {.level = "传奇镖", .terms = "3星且稀有度>=3的技能", .star = 3, .rarities = {3}, .paysRarerSkill = true},
};

Task<> OfferJobs(CommandContext context) {
  std::vector<std::string> options;
  for (const Job& job : kJobs) options.push_back(job.Option());
  options.push_back("暂时不接取");
  const int choice = co_await AskOrLeave("镇远镖局正在招募镖师，你要接取什么级别的镖？", options);
  // The option to decline was added after the jobs, so its index is the size of the table.
  if (choice >= std::ssize(kJobs)) co_return;

  const Job& job = kJobs[choice];
  AddTask({.TaskId = kTask,
           .TaskName = "<color=#0000cc>镇远镖局的货物</color>",
           .TaskDesc = "<size=24>" + job.Option() + "</size>"});
  AnnounceTasks();
  if (const MapPlayerPtr recruiter = MetRole(context)) recruiter->EnemyStayXun = 3;
  Run().SetKeyValue(kStartKey, ToText(Run().CurrentXun));
  Run().SetKeyValue(kLevelKey, job.level);
  co_await Say(Format("你接取了{0}任务，请在3旬内完成。\n接取时间：{1}旬", job.level, Run().CurrentXun));
}

void CloseJob() {
  Run().RemoveTask(kTask);
  ForgetKeys({kStartKey, kLevelKey});
  AnnounceTasks();
}

// The job is closed before the recruiter leaves, so EndCargoJobOf finds no open task if his
// departure calls it.
Task<> HandOver(CommandContext context, SkillInstancePtr cargo) {
  context.SourcePlayer->RemoveSkill(cargo);
  CloseJob();
  return Dismiss(context);
}

// Whoever meets the hero with this very job.
bool TakesDeliveries(const MapPlayer& role) {
  // A role without a map record or a meeting event takes no deliveries.
  const cfg::MapEnemy* record = role.MapEnemyData();
  const cfg::Event* meeting = record ? record->MeetEvent_Ref : nullptr;
  return meeting && std::ranges::any_of(meeting->Commands,
                                        [](const cfg::Command& command) { return command.Type == "镇远镖局的货物"; });
}

Task<> SellCargo(CommandContext context, const Job& job, SkillInstancePtr cargo) {
  co_await HandOver(context, cargo);
  // With a sell price of 50, the second job pays 6 * 50 = 300 money and no experience, and the
  // third pays 400 money and 200 experience.
  const int money = SaturatingMul(job.money, cargo->GetSellPrice());
  const int exp = SaturatingMul(job.exp, cargo->GetSellPrice());
  ChangeMoney(context.SourcePlayer, money);
  if (exp > 0) ChangeExp(context.SourcePlayer, exp);
  // The shorter text has no place for the experience, so the extra argument goes unused.
  co_await Say(Format(exp > 0 ? "任务完成！获得{0}金钱和{1}经验" : "任务完成！获得{0}金钱", money, exp));
}

// The cargo changes hands only once a reward is picked: there may be none, and the window can be closed.
Task<> TradeCargo(CommandContext context, SkillInstancePtr cargo) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const SkillRecords rewards = ToolsShared::GetRandomElementListInList(ObtainableSkills(3, OneRarerThan(*cargo)), 3);
  const cfg::Skill* reward = co_await PickSkillRecord(hero, "选择一个技能", rewards);
  // The hero keeps the skill and the job stays open for another try.
  if (!reward) co_return;
  co_await HandOver(context, cargo);
  co_await Say("任务完成！获得" + GiveSkill(*hero, reward->Key, 3)->GetShowName());
}

Task<> TakeDelivery(CommandContext context) {
  const Job* job = std::ranges::find(kJobs, Run().GetKeyValue(kLevelKey), &Job::level);
  // A copy, so that filtering it leaves the hero's own skills alone.
  Skills fitting = context.SourcePlayer->Skills;
  // If the stored level matches no job, every skill is dropped. The empty list then ends the scene
  // before job is dereferenced below.
  std::erase_if(fitting, [&](const SkillInstancePtr& skill) { return job == std::end(kJobs) || !job->Takes(*skill); });
  if (fitting.empty()) {
    co_await Say("你的包裹内没有符合条件的技能可以提交。");
    co_return;
  }

  const SkillInstancePtr cargo = co_await GameWindows::ShowSkillInstances("选择要提交的技能", fitting);
  if (!cargo) {
    co_await Say("你取消了选择。");
  } else if (job->paysRarerSkill) {
    co_await TradeCargo(context, cargo);
  } else {
    co_await SellCargo(context, *job, cargo);
  }
}

}  // namespace

// Call it once the role is out of GetPlayers; otherwise the role counts as one who still takes the
// goods, and the job stays open.
void EndCargoJobOf(const MapPlayer& role) {
  if (!Run().GetTask(kTask) || !TakesDeliveries(role)) return;
  const auto takesDeliveries = [](const MapPlayerPtr& other) { return TakesDeliveries(*other); };
  if (!std::ranges::any_of(Run().GetPlayers(), takesDeliveries)) CloseJob();
}

Task<> ZhenYuanCargoMission(CommandContext context) {
  return Run().GetTask(kTask) ? TakeDelivery(context) : OfferJobs(context);
}

}  // namespace kalvor::Locations
