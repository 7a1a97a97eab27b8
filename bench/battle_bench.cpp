// The cost of a hit: whole battles in a window that completes at once. Log lines are formatted but not written.
#include <benchmark/benchmark.h>

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "support/fresh_process.hpp"
#include "support/instant_battle_ui.hpp"
#include "support/small_run.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

// Built on the first call and then shared, so InstallTables registers the same records whose keys
// MakeRoles equips. A skill added here reaches both the tables and every fighter without further
// edits.
const std::vector<cfg::Skill>& Skills() {
  using enum SkillType;
  // The numbers are text in the second half of each pair, and one text can carry several values
  // parted by commas, as "攻击强化,2,6" does. The states named here, 流血, 中毒 and 攻击强化, are the keys
  // that InstallTables adds as buffs, so a new state needs an entry there too.
  static const std::vector<cfg::Skill> skills = {
      {.Key = "崩拳",
       .Type = Quan,
       .CostMp = 4,
       .EffectTrigger = {{"伤害", "20"}, {"附加伤害", "臂力,50"}, {"相邻招式提高基础伤害", "所有,3"}}},
      {.Key = "快剑",
       .Type = DaoJian,
       .TargetType = "enemyRandom",
       .TargetCnt = 3,
       .CostMp = 6,
       .EffectTrigger = {{"伤害", "12"}, {"附加伤害", "身法,30"}, {"暴击附带状态", "流血,2"}}},
      {.Key = "毒针",
       .Type = Qimen,
       .CostMp = 3,
       .EffectTrigger = {{"伤害", "10"}, {"命中附带状态", "中毒,2"}, {"目标附加状态基础伤害", "中毒,1"}}},
      {.Key = "回马枪",
       .Type = QiangGun,
       .CostMp = 5,
       .EffectTrigger = {{"伤害", "25"}, {"相邻属性格提高自身最终伤害百分比", "金,5"}, {"吸血", "10"}}},
      {.Key = "连环掌",
       .Type = Quan,
       .CostMp = 4,
       .EffectTrigger = {{"伤害", "15"}, {"多重释放可重复", "30,50"}, {"相邻招式提高暴击率", "所有,10"}}},
      {.Key = "铁壁靠",
       .Type = Quan,
       .CostMp = 4,
       .EffectTrigger = {{"伤害", "14"}, {"护盾", "15"}, {"释放获得有限状态", "攻击强化,2,6"}}},
  };
  return skills;
}

// MakeRoles adds every pair to every fighter on both sides, so the two teams are built alike.
constexpr std::pair<const char*, const char*> kTriggers[] = {
    {"基础伤害加成", "2"},
    {"最终伤害值百分比加成", "10"},
    {"暴击", "15"},
    {"暴击伤害", "20"},
    {"技能类型最终伤害值百分比加成", "10,拳脚"},
    {"闪避", "15"},
    {"防御", "3"},
    {"臂力附加伤害加成", "10"},
    {"护盾保留", "50"},
    {"内力恢复", "40"},
    {"闪避后回复内力", "3"},
    {"技能命中恢复生命", "1"},
};

// Runs before MakeRoles, which refers to the role, the talent and the skills by the keys entered
// here.
void InstallTables() {
  TestTables tables;
  tables.Role("武者").BaseHp = 6000;
  tables.Talent("凶狠");
  for (const cfg::Skill& skill : Skills()) tables.Add(skill);
  for (const char* key : {"中毒", "流血", "攻击强化"}) tables.Buff(key).ExecuteTiming = {BattleExecuteTime::RoundStart};
  tables.Install();
}

// The vector starts with `count` null pointers, and the loop replaces each with a role of its own,
// so no two fighters share a record.
std::vector<MapPlayerPtr> MakeRoles(int count) {
  std::vector<MapPlayerPtr> roles(count);
  for (MapPlayerPtr& role : roles) {
    role = MapPlayer::Create("武者", "基础心法", MapPlayer::Type::Other, 1);
    for (const cfg::Skill& skill : Skills()) SmallRun::Equip(*role, skill.Key);
    for (const auto& [key, value] : kTriggers) role->AddTriggerMap({key, value});
    role->AddTalent("凶狠");
  }
  return roles;
}

// The tables, the fighters and the window are made once and serve all iterations; only the manager
// and the two teams are new for each battle.
void Battle(benchmark::State& state, int teamSize) {
  const FreshProcess process;
  const LogSubscription silence([](const LogMessage&) {});
  InstallTables();
  const auto players = MakeRoles(teamSize);
  const auto enemys = MakeRoles(teamSize);
  InstantBattleUI ui;

  for (auto _ : state) {
    // The set-up saves the line-up, which is no part of a hit.
    state.PauseTiming();
    BattleManager manager;
    manager.InitBattle(MakeBattleTeam(players, true), MakeBattleTeam(enemys, false), ui);
    state.ResumeTiming();
    // Finish takes the task that MainLoop returns and yields its result, and DoNotOptimize keeps
    // the compiler from dropping a result that nothing else reads.
    benchmark::DoNotOptimize(Finish(manager.MainLoop()));
  }
  // Read once, after the loop, from the window that served all the battles. kIsRate divides by the
  // measured time, so 6000 hits in half a second are reported as 12000 per second.
  state.counters["hits"] = benchmark::Counter(static_cast<double>(ui.hits), benchmark::Counter::kIsRate);
}

// The middle argument only names the variant, as in "Battle/1v1"; the last one is the team size.
BENCHMARK_CAPTURE(Battle, 1v1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Battle, 5v5, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalvor
