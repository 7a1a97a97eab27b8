/*
 * Resolves buffs and map cards to their config records, and works out task figures from the
 * current run. Describe and IsAccomplished both go through ProgressOf, which gets the value from
 * GetParam and the goal from the description text, so what the player reads and what counts as
 * done agree. No progress is stored in the task.
 */
#include "data/instances.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

BuffInstance::BuffInstance(std::string key, int level, BattleRole* owner, BattleRole* source)
    : Owner(owner), Source(source) {
  SetKey(std::move(key));
  SetLevel(level);
}

// The comparison name and the cached record both follow from the key. Dropping the cache here
// makes Data look the new key up instead of returning the old buff's record.
void BuffInstance::SetKey(std::string key) {
  key_ = std::move(key);
  name_ = key_;
  data_ = nullptr;
}

const cfg::Buff& BuffInstance::Data() const {
  if (!data_) data_ = &ConfigTables::Tables().TbBuff.Get(key_);
  return *data_;
}

bool BuffInstance::IsHarmful() const { return Data().Type == BuffType::DEBUFF; }

std::string TaskInstance::GetParam(std::string_view key) {
  const std::vector<std::string> parts = Split(key, ':');
  if (parts.size() < 2) throw std::invalid_argument(Format("Task parameter \"{0}\" lacks a ':'.", key));
  const std::string& kind = parts[0];
  const std::string& param = parts[1];
  const GameRuntimeData& run = GameRuntimeData::Instance();

  if (kind == "keyValue") return ToText(run.GetKeyValueInt(param));
  if (kind == "skillCnt") return ToText(run.GetSkillUseCount(param));
  if (kind == "skillStarCnt") {
    return ToText(std::ranges::count_if(run.Zhujue()->GetAllSkills(),
                                        [&](const auto& skill) { return skill->Star == ParseInt(param); }));
  }
  return {};
}

// With the text "{0}/3" and index 0, the marker is "{0}/" and the goal 3. A value of 5 is shown as
// "3" and reached; 2 is shown as "2" and not reached. Without a marker or a readable number, the
// value is shown as it is and reached stays empty.
TaskInstance::Progress TaskInstance::ProgressOf(std::size_t index) const {
  const std::string value = GetParam(TaskDescKeys.at(index));
  const std::string marker = "{" + ToText(index) + "}/";
  const std::size_t at = TaskDesc.find(marker);
  if (at == std::string::npos) return {.shown = value};
  const std::size_t first = at + marker.size();
  const std::size_t end = TaskDesc.find_first_not_of("0123456789", first);
  const std::optional<int> goal = TryParseInt(std::string_view(TaskDesc).substr(first, end - first));
  const std::optional<int> count = TryParseInt(value);
  if (!goal || !count) return {.shown = value};
  return {.shown = ToText(std::min(*count, *goal)), .reached = *count >= *goal};
}

std::string TaskInstance::Describe() const {
  std::string desc = TaskDesc;
  for (std::size_t i = 0; i < TaskDescKeys.size(); ++i)
    desc = ReplaceAll(desc, "{" + ToText(i) + "}", ProgressOf(i).shown);
  return desc;
}

bool TaskInstance::IsAccomplished() const {
  bool counts = false;
  for (std::size_t i = 0; i < TaskDescKeys.size(); ++i) {
    const std::optional<bool> reached = ProgressOf(i).reached;
    // An empty optional does not equal false, so a plain figure blocks nothing. It does not set
    // counts either: a task without any goal is never accomplished.
    if (reached == false) return false;
    counts = counts || reached.has_value();
  }
  return counts;
}

// The record is looked up by CardId, which the initializer has set before the body runs.
MapCardInstance::MapCardInstance(std::string cardId) : CardId(std::move(cardId)) { CardType = Data().InitType; }

MapCardInstance::MapCardInstance(std::string cardId, MapCardInitType cardType)
    : CardId(std::move(cardId)), CardType(cardType) {}

const cfg::MapCard& MapCardInstance::Data() const { return ConfigTables::Tables().TbMapCrad.Get(CardId); }

}  // namespace kalvor
