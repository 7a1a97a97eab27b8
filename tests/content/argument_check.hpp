#pragma once

#include <set>
#include <span>

#include "config/tables.hpp"
#include "content/signatures.hpp"

namespace kalvor {

// What following the keys of the content has found.
struct ContentReport {
  // Each like "kalvor_tbevent.json, record 赏钱, field commands[0]: no talent 铁头".
  std::vector<std::string> problems;
  // The names met, by kind: "command", "condition", "talent", "buff", "role trigger", "event"...
  std::map<std::string, std::set<std::string>> used;
};

// Checks names and their arguments against the tables, and reports at the place that it was last told.
class ArgumentCheck {
 public:
  using Args = std::span<const std::string>;

  ArgumentCheck(const cfg::Tables& tables, ContentReport& report) : tables_(tables), report_(report) {}

  void At(std::string place) { place_ = std::move(place); }
  void Require(bool holds, const std::string& problem);

  void Command(const std::string& name, Args args);
  void Condition(const std::string& name, Args args);
  void RoleTrigger(const std::string& name, Args args);
  void SkillTrigger(const std::string& name, Args args);
  // `what` says what the name should have been, when `signatures` lacks it.
  void Call(const std::string& what, const Signatures& signatures, const std::string& name, Args args);
  // One value of a kind that signatures use.
  void Value(const std::string& kind, const std::string& value) { Argument(kind, value, {}); }
  // The text must be one that `count` arguments can fill.
  void Placeholders(const std::string& text, std::size_t count);

 private:
  void Key(const std::string& kind, const std::string& key, bool exists);
  void Arguments(const std::string& name, std::string_view signature, Args args);
  void Argument(const std::string& kind, const std::string& value, Args rest);
  bool IsWord(const std::string& kind, const std::string& value);
  bool IsKey(const std::string& kind, const std::string& value);
  bool IsCompound(const std::string& kind, const std::string& value, Args rest);
  void Skill(const std::string& key, const std::string& star);
  void Reward(const std::string& reward);
  void BonusTags(const std::string& request);
  void RoadCell(const std::string& x, const std::string& y);

  const cfg::Tables& tables_;
  ContentReport& report_;
  std::string place_;
};

}  // namespace kalvor
