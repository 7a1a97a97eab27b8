#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/command.hpp"
#include "engine/core/singleton.hpp"
#include "interpreter/command_args.hpp"

namespace kalvor {

using ConditionFunc = bool (*)(const CommandArgs& args);

// Content may call a predicate by either name.
struct GameCondition {
  std::string_view ConditionName;
  std::string_view englishName;
  ConditionFunc holds;
};

// Answers the conditions of the tables. A predicate's error reaches the caller.
class ConditionManager : public LazySingleton<ConditionManager> {
 public:
  // A later row replaces an earlier one of the same name.
  void Register(std::initializer_list<GameCondition> conditions);
  bool IsRegistered(std::string_view name) const { return conditions_.contains(std::string(name)); }
  // Every predicate once, by its Chinese name.
  const std::vector<std::string>& Names() const { return names_; }

  // A name that is not registered is logged and is false.
  bool ExecuteMethod(std::string name, std::vector<std::string> argvs = {}) const;
  // `specificArgvs` follow the condition's own arguments.
  bool IsConditionTrue(const Condition* condition, bool emptyIsTrue,
                       const std::vector<std::string>& specificArgvs = {}) const;

 private:
  std::unordered_map<std::string, ConditionFunc> conditions_;
  std::vector<std::string> names_;
};

namespace ConditionExtension {

bool IsConditionTrue(const Condition& condition, const std::vector<std::string>& specificArgvs = {});
// Stops at the first that is false; an empty list holds.
bool IsConditionsTrue(const std::vector<Condition>& conditions, const std::vector<std::string>& specificArgvs = {});

}  // namespace ConditionExtension
}  // namespace kalvor
