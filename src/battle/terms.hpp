// The small arithmetic that formulas and rules share. Content supplies the divisors, so all of it survives a 0.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "config/enums.hpp"
#include "engine/core/name_key.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {

// For `switch (trigger.Name().Hash()) { case "伤害"_key: ... }`.
consteval std::uint64_t operator""_key(const char* text, std::size_t size) {
  return NameKey(std::string_view(text, size)).Hash();
}

// Battle arithmetic is single precision, unless a rule is written in doubles.
constexpr float Single(auto value) { return static_cast<float>(value); }

// 20 gives 0.2.
constexpr float Percent(auto value) { return Single(value) / 100; }

// That many percent of a whole, in double precision and cut to a whole number.
constexpr int PercentOf(double percent, int whole) { return ToInt(percent * whole / 100); }

constexpr int Negated(int value) { return SaturatingSub(0, value); }

// A step of 0 makes the term vanish.
template <class T>
constexpr T PerStep(T amount, std::type_identity_t<T> step) {
  return step == 0 ? 0 : amount / step;
}

// A period of 0 comes round only at the count 0.
constexpr bool IsOnPeriod(int count, int period) { return (period == 0 ? count : count % period) == 0; }

// The attribute that an argument names. An unknown word raises.
RoleProperty AttributeArg(const auto& trigger, int index) {
  return EnumExtensions::ConvertToRoleProperty(trigger.GetParamString(index));
}

}  // namespace kalvor
