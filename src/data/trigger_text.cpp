/*
 * Fills the Desc of a role trigger's table record with arguments, given either loose or inside a
 * Trigger.
 */
#include "data/trigger_text.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

std::string DescribeRoleTrigger(const std::string& key, std::vector<std::string> arguments) {
  const cfg::RoleTrigger* kind = ConfigTables::Tables().TbRoleTrigger.GetOrDefault(key);
  if (!kind) return {};
  // Surplus arguments are dropped but missing ones are not made up: with ParamLength 2, three
  // become two and one stays one.
  arguments.resize(static_cast<std::size_t>(std::clamp(kind->ParamLength, 0, CountOf(arguments))));
  return FormatList(kind->Desc, arguments) + "\n";
}

std::string DescribeTrigger(const Trigger& trigger) {
  return FormatList(ConfigTables::Tables().TbRoleTrigger.Get(trigger.Key).Desc, trigger.Argvs());
}

}  // namespace kalvor
