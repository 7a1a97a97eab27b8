/*
 * Gives the rule tests a small run with scripted windows, plus helpers that build rewards, hand
 * out skills and turn results into lists of text. Tests derive from the class or alias it, add
 * their table rows and then start the run or set-up.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "interpreter/condition_manager.hpp"
#include "support/scripted_windows.hpp"
#include "support/small_run.hpp"
#include "support/tasks.hpp"

namespace kalvor {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RulesTest : public SmallRunTest {
 protected:
  // Bars any row that carries it as a condition. The name resolves through the condition the
  // constructor registers.
  static inline const cfg::ConditionList kNever{{"从不", {}}};

  // The range [4,4] fixes the drawn value, so tests can expect exactly 防御+4.
  RulesTest() {
    ConditionManager::Instance().Register({{"从不", "Never", [](const CommandArgs&) { return false; }}});
    // The one affix that new skills can draw.
    tables.Add(
        cfg::RoleTrigger{.Key = "防御", .ParamLength = 1, .Desc = "防御+{0}", .RandomRange = {{"int", "[4,4]"}}});
  }

  template <class Rows>
  static std::vector<std::string> KeysOf(const Rows& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row->Key);
    return keys;
  }

  // Each as its key and its star: "直拳2".
  static std::vector<std::string> Named(const std::vector<SkillInstancePtr>& skills) {
    std::vector<std::string> names;
    for (const SkillInstancePtr& skill : skills) names.push_back(skill->Key + ToText(skill->Star));
    return names;
  }

  // Equal weights of 1 favour no entry over another.
  static cfg::BonusContainer Entry(std::string type, std::vector<std::string> arguments, int count = 1) {
    return {.Bonus = {std::move(type), std::move(arguments)}, .Cnt = count, .Weight = "1"};
  }

  void Give(const std::string& key, int star, int copies) {
    for (int i = 0; i < copies; ++i) hero->AddSkill(key, star);
  }

  ScriptedWindows windows;
};

}  // namespace kalvor
