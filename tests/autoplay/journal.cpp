#include "autoplay/journal.hpp"

#include <algorithm>

#include "data/map_player.hpp"
#include "engine/core/text.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

// A whole run has a few thousand.
constexpr int kMostNotes = 200'000;

// The rules turn a card down for these reasons, all of them the player's doing. Any other reason is a fault.
constexpr std::string_view kMisplays[] = {
    "目标位置没有敌人",
    "目标位置没有角色",
    "地点上没有角色",
    "地点上有其他角色",
    "目标角色不存在",
    "目标角色没有技能",
    "街道上没有敌人",
    "街道上没有足够的敌人可以融合",
    "没有可用的位置生成镜像",
    "没有可用的传送目标点",
    "不能改变初始点",
    "无小神仙",
    "没有技能",
    "卡牌数量超过上限",
};

bool IsRefusal(std::string_view line) {
  if (line.ends_with("级)技能")) return Contains(line, "没有");  // The skill to be replaced is not in the bag.
  constexpr std::string_view kCards = "CardCommandsCollection:";
  if (!line.starts_with(kCards)) return false;
  line.remove_prefix(kCards.size());
  // To the commands that use a bag card, this means that the hero holds none; to the others, that there is none.
  if (line.ends_with("卡牌不存在")) return line.starts_with("使用") || line.starts_with("武侯真经");
  return std::ranges::any_of(kMisplays, [&](std::string_view reason) { return line.ends_with(reason); });
}

bool HasPlaceholder(std::string_view text) { return Contains(text, "{0}") || Contains(text, "{player}"); }

}  // namespace

bool IsFault(const LogMessage& message) {
  if (message.type == LogType::Log || message.type == LogType::Warning) return false;
  return message.type != LogType::Error || !IsRefusal(message.text);
}

void Journal::Note(std::string_view kind, std::string_view text) {
  digest_.Add(text);
  if (options_.trace) options_.trace(Format("{0}: {1}", kind, ReplaceAll(text, "\n", " / ")));
  if (HasPlaceholder(text)) Fail(Format("The player is shown a placeholder: {0}", text));
  if (++notes_ == kMostNotes) Stall(Format("The run goes round in circles, last at \"{0}\".", text));
}

void Journal::NoteHit(int damage) {
  ++report_.hits;
  digest_.Add(static_cast<std::uint64_t>(damage));
}

void Journal::NoteBattle(BattleRecord battle) {
  Note("battle", Format("{0} against {1} in round {2} at level {3}, after {4} actions and {5:P0} of the health",
                        battle.won ? "won" : "lost", battle.enemy, battle.round, battle.heroLevel, battle.actions,
                        battle.healthLost));
  report_.battles.push_back(std::move(battle));
}

void Journal::NoteCommand(std::string_view name) {
  Note("command", name);
  if (!report_.commands.contains(name)) report_.commands.emplace(name);
}

void Journal::Fail(std::string error) {
  if (options_.trace) options_.trace("ERROR: " + error);
  report_.errors.push_back(std::move(error));
}

void Journal::Stall(std::string reason) {
  if (report_.stall.empty()) report_.stall = std::move(reason);
  MapGameManager::Instance().Reset();
}

RunReport Journal::Close() {
  if (const GameRuntimeData* run = GameRuntimeData::Current()) {
    report_.hero = run->Zhujue()->Key;
    report_.won = report_.stall.empty() && run->LifeCount > 0;
  }
  report_.digest = digest_.Value();
  return std::move(report_);
}

void Journal::OnLog(const LogMessage& message) {
  if (IsFault(message)) return Fail(message.text);
  if (message.type != LogType::Error || !IsRefusal(message.text)) return;
  Note("refusal", message.text);
  ++report_.refusals;
}

}  // namespace kalvor
