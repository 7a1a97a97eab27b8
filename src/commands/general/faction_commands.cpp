// The fame and the tasks of the run's factions.
#include "commands/general/general_commands.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"

namespace kalvor::GeneralCommands {
namespace {

// These commands log under their own name instead of the folder's kLogger.
constexpr ILogger kForceLogger = LogManager::GetLogger("ForceCommandsCollection");

bool HasTwoArguments(const CommandArgs& args) {
  return args.Count() == 2 || Refuse(kForceLogger, args.Name() + "参数错误");
}

// The faction of the first argument; null, with the reason logged, when the command must refuse.
ForceInstance* FindForce(const CommandContext& context, const CommandArgs& args) {
  // The commands here need a target player to be present but read nothing from it; the faction is
  // looked up in the run by its key.
  if (!context.TargetPlayer) {
    kForceLogger.Error(args.Name() + "失败，玩家不存在");
    return nullptr;
  }
  ForceInstance* force = GameRuntimeData::Instance().GetForce(args.Text(0));
  if (!force) kForceLogger.Error(args.Name() + "失败，势力不存在");
  return force;
}

// (faction, change)
Task<bool> ChangeFame(CommandContext context, CommandArgs args) {
  if (!HasTwoArguments(args)) co_return false;
  const int change = args.Int(1);
  const ForceInstance* force = FindForce(context, args);
  if (!force) co_return false;
  // The change goes through the run's data by key, not through the instance found above, which
  // serves as proof that the faction exists and is therefore const.
  GameRuntimeData::Instance().ChangeForceFame(force->Key, change);
  co_return co_await UITools::ShowMessageAsync(Format("势力{0}好感度变化{1}", force->Key, change));
}

// (faction, task)
Task<bool> AddForceTask(CommandContext context, CommandArgs args) {
  // The count is tested first, so FindForce reads the faction's name only from a complete list.
  // Either refusal leaves force null and is already logged.
  ForceInstance* force = HasTwoArguments(args) ? FindForce(context, args) : nullptr;
  if (!force) co_return false;
  force->ActiveMapTasks.push_back(args.Text(1));
  co_return co_await UITools::ShowMessageAsync("势力" + force->Key + "添加任务" + args.Text(1));
}

// (faction, task)
Task<bool> FinishForceTask(CommandContext context, CommandArgs args) {
  ForceInstance* force = HasTwoArguments(args) ? FindForce(context, args) : nullptr;
  if (!force) co_return false;
  std::vector<std::string>& active = force->ActiveMapTasks;
  // Takes out the first match only. A task that was not active skips the erase and is still
  // entered as finished below, so content may finish a task without having added it.
  if (const auto task = std::ranges::find(active, args.Text(1)); task != active.end()) active.erase(task);
  force->FinishedMapTasks.push_back(args.Text(1));
  co_return co_await UITools::ShowMessageAsync("势力" + force->Key + "完成任务" + args.Text(1));
}

}  // namespace

void RegisterFactions(CommandManager& commands) {
  commands.Register({
      {"改变势力好感度", ChangeFame},
      {"添加势力任务", AddForceTask},
      {"完成势力任务", FinishForceTask},
  });
}

}  // namespace kalvor::GeneralCommands
