/*
 * Joins the small run to the real commands, conditions and map game, and drives them from a test.
 * Table helpers attach events to cells before the run starts. Commands go through ExecuteIn, which
 * runs one as a task of the game and steps until it ends, while StartLoop and PlayLap step the run
 * loop from one wait for an operation to the next.
 */
#include "support/small_game.hpp"

#include "commands/game_logic.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/scope_exit.hpp"
#include "interpreter/condition_manager.hpp"
#include "run/elite_talents.hpp"

namespace kalvor {

SmallGame::SmallGame() {
  InstallGameLogic();
  // The opener keeps `this`, so this object has to live as long as the manager may open the map
  // view.
  game.SetMapGameUIOpener([this] { return &view; });
  GameEventManager::Instance().AddEventListener(GameEventID::OnReturnToMainPanel, this,
                                                &SmallGame::OnReturnToMainPanel);
}

void SmallGame::OnPass(int steps, const std::string& eventKey, cfg::CommandList commands) {
  tables.Add(cfg::Event{.Key = eventKey, .Commands = std::move(commands)});
  cfg::Location& place = LocationAt(steps);
  // Adds the flag to those the cell has, so one cell can carry events from both OnPass and OnStay.
  place.TriggerType = place.TriggerType | TriggerType::Pass;
  place.PassEventPool.push_back(eventKey);
}

void SmallGame::OnStay(int steps, const std::string& eventKey, cfg::CommandList commands) {
  tables.Add(cfg::Event{.Key = eventKey, .Commands = std::move(commands)});
  cfg::Location& place = LocationAt(steps);
  place.TriggerType = place.TriggerType | TriggerType::Arrive;
  place.StayEventPool.push_back(eventKey);
}

void SmallGame::AddEliteTalents() {
  for (const std::string_view key : kEliteTalents) tables.Talent(std::string(key));
  for (const std::string_view key : kRareEliteTalents) tables.Talent(std::string(key));
}

bool SmallGame::Execute(const std::string& name, Args args) {
  return ExecuteIn(CommandContext::Of(Runtime().Zhujue()), name, std::move(args));
}

bool SmallGame::ExecuteAt(int steps, const std::string& name, Args args) {
  return ExecuteIn(CommandContext::Aimed(Runtime().Zhujue(), &CellAt(steps)), name, std::move(args));
}

bool SmallGame::ExecuteMeeting(const MapPlayerPtr& met, const std::string& name, Args args) {
  Runtime().CurrentMeetEnemyId = met->Id;
  // The id is shared state of the run, so it is reset even when the command throws.
  const ScopeExit part([] { Runtime().CurrentMeetEnemyId = -1; });
  return ExecuteIn(CommandContext::Meeting(Runtime().Zhujue(), met), name, std::move(args));
}

bool SmallGame::ExecuteIn(CommandContext context, const std::string& name, Args args) {
  CommandManager& commands = CommandManager::Instance();
  // A misspelt name would pass for a refusal.
  if (!commands.IsRegistered(name)) throw std::logic_error("No command is named " + name);
  // The lambda holds context, name and arguments by reference, so they must outlive the command.
  // That is why the wait for its end is in this same function.
  Task<bool> command = game.RunTask([&] { return commands.ExecuteMethod(context, name, args); });
  Finish(WaitUntil([&] { return !command.IsPending(); }));
  // Cancellation is checked first, so Result is asked only of a command that finished or failed; a
  // failure is raised there.
  return !command.IsCancelled() && command.Result();
}

bool SmallGame::Holds(const std::string& condition, Args args) {
  if (!ConditionManager::Instance().IsRegistered(condition))
    throw std::logic_error("No condition is named " + condition);
  return ConditionManager::Instance().ExecuteMethod(condition, std::move(args));
}

void SmallGame::StartLoop(bool isNewGame) {
  game.Init(isNewGame);
  PlayOn();
}

// Needs a loop that is already waiting, as StartLoop leaves it; otherwise Answer throws.
void SmallGame::PlayLap() {
  view.Answer();
  PlayOn();
}

void SmallGame::PlayOn() {
  // A run that has ended never waits for an operation again, so its end has to stop the stepping
  // too.
  Finish(WaitUntil([this] { return view.IsWaiting() || !game.IsRunning(); }));
  hero = Runtime().Zhujue();
}

}  // namespace kalvor
