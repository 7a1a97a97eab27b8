/*
 * Gathers the card commands into one registration call and supplies the small checks that the
 * effects run first. The checks build on one another: IsAimed goes through HasUser, and HasUser
 * through Fail, whose false becomes the answer. An effect can therefore test them in one condition
 * and leave before it has changed anything.
 */
#include "commands/cards/card_commands.hpp"

#include "run/map_game_manager.hpp"

namespace kalvor {

void RegisterCardCommands(CommandManager& commands) {
  using namespace CardCommands;
  RegisterStock(commands);
  RegisterBagCards(commands);
  RegisterLocationCards(commands);
  RegisterEnemyCards(commands);
  RegisterCrowdCards(commands);
  RegisterSkillCards(commands);
}

namespace CardCommands {

bool Fail(std::string_view action, std::string_view reason) {
  return Refuse(kLogger, Format("{0}失败，{1}", action, reason));
}

// Not a coroutine itself, so the log line is written at the call and the two views need not
// outlive it.
Task<bool> FailAloud(std::string_view action, std::string_view reason, std::string message) {
  Fail(action, reason);
  return RefuseAloud(std::move(message));
}

bool HasUser(const CommandContext& context, std::string_view action) {
  return context.TargetPlayer || Fail(action, "玩家不存在");
}

bool IsAimed(const CommandContext& context, std::string_view action) {
  return HasUser(context, action) && context.TargetLocation;
}

// With nobody but the hero on the cell this is null although IsFree is false, so one cannot stand
// in for the other.
MapPlayerPtr RoleOn(const LocationInstance* cell) { return MapGameManager::GetPlayerInLocation(cell, false); }

// A null cell counts as not free, which spares callers a test of their own.
bool IsFree(const LocationInstance* cell) {
  return cell && MapGameManager::MapInstance().IsLocationEmptyCardAndNoPlayers(cell->Position);
}

bool Carries(const LocationInstance& cell, std::string_view locationTrigger) {
  return !cell.GetLocationTriggers(locationTrigger).empty();
}

}  // namespace CardCommands
}  // namespace kalvor
