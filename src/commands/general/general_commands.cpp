/*
 * Gathers the registration of all general command groups into one call, and puts the player's name
 * into texts for them.
 */
#include "commands/general/general_commands.hpp"

#include "data/map_player.hpp"

namespace kalvor {

void RegisterGeneralCommands(CommandManager& commands) {
  using namespace GeneralCommands;
  RegisterFactions(commands);
  RegisterSkills(commands);
  RegisterRewards(commands);
  RegisterProgress(commands);
  RegisterEvents(commands);
  RegisterMap(commands);
  RegisterResources(commands);
}

std::string GeneralCommands::NamePlayer(std::string_view text, const MapPlayer& role) {
  return ReplaceAll(text, "{player}", role.PlayerName);
}

}  // namespace kalvor
