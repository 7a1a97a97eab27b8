/*
 * Fills in who acts, on whom and where. Meeting and Aimed start from Of and replace a single
 * field.
 */
#include "interpreter/command_context.hpp"

#include "data/game_runtime_data.hpp"

namespace kalvor {

CommandContext CommandContext::Of(const MapPlayerPtr& role) { return At(role, role->CurrentLocationInstance()); }

// The values follow the order of the struct's fields, so reordering those would swap source and
// target.
CommandContext CommandContext::At(const MapPlayerPtr& role, LocationInstance* cell) {
  return {role, role, cell, cell, &GameRuntimeData::Instance().MapInstance};
}

CommandContext CommandContext::Meeting(const MapPlayerPtr& hero, const MapPlayerPtr& met) {
  CommandContext context = Of(met);
  context.SourcePlayer = hero;
  return context;
}

CommandContext CommandContext::Aimed(const MapPlayerPtr& role, LocationInstance* target) {
  CommandContext context = Of(role);
  context.TargetLocation = target;
  return context;
}

}  // namespace kalvor
