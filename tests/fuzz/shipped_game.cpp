/*
 * Holds what the fuzz targets share: one game and its short texts, both built at first use and
 * then kept, and the means to play that game briefly. The options from ShortPlay end a run through
 * its trace and number its waits, in which a target can act. RunCommand and DescribeRun work on
 * the run then in progress.
 */
#include "fuzz/shipped_game.hpp"

#include <set>

#include "config/table_walk.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/game_clock.hpp"
#include "interpreter/command_manager.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor::fuzz {

const Autoplay& ShippedGame() {
  static const Autoplay game;
  return game;
}

const std::vector<std::string>& ShippedWords() {
  static const std::vector<std::string> words = [] {
    constexpr std::size_t kLongest = 24;
    // The set drops duplicates and sorts, so the same index gives the same word in every process.
    std::set<std::string> texts;
    const auto collect = [&]<class Field>(cfg::FieldName, const Field& field) {
      if constexpr (std::is_same_v<Field, std::string>) texts.insert(field);
      if constexpr (std::is_same_v<Field, std::vector<std::string>>) texts.insert(field.begin(), field.end());
    };
    cfg::ForEachTable(ShippedGame().Tables(), [&](std::string_view, const auto& table) {
      cfg::ForEachRecord(table.DataList(), [&](const auto& record) { cfg::ForEachField(record, collect); });
    });
    std::erase_if(texts, [](const std::string& text) { return text.size() > kLongest; });
    return std::vector(texts.begin(), texts.end());
  }();
  return words;
}

PlayOptions ShortPlay(int steps, std::function<void(int wait)> atWait) {
  PlayOptions options{.policy = PolicyKind::Random, .unlocked = true};
  options.trace = [steps](std::string_view line) mutable {
    // Only step lines count down. The reset comes at the line after the last one allowed: the
    // first for 0 steps, the eleventh for 10.
    if (line.starts_with("step:") && steps-- == 0) MapGameManager::Instance().Reset();
  };
  options.atWait = [atWait, wait = 0]() mutable { atWait(wait++); };
  return options;
}

void RunCommand(const CommandContext& context, std::string name, std::vector<std::string> args) {
  // The lambda borrows the arguments, so this function must not return before the task is done.
  // The loop moves the clock on until then.
  const Task<bool> task = MapGameManager::Instance().RunTask(
      [&] { return Survive(CommandManager::Instance().ExecuteMethod(context, name, args)); });
  while (task.IsPending()) GameClock::Step(10);
}

void DescribeRun() {
  const GameRuntimeData& run = GameRuntimeData::Instance();
  std::vector<MapPlayerPtr> roles = run.GetPlayers();
  roles.insert(roles.end(), run.TeamMates.begin(), run.TeamMates.end());
  for (const MapPlayerPtr& role : roles) {
    role->GetDescription();
    role->GetAllTriggerDesc();
    for (const SkillInstancePtr& skill : role->GetAllSkills()) skill->GetSkillDesc();
  }
}

}  // namespace kalvor::fuzz
