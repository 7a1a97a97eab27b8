#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "engine/core/name_key.hpp"

namespace kalvor {

class BattleRole;

// A buff on a fighter. It lives inside one battle, and so do the fighters it points to.
class BuffInstance {
 public:
  BuffInstance() = default;
  explicit BuffInstance(std::string key, int level = 0, BattleRole* owner = nullptr, BattleRole* source = nullptr);

  const std::string& Key() const { return key_; }
  const std::string& Name() const { return key_; }
  void SetKey(std::string key);
  bool Is(NameKey name) const { return name_ == name; }

  // The number of stacks, never below 0.
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = std::max(level, 0); }

  const cfg::Buff& Data() const;
  bool IsHarmful() const;

  BattleRole* Owner = nullptr;
  BattleRole* Source = nullptr;

 private:
  std::string key_;
  NameKey name_;
  int level_ = 0;
  mutable const cfg::Buff* data_ = nullptr;
};

struct TaskInstance {
  std::string TaskId;
  std::string TaskName;
  std::string TaskDesc;  // "{i}" stands for GetParam of the i-th of TaskDescKeys.
  const cfg::BonusCollection* TaskBonus = nullptr;
  std::vector<std::string> TaskDescKeys;

  // The current value of "keyValue:KEY", "skillCnt:SKILL" or "skillStarCnt:STAR"; empty for any
  // other kind.
  static std::string GetParam(std::string_view key);

  // The description with its figures. One written as progress towards a goal, as "{0}/3", stops at the goal.
  std::string Describe() const;
  // Whether the description counts towards goals and all of them are reached.
  bool IsAccomplished() const;

 private:
  struct Progress {
    std::string shown;
    std::optional<bool> reached;  // nothing for a figure that is not progress
  };
  Progress ProgressOf(std::size_t index) const;
};

struct MapCardInstance {
  MapCardInstance() = default;
  // Stays as long as the card's record says.
  explicit MapCardInstance(std::string cardId);
  MapCardInstance(std::string cardId, MapCardInitType cardType);

  const cfg::MapCard& Data() const;

  std::string CardId;
  MapCardInitType CardType{};
};

// A faction.
struct ForceInstance {
  std::string Key;
  int Power = 0;
  int Fame = 0;
  std::vector<std::string> ActiveMapTasks;
  int Money = 0;
  std::vector<std::string> FinishedMapTasks;
};

}  // namespace kalvor
