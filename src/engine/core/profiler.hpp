#pragma once

#include <string_view>

namespace kalvor {

// Tracks how deeply named samples are nested; a development aid that measures nothing itself.
class TProfiler {
 public:
  // The deepest level that counts as sampled; every level when negative.
  static void SetProfileLevel(int level);

  static void BeginSample(std::string_view name);
  static void EndSample();
  static void BeginFirstSample(std::string_view name) { BeginSample(name); }
  static void EndFirstSample() { EndSample(); }

  static int CurrentLevel();
  // How many of the open samples lie within the profile level.
  static int SampleLevel();
};

}  // namespace kalvor
