#pragma once

#include "interpreter/command_manager.hpp"

namespace kalvor {

// The commands of every place on the road and of every scripted encounter.
void RegisterLocationCommands(CommandManager& commands);

}  // namespace kalvor
