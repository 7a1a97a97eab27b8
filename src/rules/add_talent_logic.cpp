/*
 * Runs a gained talent's commands in the context of its role; a null talent or one without
 * commands finishes at once.
 */
#include "rules/add_talent_logic.hpp"

#include "config/records.hpp"
#include "interpreter/command_manager.hpp"

namespace kalvor {

Task<> AddTalentLogic::PostProcessTalent(MapPlayerPtr mapPlayer, const cfg::Talent* talent) {
  if (!talent || talent->AddCommands.empty()) co_return;
  co_await CommandManager::Instance().ExecuteCommand(CommandContext::Of(mapPlayer), talent->AddCommands);
}

}  // namespace kalvor
