/*
 * Changes a traced number and notes each contribution beside it, so that the log can tell how the
 * result came about.
 */
#include "battle/traced_value.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {

void BattleIntDataWarp::Change(int value, std::string_view source) {
  if (value == 0) return;
  Value = SaturatingAdd(Value, value);
  // The full contribution is noted even when the sum above was capped at the limit of int.
  Sources.push_back({static_cast<float>(value), source});
}

void BattleIntDataWarp::ToString() const {
  std::string text = Format("{0}的最终值为{1}，来源为", valueType_, Value);
  // The gap is empty before the first source and a line break before each later one.
  std::string_view gap;
  for (const auto& [amount, source] : Sources) {
    text.append(std::exchange(gap, "\n")).append(ToText(amount)).append("来源为").append(source);
  }
  EngineLog::Write(LogType::Log, std::move(text));
}

void BattleFloatDataWarp::SetValue(float value, std::string_view source) {
  Record(value - Value, source);
  // Adding the difference can miss the target by a rounding error, so the exact value is assigned
  // afterwards.
  Value = value;
}

void BattleFloatDataWarp::Record(float value, std::string_view source) {
  constexpr std::size_t kUsualSources = 8;
  Value += value;
  Sources.reserve(kUsualSources);
  Sources.push_back({value, source});
}

}  // namespace kalvor
