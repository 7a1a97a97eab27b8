#pragma once

#include "interpreter/command_manager.hpp"

namespace kalvor {

// The commands of every place on the road and of every scripted encounter.
void RegisterLocationCommands(CommandManager& commands);

// Ends the tasks that hung on a role that has left the map.
void EndTasksOf(const MapPlayer& role);

}  // namespace kalvor
