// The effects of map cards and bag cards. They act on the context's target role and target cell, and one that yields
// false leaves its card unspent.
#pragma once

#include <string>
#include <string_view>

#include "commands/refusal.hpp"
#include "interpreter/command_manager.hpp"

namespace kalvor {

void RegisterCardCommands(CommandManager& commands);

// What the files of this folder share. An `action` is how the log calls the command, usually by its name.
namespace CardCommands {

inline constexpr ILogger kLogger = LogManager::GetLogger("CardCommandsCollection");

// Logs why the action failed, and yields false.
bool Fail(std::string_view action, std::string_view reason);
// The same, with a message for the player.
Task<bool> FailAloud(std::string_view action, std::string_view reason, std::string message);

// There is a target role. Its absence is logged.
bool HasUser(const CommandContext& context, std::string_view action);
// There is a target role and a target cell. A missing cell is not logged.
bool IsAimed(const CommandContext& context, std::string_view action);

// The first role on the cell other than the hero, or null.
MapPlayerPtr RoleOn(const LocationInstance* cell);
// Nobody stands there, not even the hero.
bool IsFree(const LocationInstance* cell);

// The key of the location triggers that plain traps leave.
inline constexpr char kTrap[] = "陷阱";
bool Carries(const LocationInstance& cell, std::string_view locationTrigger);

void RegisterBagCards(CommandManager& commands);
void RegisterCrowdCards(CommandManager& commands);
void RegisterEnemyCards(CommandManager& commands);
void RegisterLocationCards(CommandManager& commands);
void RegisterSkillCards(CommandManager& commands);
void RegisterStock(CommandManager& commands);

}  // namespace CardCommands
}  // namespace kalvor
