#pragma once

#include "config/trigger.hpp"

namespace kalvor::cfg {

struct BattleSet {
  KALVOR_RECORD(BattleSet);
  KALVOR_FIELD(int, InitLevel);         // the lowest battle level at which it applies
  KALVOR_FIELD(std::string, SetType);   // "增加角色" or "替换角色"
  KALVOR_FIELD(std::string, SetValue);  // role keys separated by "#"
};

// An enemy team, built for a level.
struct Battle {
  KALVOR_RECORD(Battle);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::vector<BattleSet>, BattleSets);
};

struct BattleEnemySet {
  KALVOR_RECORD(BattleEnemySet);
  KALVOR_FIELD(std::string, EnemyKey);  // a role key
  KALVOR_FIELD(int, Level);
  KALVOR_FIELD(std::string, InternalSkill);
  KALVOR_FIELD(TextList, SkillList);  // each "key#star"
  KALVOR_FIELD(std::vector<TriggerF>, TriggerList);
};

// One floor of the layered battle mode.
struct BattleLevel {
  KALVOR_RECORD(BattleLevel);
  KALVOR_FIELD(int, Id);
  KALVOR_FIELD(std::vector<BattleEnemySet>, EnemySets);
};

}  // namespace kalvor::cfg
