// Messages, and the commands that set off events, stories, battles and the end of the run.
#include <functional>
#include <optional>

#include "commands/argument_bounds.hpp"
#include "commands/general/general_commands.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "interpreter/story_manager.hpp"
#include "rules/game_windows.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::GeneralCommands {
namespace {

constexpr int kPassEventsPerCollection = 4;
constexpr int kRandomSelectEvents = 19;

// (text, [button])
Task<bool> MessageBox(CommandContext context, CommandArgs args) {
  return UITools::ShowMessageAsync(NamePlayer(args.Text(0), *context.SourcePlayer), args.TextOr(1, "确认"));
}

// (text)
Task<bool> PopInfo(CommandContext, CommandArgs args) {
  UITools::PopInfo(args.Text(0));
  co_return true;
}

// (text)
Task<bool> BroadCast(CommandContext context, CommandArgs args) {
  co_await MapGameManager::Instance().MapGameUI().DebugLog(NamePlayer(args.Text(0), *context.SourcePlayer));
  co_return true;
}

Task<bool> TestOutput(CommandContext, CommandArgs) {
  LogUtils::Log("测试输出");
  co_return true;
}

// A refusal inside a story or an event ends only that one, so these two always yield true.

Task<bool> PlayStory(std::string key) {
  co_await StoryManager::ExecuteCommand(ConfigTables::Tables().TbStory.Get(key));
  co_return true;
}

Task<bool> RunEvent(CommandContext context, std::string key) {
  co_await CommandManager::Instance().ExecuteCommand(context, ConfigTables::Tables().TbEvent.Get(key).Commands);
  co_return true;
}

// (prompt, option, key, option, key...). Yields the key of the option picked; one that has none is logged. The last
// option whose key leads nowhere is the way out.
Task<std::optional<std::string>> AskForKey(CommandArgs args, std::function<bool(const std::string&)> leadsNowhere) {
  const std::string prompt = NamePlayer(args.Text(0), *MapGameManager::CurrentPlayer());
  std::vector<std::string> options{args.Text(1)};
  for (int index = 3; args.Has(index); index += 2) options.push_back(args.Text(index));
  std::optional<int> wayOut;
  for (int option = 0; option < CountOf(options); ++option)
    if (args.Has(2 * option + 2) && leadsNowhere(args.Text(2 * option + 2))) wayOut = option;

  const int picked = co_await UITools::ShowSelectionsAsync(prompt, options, wayOut);
  const int keyIndex = 2 * picked + 2;
  if (args.Has(keyIndex)) co_return args.Text(keyIndex);
  kLogger.Error("{0}失败，选项{1}没有对应的key", args.Name(), options.at(picked));
  co_return std::nullopt;
}

// (story)
Task<bool> TriggerStory(CommandContext, CommandArgs args) { return PlayStory(args.Text(0)); }

// Every story tells something.
Task<bool> SelectStory(CommandContext, CommandArgs args) {
  const std::optional<std::string> key = co_await AskForKey(args, [](const std::string&) { return false; });
  if (!key) co_return false;
  co_return co_await PlayStory(*key);
}

// (event)
Task<bool> TriggerEvent(CommandContext context, CommandArgs args) { return RunEvent(context, args.Text(0)); }

// An event without commands is the way on.
Task<bool> SelectEvent(CommandContext context, CommandArgs args) {
  const std::optional<std::string> key = co_await AskForKey(args, [](const std::string& event) {
    const cfg::Event* record = ConfigTables::Tables().TbEvent.GetOrDefault(event);
    return record && record->Commands.empty();
  });
  if (!key) co_return false;
  co_return co_await RunEvent(context, *key);
}

// One of the events from stem + "1" to stem + count.
Task<bool> RunOneOf(const CommandContext& context, const std::string& stem, int count) {
  return RunEvent(context, stem + ToText(EngineRandom::Range(1, count + 1)));
}

// (collection)
Task<bool> PassThroughEventCollection(CommandContext context, CommandArgs args) {
  return RunOneOf(context, args.Text(0) + "经过", kPassEventsPerCollection);
}

Task<bool> RandomSelectEventCollection(CommandContext context, CommandArgs) {
  return RunOneOf(context, "随机选择事件", kRandomSelectEvents);
}

// (role, level). The source fights alone, and the list goes on whoever wins.
Task<bool> TriggerBattleWithRole(CommandContext context, CommandArgs args) {
  const int level = LevelArgument(args, 1);
  const MapPlayerPtr opponent = MapPlayerFactory::GenerateMapPlayerWithLevel(
      ConfigTables::Tables().TbRole.Get(args.Text(0)), level, MapPlayer::Type::MapEnemy);
  co_await MapGameManager::Instance().StartBattle({context.SourcePlayer}, {opponent}, "");
  co_return true;
}

// (team: 1 the player's, 2 the enemies'). Refuses when no battle is open.
Task<bool> Victory(CommandContext, CommandArgs args) { co_return GameWindows::Win(args.Int(0)); }

Task<bool> GameOver(CommandContext, CommandArgs) {
  co_await UITools::ShowMessageAsync("恭喜通关！进入结算环节", "确定");
  co_await MapGameManager::Instance().GameOverCalculate(true);
  co_return true;
}

}  // namespace

void RegisterEvents(CommandManager& commands) {
  commands.Register({
      {"弹窗文字", MessageBox},
      {"弹字", PopInfo},
      {"播报", BroadCast},
      {"测试输出", TestOutput},
      {"触发剧情", TriggerStory},
      {"选择剧情", SelectStory},
      {"触发事件", TriggerEvent},
      {"选择事件", SelectEvent},
      {"经过事件合集", PassThroughEventCollection},
      {"随机选择剧情合集", RandomSelectEventCollection},
      {"触发战斗", TriggerBattleWithRole},
      {"胜利", Victory},
      {"游戏结算", GameOver},
  });
}

}  // namespace kalvor::GeneralCommands
