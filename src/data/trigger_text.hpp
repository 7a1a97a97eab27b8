#pragma once

#include <string>
#include <vector>

#include "config/trigger.hpp"

namespace kalvor {

// The line, with its line break, that describes a role trigger of these arguments; empty for a key
// that the table of role triggers lacks. Fails when the description needs more arguments.
std::string DescribeRoleTrigger(const std::string& key, std::vector<std::string> arguments);

// What a role trigger does, in the player's words and without a line break. Fails for a key that
// the table lacks.
std::string DescribeTrigger(const Trigger& trigger);

}  // namespace kalvor
