#include "battle/traced_value.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {

void BattleIntDataWarp::Change(int value, std::string_view source) {
  if (value == 0) return;
  Value = SaturatingAdd(Value, value);
  Sources.push_back({static_cast<float>(value), source});
}

void BattleIntDataWarp::ToString() const {
  std::vector<std::string> lines;
  for (const auto& [amount, source] : Sources) lines.push_back(Format("{0}来源为{1}", amount, source));
  LogUtils::Log("{0}的最终值为{1}，来源为{2}", valueType_, Value, Join(lines, "\n"));
}

void BattleFloatDataWarp::SetValue(float value, std::string_view source) {
  Record(value - Value, source);
  Value = value;
}

void BattleFloatDataWarp::Record(float value, std::string_view source) {
  constexpr std::size_t kUsualSources = 8;
  Value += value;
  Sources.reserve(kUsualSources);
  Sources.push_back({value, source});
}

}  // namespace kalvor
