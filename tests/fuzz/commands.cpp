// Each line is a call in a new run: where it is aimed, its name and its arguments, with ";" between them. The aim is a
// number of steps ahead of the hero, "met" for a meeting with the newest figure, or "if" for a condition.
//
//   0;改变金钱;-5
#include <map>

#include "config/table_walk.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/text.hpp"
#include "fuzz/shipped_game.hpp"
#include "fuzz/target.hpp"
#include "interpreter/condition_manager.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::fuzz {
namespace {

using Words = std::vector<std::string>;

constexpr int kStepsPlayedOn = 10;
constexpr int kFarthestAim = 21;

struct Call {
  bool isCondition = false;
  std::vector<Words> examples{{}};
};

// Every command and condition, with the arguments that the content gives it.
const std::vector<std::pair<std::string, Call>>& KnownCalls() {
  static const auto calls = [] {
    std::map<std::string, Call> byName;
    for (const std::string& name : Autoplay::CommandNames()) byName[name];
    const auto collect = [&]<class T>(const T& record) {
      if constexpr (std::is_same_v<T, Command> || std::is_same_v<T, Condition>) {
        byName[record.Type].isCondition = std::is_same_v<T, Condition>;
        byName[record.Type].examples.push_back(record.Argvs);
      }
    };
    cfg::ForEachTable(ShippedGame().Tables(),
                      [&](std::string_view, const auto& table) { cfg::ForEachRecord(table.DataList(), collect); });
    return std::vector<std::pair<std::string, Call>>(byName.begin(), byName.end());
  }();
  return calls;
}

CommandContext ContextOf(const std::string& aim) {
  GameRuntimeData& run = GameRuntimeData::Instance();
  const MapPlayerPtr hero = run.Zhujue();
  if (aim == "met") return CommandContext::Meeting(hero, run.GetPlayers().back());
  const int steps = std::min(TryParseInt(aim).value_or(0), kFarthestAim);
  return CommandContext::Aimed(
      hero, run.MapInstance.GetLocationInstanceAtDistance(*hero->CurrentLocationInstance(), steps, true));
}

void MakeCall(const Words& words) {
  if (words.size() < 2 || !MapGameManager::Instance().IsRunning()) return;
  const Words args(words.begin() + 2, words.end());
  if (words[0] != "if") return RunCommand(ContextOf(words[0]), words[1], args);
  try {
    ConditionManager::Instance().ExecuteMethod(words[1], args);
  } catch (const std::exception&) {  // The proper answer to bad arguments.
  }
}

}  // namespace

// A call may be refused or raise an error. It may not crash the game or hang it, then or in the next rounds.
void TryCommands(std::string_view input) {
  PlayOptions options = ShortPlay(kStepsPlayedOn, [&](int wait) {
    if (wait > 0) return;
    for (const std::string& line : Split(input, '\n')) MakeCall(Split(line, ';'));
    DescribeRun();
  });
  options.seed = input.size();
  ShippedGame().Play(options);
}

std::string InventCall(Whim& whim) {
  const auto& [name, call] = whim.Among(KnownCalls());
  Words words = whim.Among(call.examples);
  // Some commands are called only from stories, or not at all.
  if (words.empty() && whim.OneIn(2)) words.resize(1 + whim.Below(3), "1");
  for (std::string& word : words) {
    if (whim.OneIn(2)) word = whim.Damage(word);
  }
  if (!words.empty() && whim.OneIn(10)) words.pop_back();
  const std::string aim = call.isCondition ? "if" : whim.OneIn(4) ? "met" : ToText(whim.Below(kFarthestAim + 1));
  words.insert(words.begin(), {aim, name});
  return Join(words, ";");
}

}  // namespace kalvor::fuzz
