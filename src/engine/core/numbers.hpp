// Conversions and arithmetic that stop at the ends of `int` instead of overflowing.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace kalvor {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

// Towards zero. Not-a-number gives 0.
constexpr int ToInt(double value) {
  if (value >= kMaxInt) return kMaxInt;
  if (value > kMinInt) return static_cast<int>(value);
  return value <= kMinInt ? kMinInt : 0;
}

inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

constexpr int Saturate(std::int64_t value) {
  if (value > kMaxInt) return kMaxInt;
  return value < kMinInt ? kMinInt : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMul(int a, int b) { return Saturate(std::int64_t{a} * b); }

// The size of a container as the game counts.
template <class Container>
constexpr int CountOf(const Container& container) {
  return static_cast<int>(container.size());
}

}  // namespace kalvor
