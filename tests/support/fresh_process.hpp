#pragma once

#include <gtest/gtest.h>

#include "engine/core/process_state.hpp"
#include "engine/core/random.hpp"
#include "support/captured_log.hpp"
#include "support/logged_errors.hpp"

namespace kalvor {

// For its lifetime the process is as if just started: no singletons, tasks, saves or preferences, the clock at zero,
// and a fixed random seed.
class FreshProcess {
 public:
  explicit FreshProcess(std::uint64_t seed = 1) {
    ResetProcessState();
    SeedRandom(seed);
  }
  ~FreshProcess() { ResetProcessState(); }
  FreshProcess(const FreshProcess&) = delete;
  FreshProcess& operator=(const FreshProcess&) = delete;
};

// The base of test fixtures: a fresh process whose log is captured.
class FreshProcessTest : public testing::Test {
 protected:
  // Runs before the members of derived fixtures go, which waiting tasks may refer to.
  void TearDown() override;

  CapturedLog log;

 private:
  FreshProcess process_;
};

}  // namespace kalvor
