/*
 * Sends stops and passes on open land to a randomly numbered event, and upgrades to the building
 * rules. RunOneOf builds the event's key from a stem and a number.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "rules/location_logic.hpp"

namespace kalvor::Locations {
namespace {

Task<> RunOneOf(CommandContext context, std::string_view stem, int count) {
  // Numbers start at 1, so a further event is reached only once its caller's count is raised.
  return RunEvent(std::move(context), Format("{0}{1}", stem, ToolsShared::GetRandomInt(1, count)));
}

}  // namespace

Task<> RandomEventLowBenefit(CommandContext context) { return RunOneOf(context, "空地经过低奖励随机事件", 18); }

Task<> EmptyLandInteraction(CommandContext context) {
  co_await RunOneOf(context, "空地停留随机奖励事件", 23);
  if (ToolsShared::ProbabilityTest(0.5)) co_await RunEvent(context, "随机选择剧情合集");
}

Task<> SpecialLocationStay(CommandContext context) { return RunOneOf(context, "奇遇点事件", 13); }

Task<> LevelUpLocation(CommandContext context) {
  return BuildingLogic::LevelUpBuilding(Here(context), context.SourcePlayer);
}

}  // namespace kalvor::Locations
