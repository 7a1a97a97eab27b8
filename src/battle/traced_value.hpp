// The numbers of the battle formulas, each with the contributions that made it.
#pragma once

#include <string_view>
#include <vector>

#include "config/trigger.hpp"

namespace kalvor {

// A traced value does not outlive its formula's caller, so it only points at its sources: literals and triggers.
struct ValueSource {
  float amount = 0;
  std::string_view source;
};

template <class T>
class IBattleDataWarp {
 public:
  virtual ~IBattleDataWarp() = default;

  virtual std::string_view ValueType() const = 0;
  // A contribution of 0 leaves no trace.
  virtual void Change(T value, std::string_view source) = 0;
  // Writes the value and its sources to the log.
  virtual void ToString() const = 0;
};

class BattleIntDataWarp final : public IBattleDataWarp<int> {
 public:
  BattleIntDataWarp(const char* valueType, int value) : Value(value), valueType_(valueType) {}

  std::string_view ValueType() const override { return valueType_; }
  void Change(int value, std::string_view source) override;
  void SetValue(int value, std::string_view /*source*/) { Value = value; }
  void ToString() const override;

  int Value;
  std::vector<ValueSource> Sources;

 private:
  const char* valueType_;
};

class BattleFloatDataWarp final : public IBattleDataWarp<float> {
 public:
  BattleFloatDataWarp(const char* valueType, float value) : Value(value), valueType_(valueType) {}

  std::string_view ValueType() const override { return valueType_; }
  void Change(float value, std::string_view source) override {
    if (value != 0) Record(value, source);
  }
  void Change(float value, const cfg::TriggerBase& source) {
    if (value != 0) Record(value, source.TextForm());
  }
  void Change(float value, const cfg::TriggerBase&& source) = delete;
  // Records the difference to the old value.
  void SetValue(float value, std::string_view source);
  // Real values are worked out several times a hit, so they stay out of the log.
  void ToString() const override {}

  float Value;
  std::vector<ValueSource> Sources;

 private:
  void Record(float value, std::string_view source);

  const char* valueType_;
};

}  // namespace kalvor
