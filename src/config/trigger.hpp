#pragma once

#include <memory>
#include <optional>

#include "config/record.hpp"
#include "engine/core/name_key.hpp"

namespace kalvor::cfg {

struct RoleTrigger;

// A name with comma-separated arguments. The name is hashed and the arguments are split and parsed
// when it is made, and copies share that work: so never assign to `Key` or `Value`, make a new one.
class TriggerBase {
 public:
  static constexpr int kFirstLine = __LINE__;
  KALVOR_FIELD_AS(std::string, Key, "Key");
  KALVOR_FIELD_AS(std::string, Value, "Value");

  TriggerBase() : TriggerBase("", "") {}
  TriggerBase(std::string key, std::string value);

  // `Key`, ready to be compared: `trigger.Name() == "连击"`.
  NameKey Name() const { return name_; }
  // Never empty: an empty `Value` is one empty argument. ".5" reads "0.5".
  const TextList& Argvs() const { return parsed_->texts; }
  // "{ Key:伤害,Value:20,}". Valid for as long as any copy of the trigger.
  std::string_view TextForm() const { return parsed_->textForm; }

  // Logs and gives 0 when the argument is missing or no number.
  double GetParamDouble(int index) const {
    const Number* number = NumberAt(index);
    return number ? number->real : ReportBadDouble();
  }

  // Refuses, when the tables load, a repeat count of a cast that no content would need.
  void CheckNumbers() const;

  friend bool operator==(const TriggerBase& a, const TriggerBase& b) {
    return a.parsed_ == b.parsed_ || (a.Key == b.Key && a.Value == b.Value);
  }

 protected:
  bool HasParam(int index) const { return static_cast<std::size_t>(index) < parsed_->numbers.size(); }
  int Integer(int index) const {
    const Number* number = NumberAt(index);
    if (!number) ThrowBadInteger(index);
    return number->integer;
  }

 private:
  struct Number {
    double real;
    int integer;
  };
  struct Parsed {
    std::vector<std::optional<Number>> numbers;
    TextList texts;
    std::string textForm;
  };

  const Number* NumberAt(int index) const {
    if (!HasParam(index)) return nullptr;
    const auto& number = parsed_->numbers[static_cast<std::size_t>(index)];
    return number ? &*number : nullptr;
  }
  double ReportBadDouble() const;
  [[noreturn]] void ThrowBadInteger(int index) const;

  NameKey name_;
  std::shared_ptr<const Parsed> parsed_;
};

// A named modifier of a role.
class Trigger : public TriggerBase {
 public:
  KALVOR_RECORD_NAME(Trigger);
  using TriggerBase::TriggerBase;

  // The kind of a loaded trigger; null in one made at run time.
  const RoleTrigger* Key_Ref = nullptr;

  // Throws when the argument is missing.
  const std::string& GetParamString(int index) const;
  // Cuts off decimals; throws when the argument is missing or no number.
  int GetParamInt(int index) const { return Integer(index); }
  std::string ToDesc() const { return Key + " " + Value; }
};

// One effect of a skill.
class SkillEffectTrigger : public TriggerBase {
 public:
  KALVOR_RECORD_NAME(SkillEffectTrigger);
  using TriggerBase::TriggerBase;

  SkillEffectTrigger() = default;
  // An affix as an effect of its skill.
  explicit SkillEffectTrigger(const Trigger& affix) : TriggerBase(affix) {}

  // A missing argument gives a text that says so.
  std::string GetParamString(int index) const;
  // As for `Trigger`, but never below 0.
  int GetParamInt(int index) const {
    const int value = Integer(index);
    return value < 0 ? 0 : value;
  }
};

// A plain pair of texts.
struct TriggerF {
  KALVOR_RECORD(TriggerF);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Value);
};

// How one argument of a random affix is drawn.
struct TriggerAttrRange {
  KALVOR_RECORD(TriggerAttrRange);
  KALVOR_FIELD(std::string, Type);   // "string", "int" or "float"
  KALVOR_FIELD(std::string, Range);  // "a|b|c", or "[low,high]"
};

}  // namespace kalvor::cfg

namespace kalvor {
using cfg::SkillEffectTrigger;
using cfg::Trigger;
using cfg::TriggerF;
}  // namespace kalvor
