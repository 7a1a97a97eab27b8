// The commands that any content may call. They act on the context's source role.
#pragma once

#include <string>
#include <string_view>

#include "commands/refusal.hpp"
#include "interpreter/command_manager.hpp"

namespace kalvor {

void RegisterGeneralCommands(CommandManager& commands);

// What the files of this folder share.
namespace GeneralCommands {

inline constexpr ILogger kLogger = LogManager::GetLogger("NormalCommandsCollection");

// Puts the role's name for every "{player}". Other braces stay as they are.
std::string NamePlayer(std::string_view text, const MapPlayer& role);

void RegisterEvents(CommandManager& commands);
void RegisterFactions(CommandManager& commands);
void RegisterMap(CommandManager& commands);
void RegisterProgress(CommandManager& commands);
void RegisterResources(CommandManager& commands);
void RegisterRewards(CommandManager& commands);
void RegisterSkills(CommandManager& commands);

}  // namespace GeneralCommands
}  // namespace kalvor
