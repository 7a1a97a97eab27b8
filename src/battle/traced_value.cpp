#include "battle/traced_value.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {

void BattleIntDataWarp::Change(int value, std::string_view source) {
  if (value == 0) return;
  Value = SaturatingAdd(Value, value);
  Sources.push_back({static_cast<float>(value), std::string(source)});
}

void BattleIntDataWarp::ToString() const {
  std::vector<std::string> lines;
  for (const auto& [amount, source] : Sources) lines.push_back(Format("{0}来源为{1}", amount, source));
  LogUtils::Log("{0}的最终值为{1}，来源为{2}", valueType_, Value, Join(lines, "\n"));
}

// The trigger's text form, without the formatter: a hit records several of these.
std::string BattleFloatDataWarp::TextOf(const cfg::TriggerBase& trigger) {
  std::string text;
  text.reserve(trigger.Key.size() + trigger.Value.size() + 16);
  text.append("{ Key:").append(trigger.Key).append(",Value:").append(trigger.Value).append(",}");
  return text;
}

void BattleFloatDataWarp::SetValue(float value, std::string_view source) {
  Record(value - Value, std::string(source));
  Value = value;
}

void BattleFloatDataWarp::Record(float value, std::string source) {
  Value += value;
  Sources.reserve(4);
  Sources.push_back({value, std::move(source)});
}

}  // namespace kalvor
