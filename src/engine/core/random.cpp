/*
 * Supplies three separate random streams, for the game's rules, the engine and the GUIDs, seeded
 * together and kept in one process-wide slot. Making a GUID or an engine roll therefore does not
 * shift the numbers the rules see. Draws for the rules go through Draw, which picks the fixed
 * value, the caller's generator or the shared one, in that order.
 */
#include "engine/core/random.hpp"

#include <bit>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

// SplitMix64: spreads one seed over many unrelated values.
std::uint64_t NextSeed(std::uint64_t& seed) {
  std::uint64_t z = seed += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

std::uint64_t SeedFromSystem() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

struct Sources {
  Sources() { Seed(SeedFromSystem()); }
  // The two overrides are static members outside the slot, so they are put back by hand when the
  // sources go.
  ~Sources() {
    ToolsShared::FakeRandomFlag = false;
    ToolsShared::FIXED_RANDOM_SEED = 0.5;
  }

  void Seed(std::uint64_t seed) {
    // Each source takes the next value from the seed, so changing the order of this list changes
    // what a seed produces. Replacing the whole object also drops its forced draws.
    for (Random* source : {&shared, &engine, &guids}) *source = Random(NextSeed(seed));
  }

  Random shared{0};
  Random engine{0};
  Random guids{0};
};

Sources& TheSources() { return ProcessSlot<Sources>::Get(); }

double Draw(Random* rnd) {
  if (ToolsShared::FakeRandomFlag) return ToolsShared::FIXED_RANDOM_SEED;
  return (rnd ? *rnd : ToolsShared::Generator()).NextDouble();
}

}  // namespace

Random::Random(std::uint64_t seed) {
  // Mixed words cannot all be zero, a state from which xoshiro would yield only zeros.
  for (std::uint64_t& word : state_) word = NextSeed(seed);
}

// xoshiro256**
std::uint64_t Random::NextBits() {
  auto& [a, b, c, d] = state_;
  const std::uint64_t result = std::rotl(b * 5, 7) * 9;
  const std::uint64_t shifted = b << 17;
  c ^= a;
  d ^= b;
  b ^= c;
  a ^= d;
  c ^= shifted;
  d = std::rotl(d, 45);
  return result;
}

double Random::NextDouble() {
  // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
  // and never rounds up to 1.
  if (forced_.empty()) return static_cast<double>(NextBits() >> 11) * 0x1p-53;
  const double draw = forced_.back();
  forced_.pop_back();
  return draw;
}

// Stored in reverse so that pop_back returns them in the given order: {0.1, 0.9} yields 0.1 first.
void Random::Force(const std::vector<double>& draws) { forced_.assign(draws.rbegin(), draws.rend()); }

void SeedRandom(std::uint64_t seed) { TheSources().Seed(seed); }

std::string NewGuid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit != 'x' && digit != 'y') continue;
    const std::uint64_t bits = TheSources().guids.NextBits();
    digit = digit == 'x' ? "0123456789abcdef"[bits % 16] : "89ab"[bits % 4];
  }
  return guid;
}

Random& EngineRandom::Generator() { return TheSources().engine; }

int EngineRandom::Range(int min, int max) {
  // Computed as double because max - min can overflow an int.
  const double span = static_cast<double>(max) - min;
  return static_cast<int>(min + std::trunc(span * Generator().NextDouble()));
}

float EngineRandom::Range(float min, float max) {
  // Rounding to single precision is what makes max possible.
  return static_cast<float>(min + (static_cast<double>(max) - min) * Generator().NextDouble());
}

// Cut to 24 bits, a float's precision, so that a draw just below 1 cannot round up to 1.
float EngineRandom::Value() { return static_cast<float>(std::floor(Generator().NextDouble() * 0x1p24) * 0x1p-24); }

Random& ToolsShared::Generator() { return TheSources().shared; }

void ToolsShared::SetRandom(int seed) { Generator() = Random(static_cast<std::uint64_t>(seed)); }

double ToolsShared::GetRandom(double a, double b, Random* rnd) {
  const auto [low, high] = std::minmax(a, b);
  return low + (high - low) * Draw(rnd);
}

int ToolsShared::GetRandomInt(int a, int b, Random* rnd) {
  // Adding 1.0 makes b reachable without overflowing at the largest int. A fixed value of 1 would
  // give 2 for the range 0 to 1, so the result is capped at b.
  const double drawn = std::trunc(GetRandom(a, b + 1.0, rnd));
  return a <= b && drawn > b ? b : static_cast<int>(drawn);
}

float ToolsShared::GetRandomFloat(float a, float b, Random* rnd) { return static_cast<float>(GetRandom(a, b, rnd)); }

bool ToolsShared::GetRandomBool(Random* rnd) { return GetRandomInt(0, 1, rnd) != 0; }

bool ToolsShared::ProbabilityTest(double x, Random* rnd) {
  if (x < 0) return false;
  return x >= 1 || GetRandom(0, 1, rnd) < x;
}

int ToolsShared::GetRandomWeight(std::span<const int> weights, Random* rnd) {
  // For weights {2, 0, 3} the total is 5; a draw of 2 passes over the sums 2 and 2 and stops at 5,
  // giving index 2. The strict comparison keeps an entry of weight 0 from being chosen.
  const double drawn = GetRandom(0, std::accumulate(weights.begin(), weights.end(), 0.0), rnd);
  double sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (drawn < sum) return i;
  }
  return 0;
}

std::vector<std::size_t> ToolsShared::RandomOrder(std::size_t size) {
  std::vector<std::uint64_t> keys(size);
  // Sorting the indices by random keys shuffles them; the keys come from the GUID stream to leave
  // the shared one alone.
  for (std::uint64_t& key : keys) key = TheSources().guids.NextBits();
  std::vector<std::size_t> order(size);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t index) { return keys[index]; });
  return order;
}

}  // namespace kalvor
