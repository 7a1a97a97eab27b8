// The ways in which a command says no. Each yields false, which stops the command's list.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Tells only the log.
bool Refuse(const ILogger& logger, std::string_view reason);
// Tells only the player, and waits until he has read it.
Task<bool> RefuseAloud(std::string message);

}  // namespace kalvor
