// A large JSON document is fuzzed through a list of edits, which keeps the inputs small and readable. Each line is a
// path and the value to put there, or a path alone to remove what is there. A step "*" stands for every member.
//
//   /Players/*/Level -1
//   /Tasks/0
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.hpp"
#include "fuzz/target.hpp"

namespace kalvor::fuzz {

// Skips the lines that are malformed or lead nowhere.
void ApplyEdits(Json& document, std::string_view edits);

std::string InventEdit(const Json& document, Whim& whim);

}  // namespace kalvor::fuzz
