#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/command.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/task.hpp"
#include "interpreter/command_args.hpp"
#include "interpreter/command_context.hpp"

namespace kalvor {

// Yields true to let its list go on, false to stop it. Take both parameters by value: a command outlives its caller's
// statement as soon as it waits.
using CommandFunc = std::function<Task<bool>(CommandContext context, CommandArgs args)>;

struct GameCommand {
  std::string_view CommandName;
  CommandFunc run;
};

// Runs the command lists of the tables. A command's error ends its list, is logged as a LogType::Exception with the
// command's name and arguments, and reaches whoever awaits the list.
class CommandManager : public LazySingleton<CommandManager> {
 public:
  // `Register({{"休息", Rest}, {"触发事件", TriggerEvent}})`. A later row replaces an earlier one of the same name.
  void Register(std::initializer_list<GameCommand> commands);
  bool IsRegistered(std::string_view name) const { return commands_.contains(name); }
  std::vector<std::string> Names() const;

  // A name that is not registered is logged and yields false.
  Task<bool> ExecuteMethod(CommandContext context, std::string name, std::vector<std::string> argvs = {});
  Task<bool> ExecuteCommand(CommandContext context, const Command& command);
  // In order, up to the first that yields false. The list must outlive the task, as those of the tables do.
  Task<bool> ExecuteCommand(CommandContext context, const std::vector<Command>& commands);
  Task<bool> ExecuteCommand(CommandContext context, std::vector<Command>&& commands) = delete;

  // Is told of every registered command just before it runs.
  void SetObserver(std::function<void(const CommandArgs& call)> observer) { observer_ = std::move(observer); }

 private:
  std::map<std::string, CommandFunc, std::less<>> commands_;
  std::function<void(const CommandArgs&)> observer_;
};

}  // namespace kalvor
