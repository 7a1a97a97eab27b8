#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"

namespace kalvor {

// Every star of every skill in those skill bags, each once, in table order.
std::vector<const cfg::Skill*> SkillsOfBags(const std::vector<std::string>& bagKeys);

}  // namespace kalvor
