/*
 * Cancels leftover tasks and, after a failure, prints errors that the capture kept off the
 * console.
 */
#include "support/fresh_process.hpp"

#include <cstdio>

#include "engine/core/task.hpp"

namespace kalvor {

void FreshProcessTest::TearDown() {
  CancelAllTasks();
  if (!HasFailure()) return;
  for (const std::string& error : log.Errors()) std::printf("Logged error: %s\n", error.c_str());
}

}  // namespace kalvor
