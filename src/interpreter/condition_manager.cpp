/*
 * Keeps a table from names to condition predicates and evaluates the conditions of game content
 * against it. Register fills the table and the other calls look names up in it, so a predicate
 * must be registered before a condition that names it is asked. The ConditionExtension functions
 * go through the shared instance and end in ExecuteMethod.
 */
#include "interpreter/condition_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("ConditionManager");

}  // namespace

void ConditionManager::Register(std::initializer_list<GameCondition> conditions) {
  for (const GameCondition& condition : conditions) {
    const auto [entry, isNew] = conditions_.insert_or_assign(std::string(condition.ConditionName), condition.holds);
    // Listed on first insertion, so registering the name again swaps the predicate without a
    // second entry here.
    if (isNew) names_.push_back(entry->first);
    conditions_[std::string(condition.englishName)] = condition.holds;
  }
}

bool ConditionManager::ExecuteMethod(std::string name, std::vector<std::string> argvs) const {
  const auto condition = conditions_.find(name);
  if (condition == conditions_.end()) {
    kLogger.Error("未找到Condition对应的执行函数：" + name);
    return false;
  }
  return condition->second(CommandArgs(std::move(name), std::move(argvs)));
}

bool ConditionManager::IsConditionTrue(const Condition* condition, bool emptyIsTrue,
                                       const std::vector<std::string>& specificArgvs) const {
  // A null condition takes the caller's default. The extension functions pass a reference, so they
  // never rely on it.
  if (!condition) return emptyIsTrue;
  std::vector<std::string> argvs;
  argvs.reserve(condition->Argvs.size() + specificArgvs.size());
  // Predicates read arguments by this order: own {"3"} and specific {"x"} give {"3", "x"}.
  argvs.assign(condition->Argvs.begin(), condition->Argvs.end());
  argvs.insert(argvs.end(), specificArgvs.begin(), specificArgvs.end());
  return ExecuteMethod(condition->Type, std::move(argvs));
}

bool ConditionExtension::IsConditionTrue(const Condition& condition, const std::vector<std::string>& specificArgvs) {
  return ConditionManager::Instance().IsConditionTrue(&condition, true, specificArgvs);
}

bool ConditionExtension::IsConditionsTrue(const std::vector<Condition>& conditions,
                                          const std::vector<std::string>& specificArgvs) {
  return std::ranges::all_of(conditions,
                             [&](const Condition& condition) { return IsConditionTrue(condition, specificArgvs); });
}

}  // namespace kalvor
