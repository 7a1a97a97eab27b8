/*
 * Wires up the rules at start-up. InstallGameLogic sets the data hooks first, then fills the
 * shared condition and command managers, and last touches MapGameManager so that it exists.
 */
#include "commands/game_logic.hpp"

#include "commands/cards/card_commands.hpp"
#include "commands/conditions.hpp"
#include "commands/general/general_commands.hpp"
#include "commands/locations/location_commands.hpp"
#include "data/hooks.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/add_talent_logic.hpp"
#include "rules/trigger_generate_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

void SetHooks() {
  DataHooks& hooks = DataHooks::Instance();
  hooks.PostProcessTalent = [](MapPlayerPtr role, const cfg::Talent& talent) {
    // The hook does not wait for the work on the talent: the task is started through the manager,
    // and Forget gives up its result.
    MapGameManager::Instance().RunTask([&] { return AddTalentLogic::PostProcessTalent(role, &talent); }).Forget();
  };
  hooks.GenerateSkillInstance = TriggerGenerateLogic::GenerateSkillInstance;
  hooks.RoleLeft = EndTasksOf;
}

void RegisterCommands(CommandManager& commands) {
  RegisterCardCommands(commands);
  RegisterGeneralCommands(commands);
  RegisterLocationCommands(commands);
}

}  // namespace

void InstallGameLogic() {
  SetHooks();
  RegisterConditions(ConditionManager::Instance());
  RegisterCommands(CommandManager::Instance());
  MapGameManager::Instance();  // It counts the hero's level-ups from now on.
}

}  // namespace kalvor
