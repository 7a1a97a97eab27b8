/*
 * Plays the lines of a story one after another, each as dialogue or as a command run for the hero.
 * The play is counted after the last line, under the story's key.
 */
#include "interpreter/story_manager.hpp"

#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "interpreter/command_manager.hpp"

namespace kalvor::StoryManager {

Task<bool> ExecuteCommand(const cfg::Story& story) {
  for (const cfg::StoryLine& line : story.Content) co_await ExecuteCommand(line);
  CountPlay(story.Key);
  co_return true;
}

Task<bool> ExecuteCommand(const cfg::StoryLine& line) {
  if (line.Role.starts_with('*')) {
    // Role "*Give" with content "a,b" runs the command "Give" with "a" and "b".
    co_await CommandManager::Instance().ExecuteMethod(CommandContext::Of(GameRuntimeData::Instance().Zhujue()),
                                                      line.Role.substr(1), Split(line.Content, ','));
  } else {
    co_await UITools::ShowDialogAsync(line.Role, line.Content);
  }
  co_return true;
}

void CountPlay(const std::string& key) {
  auto& plays = GameRuntimeData::Instance().MapStories;
  // A key not yet present counts from 0, and a full count stays at its maximum instead of
  // wrapping.
  plays.Set(key, ToText(SaturatingAdd(ParseInt(plays.GetOr(key, "0")), 1)));
}

}  // namespace kalvor::StoryManager
