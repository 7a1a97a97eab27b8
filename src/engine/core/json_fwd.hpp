#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kalvor {

// Keeps members in the order they were written. Include <nlohmann/json.hpp> to work with one.
using Json = nlohmann::ordered_json;

}  // namespace kalvor
