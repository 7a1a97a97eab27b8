#pragma once

#include "content/argument_check.hpp"

namespace kalvor {

// Follows every key of the current tables, and every key that the code asks them for. The game's commands and
// conditions must be registered.
ContentReport FollowEveryKey();

}  // namespace kalvor
