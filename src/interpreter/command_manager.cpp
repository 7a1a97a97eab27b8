/*
 * Finds a command by name, tells the observer and runs it. A list awaits its commands one by one,
 * each through ExecuteMethod, where errors are logged and thrown on to the awaiting caller.
 */
#include "interpreter/command_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/transform.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("CommandManager");

// A command runs on its caller's stack up to its first wait, so events that set each other off would overflow it.
Task<bool> Start(const CommandFunc& command, CommandContext context, const CommandArgs& args) {
  constexpr int kDeepest = 100;
  // Counts the starts now nested on the stack, and falls again once a command hands back its task.
  // With 100 of them open, the next one fails.
  static int depth = 0;
  if (depth == kDeepest) args.Fail("events set each other off without end");
  ++depth;
  const ScopeExit returned([] { --depth; });
  return command(std::move(context), args);
}

}  // namespace

void CommandManager::Register(std::initializer_list<GameCommand> commands) {
  for (const GameCommand& command : commands) commands_[std::string(command.CommandName)] = command.run;
}

std::vector<std::string> CommandManager::Names() const {
  return Transform(commands_, [](const auto& command) { return command.first; });
}

Task<bool> CommandManager::ExecuteMethod(CommandContext context, std::string name, std::vector<std::string> argvs) {
  const auto command = commands_.find(name);
  if (command == commands_.end()) {
    kLogger.Error("未找到Command对应的执行函数：" + name);
    co_return false;
  }
  // Built only after the lookup, because it moves the name away.
  const CommandArgs args(std::move(name), std::move(argvs));
  if (observer_) observer_(args);
  try {
    co_return co_await Start(command->second, std::move(context), args);
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Exception, Format("Command {0} failed: {1}", args.Describe(), error.what()));
    // If a command awaits a nested list and lets its error through, each level logs its own call.
    throw;
  }
}

Task<bool> CommandManager::ExecuteCommand(CommandContext context, const Command& command) {
  // The type and arguments are copied into the task, so this one command need not outlive the
  // call.
  return ExecuteMethod(std::move(context), command.Type, command.Argvs);
}

Task<bool> CommandManager::ExecuteCommand(CommandContext context, const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    // Every command gets its own copy of the context, so replacing a field in one does not reach
    // the next.
    if (!co_await ExecuteCommand(context, command)) co_return false;
  }
  co_return true;
}

}  // namespace kalvor
