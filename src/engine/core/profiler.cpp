/*
 * Counts the open samples in one process-wide counter and those within the profile level in
 * another.
 */
#include "engine/core/profiler.hpp"

#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

struct Levels {
  int profile = -1;
  int current = 0;
  int sampled = 0;
};

Levels& TheLevels() { return ProcessSlot<Levels>::Get(); }

}  // namespace

void TProfiler::SetProfileLevel(int level) { TheLevels().profile = level; }

void TProfiler::BeginSample(std::string_view /*name*/) {
  auto& [profile, current, sampled] = TheLevels();
  ++current;
  if (profile < 0 || profile >= current) ++sampled;
}

void TProfiler::EndSample() {
  Levels& levels = TheLevels();
  // With a profile level of 1, two nested samples give current 2 and sampled 1; the inner end
  // leaves sampled at 1, the outer one lowers it to 0.
  if (levels.sampled >= levels.current) --levels.sampled;
  --levels.current;
}

int TProfiler::CurrentLevel() { return TheLevels().current; }
int TProfiler::SampleLevel() { return TheLevels().sampled; }

}  // namespace kalvor
