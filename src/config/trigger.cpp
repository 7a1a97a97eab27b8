/*
 * Splits and parses a trigger's arguments once, in the constructor, so that the getters only look
 * them up. They differ on a missing argument: the double getter logs and gives 0, the integer
 * getters throw, and the text getter throws for Trigger but returns a message for
 * SkillEffectTrigger.
 */
#include "config/trigger.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {

namespace {

// Where a trigger says how often a cast is repeated.
struct RepeatArgument {
  std::string_view key;
  // Counted from 0, so for "相邻技能多重释放" with the value "a,3" the count that is checked is 3.
  std::size_t index;
};

constexpr RepeatArgument kRepeatArguments[] = {{"多重释放", 0}, {"相邻技能多重释放", 1}, {"下个技能多重释放", 0}};

}  // namespace

void TriggerBase::CheckNumbers() const {
  const auto* repeats = std::ranges::find(kRepeatArguments, Key, &RepeatArgument::key);
  if (repeats == std::end(kRepeatArguments)) return;
  const TextList arguments = Split(Value, ',');
  // A value too short to hold the count passes here without an error.
  if (repeats->index < arguments.size()) RequireWithin(kRepeats, arguments[repeats->index], "Value");
}

TriggerBase::TriggerBase(std::string key, std::string value)
    : Key(std::move(key)), Value(std::move(value)), name_(Key) {
  auto parsed = std::make_shared<Parsed>();
  parsed->texts = Split(Value, ',');
  parsed->numbers.reserve(parsed->texts.size());
  for (std::string& text : parsed->texts) {
    if (text.starts_with('.')) text.insert(0, "0");
    const std::optional<double> real = TryParseDouble(text);
    // An argument that is no number keeps an empty slot, so numbers and texts stay the same length
    // and HasParam serves both.
    parsed->numbers.push_back(real ? std::optional(Number{*real, ToInt(*real)}) : std::nullopt);
  }
  parsed->textForm = Format("{{ Key:{0},Value:{1},}}", Key, Value);
  parsed_ = std::move(parsed);
}

double TriggerBase::ReportBadDouble() const {
  LogUtils::LogError("某个trigger的参数个数配置错误:" + Key);
  return 0;
}

void TriggerBase::ThrowBadInteger(int index) const {
  if (!HasParam(index)) throw std::out_of_range(Format("The trigger {0} has no argument {1}.", Key, index));
  throw FormatError(Format("Argument {1} of the trigger {0} is no number: \"{2}\".", Key, index, Value));
}

const std::string& Trigger::GetParamString(int index) const {
  // A negative index fails too, since HasParam compares it as unsigned.
  if (!HasParam(index)) {
    throw std::out_of_range(Format("trigger:{0}的参数个数配置错误,尝试获取第{1}个参数", Key, index));
  }
  return Argvs()[static_cast<std::size_t>(index)];
}

std::string SkillEffectTrigger::GetParamString(int index) const {
  if (!HasParam(index)) return Format("Trigger{0}错误的参数[{1}]", Key, index);
  return Argvs()[static_cast<std::size_t>(index)];
}

}  // namespace kalvor::cfg
