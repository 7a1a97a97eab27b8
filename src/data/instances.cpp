#include "data/instances.hpp"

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

MapCardInstance::MapCardInstance(std::string cardId) : CardId(std::move(cardId)) { CardType = Data().InitType; }

MapCardInstance::MapCardInstance(std::string cardId, MapCardInitType cardType)
    : CardId(std::move(cardId)), CardType(cardType) {}

const cfg::MapCard& MapCardInstance::Data() const { return ConfigTables::Tables().TbMapCrad.Get(CardId); }

}  // namespace kalvor
