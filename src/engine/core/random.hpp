#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace kalvor {

// One stream of random numbers; a seed gives the same stream on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t NextBits();
  // Uniform in [0, 1).
  double NextDouble();

  // Dictates the next results of NextDouble, so that a test can walk a chosen branch.
  void Force(const std::vector<double>& draws);

 private:
  std::array<std::uint64_t, 4> state_;
  std::vector<double> forced_;  // Last one first.
};

// Restarts the shared generator, the engine's generator and the GUIDs from one seed. Without this
// call the seed comes from the operating system.
void SeedRandom(std::uint64_t seed);

// A new GUID in its 36-character text form.
std::string NewGuid();

// The engine's random source: dice, shuffles, movement rolls. It is independent of ToolsShared.
namespace EngineRandom {

Random& Generator();
// From min up to but not including max; min when the two are equal.
int Range(int min, int max);
// From min to max, both possible.
float Range(float min, float max);
// Uniform in [0, 1).
float Value();

}  // namespace EngineRandom

// The draws of the game's rules. `rnd` stands in for the shared generator when given.
class ToolsShared {
 public:
  // While the flag is set, every draw yields the fixed value.
  static inline bool FakeRandomFlag = false;
  static inline double FIXED_RANDOM_SEED = 0.5;

  static Random& Generator();
  static void SetRandom(int seed);

  // In [lower bound, upper bound), whichever comes first.
  static double GetRandom(double a, double b, Random* rnd = nullptr);
  // From a to b, both included.
  static int GetRandomInt(int a, int b, Random* rnd = nullptr);
  static float GetRandomFloat(float a, float b, Random* rnd = nullptr);
  static bool GetRandomBool(Random* rnd = nullptr);
  // Consumes a draw only when 0 <= x < 1.
  static bool ProbabilityTest(double x, Random* rnd = nullptr);
  // An index into `weights`; 0 when nothing has any weight.
  static int GetRandomWeight(std::span<const int> weights, Random* rnd = nullptr);

  // One element, or a default-made one (null, 0, "") when there is none.
  template <std::ranges::forward_range List>
  static auto GetRandomElement(List&& list, Random* rnd = nullptr) {
    using Element = std::ranges::range_value_t<List>;
    const auto size = static_cast<int>(std::ranges::distance(list));
    if (size == 0) return Element{};
    return Element(*std::ranges::next(std::ranges::begin(list), GetRandomInt(0, size - 1, rnd)));
  }
  template <class T>
  static T GetRandomElement(std::initializer_list<T> list, Random* rnd = nullptr) {
    return GetRandomElement(std::span(list), rnd);
  }
  template <class T>
  static T GetRandomElementInList(const std::vector<T>& list, Random* rnd = nullptr) {
    return GetRandomElement(list, rnd);
  }

  // `count` distinct elements in the order of drawing; the whole list, undrawn, if it is shorter.
  template <std::ranges::forward_range List>
  static auto GetRandomElementListInList(List&& list, int count, Random* rnd = nullptr) {
    std::vector<std::ranges::range_value_t<List>> left, drawn;
    for (auto&& element : list) left.push_back(element);
    if (std::ssize(left) < count) return left;
    while (std::ssize(drawn) < count) {
      const auto pick = left.begin() + GetRandomInt(0, static_cast<int>(left.size()) - 1, rnd);
      drawn.push_back(std::move(*pick));
      left.erase(pick);
    }
    return drawn;
  }

  // Up to `count` distinct keys drawn by weight from (key, weight) pairs, whose order matters: pass
  // an OrderedMap or a vector of pairs.
  template <class Dict>
  static auto GetRandomElementListInWeightDict(const Dict& dict, int count, Random* rnd = nullptr) {
    std::vector<std::remove_cvref_t<decltype(std::begin(dict)->first)>> keys, drawn;
    std::vector<int> weights;
    for (const auto& [key, weight] : dict) {
      keys.push_back(key);
      weights.push_back(weight);
    }
    while (std::ssize(drawn) < count && !keys.empty()) {
      const int index = GetRandomWeight(weights, rnd);
      drawn.push_back(std::move(keys[index]));
      keys.erase(keys.begin() + index);
      weights.erase(weights.begin() + index);
    }
    return drawn;
  }

  // `n` elements in random order, or the list as it is when it has no more than that. Leaves the
  // shared generator alone.
  template <class T>
  static std::vector<T> GenerateRandomListNotRepeat(const std::vector<T>& list, int n) {
    if (n >= std::ssize(list)) return list;
    std::vector<T> result;
    for (const std::size_t index : RandomOrder(list.size())) {
      if (std::ssize(result) < n) result.push_back(list[index]);
    }
    return result;
  }

 private:
  static std::vector<std::size_t> RandomOrder(std::size_t size);
};

}  // namespace kalvor
