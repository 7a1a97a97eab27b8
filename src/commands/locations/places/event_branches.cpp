/*
 * Lets content branch. EventSet draws one entry of a named set, by force or by weight, plays it
 * and records its name. The two attribute checks let the outcome of a check choose between two
 * keys, which one command looks up as stories and the other runs as events. DrawEntry and Check
 * only decide what follows; the playing is left to the commands.
 */
#include "commands/argument_bounds.hpp"
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "commands/selectors.hpp"
#include "config/tables.hpp"
#include "interpreter/command_manager.hpp"
#include "interpreter/story_manager.hpp"

namespace kalvor::Locations {
namespace {

// Null when all have been played or none is due.
const cfg::XunSettleEvent* DrawEntry(const cfg::EventSet& set) {
  const cfg::XunSettleEvent* forced = nullptr;
  std::vector<std::pair<const cfg::XunSettleEvent*, int>> weights;
  for (const cfg::XunSettleEvent& entry : set.EventPool) {
    if (IsXunEventExcluded(entry)) continue;
    // If several forced entries are due, the last one in the pool wins.
    if (entry.ForceActive) forced = &entry;
    weights.emplace_back(&entry, entry.Weight);
  }
  // One return serves both cases: a forced entry goes ahead of the weights, and with no weights
  // there was no forced entry either, so this yields null.
  if (forced || weights.empty()) return forced;
  return ToolsShared::GetRandomElementListInWeightDict(weights, 1).front();
}

Task<> PlayEntry(const cfg::XunSettleEvent& entry) {
  // An entry names either a story or an event, and the story has precedence. The event's commands
  // run with a fresh context made for the current player.
  if (entry.CommandStory_Ref) {
    co_await StoryManager::ExecuteCommand(*entry.CommandStory_Ref);
  } else {
    const cfg::Event& event = ConfigTables::Tables().TbEvent.Get(entry.CommandEvent);
    co_await CommandManager::Instance().ExecuteCommand(CommandContext::Of(Run().CurrentPlayer()), event.Commands);
  }
}

// Yields the key of what follows.
Task<std::string> Check(MapPlayerPtr hero, CommandArgs args) {
  const RoleProperty attribute = EnumExtensions::ConvertToRoleProperty(args.Text(0));
  const std::string& onSuccess = args.Text(3);
  const std::string& onFailure = args.Text(4);
  const bool succeeded = co_await GameWindows::ShowCheck(hero, attribute, RepeatCount(args, 1), args.Int(2));
  // The chosen key is copied out, since both references end with this coroutine.
  co_return succeeded ? onSuccess : onFailure;
}

}  // namespace

Task<bool> EventSet(CommandContext, CommandArgs args) {
  const cfg::EventSet* set = ConfigTables::Tables().TbEventSet.GetOrDefault(args.Text(0));
  const cfg::XunSettleEvent* entry = set ? DrawEntry(*set) : nullptr;
  // A set that does not exist and a set with nothing left are refused alike, but in different
  // words, so that content errors can be told apart.
  if (!entry) co_return co_await RefuseAloud(set ? "事件合集中没有事件" : "事件合集不存在");
  co_await PlayEntry(*entry);
  // Recorded only when the entry has played to its end, so it does not count as executed while its
  // own commands run.
  Run().ExecutedXunEvents.push_back(entry->Name);
  co_return true;
}

Task<bool> AttributeCheckPlot(CommandContext context, CommandArgs args) {
  const std::string story = co_await Check(context.SourcePlayer, args);
  co_await StoryManager::ExecuteCommand(ConfigTables::Tables().TbStory.Get(story));
  co_return true;
}

Task<bool> AttributeCheckEvent(CommandContext context, CommandArgs args) {
  const std::string event = co_await Check(context.SourcePlayer, args);
  co_await RunEvent(context, event);
  co_return true;
}

}  // namespace kalvor::Locations
