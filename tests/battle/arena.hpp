// Fighters for tests, each written as one line of blank-separated words:
//
//   伤害:10       an effect of its skill 招, a 拳脚 skill on two metal cells that is free and cannot miss
//   +吸血:5       an effect of its second skill 邻, a 刀剑 skill on the two fire cells next to those
//   @暴击:5       a role trigger        !刚烈   a talent        *中毒:2   a buff
//   %cost:5       a field of 招: target, count, cost, hit or crit        %hp:20   its current health
//
// The player's fighters (我, 我1...) are of level 3, with 200 health, 120 inner force and 臂力 20, 身法 10, 根骨 20,
// 悟性 30, 福缘 40. The enemies (敌, 敌1...) are of level 1, with 1000 health, 100 inner force, 根骨 0 and 10 of the
// rest.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "support/fresh_process.hpp"
#include "support/instant_battle_ui.hpp"
#include "support/tasks.hpp"
#include "support/test_tables.hpp"

namespace kalvor {

// Writes the other calls between the log lines, as in "<ChangeHp 我 5>".
class TranscribingUI : public InstantBattleUI {
 public:
  TranscribingUI() { keepsLog = true; }

  Task<> UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange change, int targetPos,
                  std::function<void()>) override {
    return Note("UseSkill", role, Format("{0} {1} at {2}", skill->Data().Name, TextOf(change), targetPos));
  }
  Task<> TaskDamage(BattleRolePtr role, RoleValueChange change) override {
    return Note("TaskDamage", role, TextOf(change));
  }
  Task<> ChangeHp(BattleRolePtr role, int hp) override { return Note("ChangeHp", role, ToText(hp)); }
  Task<> ChangeMp(BattleRolePtr role, int mp) override { return Note("ChangeMp", role, ToText(mp)); }
  Task<> ChangeHuDun(BattleRolePtr role, int hudun) override { return Note("ChangeHuDun", role, ToText(hudun)); }
  Task<> RoleDie(BattleRolePtr role) override { return Note("RoleDie", role, ""); }
  Task<> RoleEnter(BattleRolePtr role) override { return Note("RoleEnter", role, ""); }
  Task<> RoleDodge(BattleRolePtr role) override { return Note("RoleDodge", role, ""); }
  Task<> DebugLog(std::string line) override {
    log.push_back(std::move(line));
    return isSlow ? NextFrame() : Task<>();
  }

  // All lines, joined by "|".
  std::string Text() const { return Join(log, "|"); }
  int Count(std::string_view part) const;

  bool isSlow = false;               // Each log line takes a frame.
  const BattleLoop* loop = nullptr;  // When set, a fighter without a slot fails the test.

 private:
  static std::string TextOf(RoleValueChange change) {
    return Format("{0},{1},{2}", change.Hp, change.Mp, change.Hudun);
  }
  Task<> Note(std::string_view call, const BattleRolePtr& role, const std::string& details);
};

class Arena {
 public:
  using Kits = std::vector<std::string>;

  Arena(const Kits& playerKits, const Kits& enemyKits);
  explicit Arena(const std::string& heroKit, const std::string& foeKit = "") : Arena(Kits{heroKit}, Kits{foeKit}) {}

  BattleRole& Hero() const { return *players.at(0); }
  BattleRole& Foe() const { return *enemys.at(0); }
  // The hero's 招.
  const SkillInstancePtr& Skill() const { return Hero().Owner->EquippedSkills.at(0); }

  // Runs the battle up to its first wait for the clock, after which single steps can be called by hand.
  Arena& Begin();
  BattleLogic& Logic() { return *Begin().manager.BattleLogic(); }
  // The fighter casts its 招.
  void Cast(BattleRole& role);
  void Act(BattleRole& role) { Finish(Begin().manager.StartRound(role)); }
  BattleResultInfo Fight();

  // What has changed since the last call, or since the fighters were made: "我臂力+2 敌生命-10 敌中毒+3".
  std::string Changes();

  FreshProcess process;
  CapturedLog log;
  TestTables tables;
  BattleTeam players;
  BattleTeam enemys;
  TranscribingUI ui;
  BattleManager manager;

 private:
  OrderedMap<std::string, int> Measure() const;

  OrderedMap<std::string, int> measured_;
  TaskGroup tasks_;
  std::optional<Task<BattleResultInfo>> battle_;
};

}  // namespace kalvor
