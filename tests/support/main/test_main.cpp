#include <gmock/gmock.h>

#include "support/logged_errors.hpp"

namespace {

// Watches the log from the first test to the last: an error inside a test fails that test, and one
// between tests (a suite's set-up or tear-down, a task that ends late) fails the whole run.
class ErrorWatch : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override { kalvor::WatchLoggedErrors(true); }
  void OnTestProgramEnd(const testing::UnitTest&) override { kalvor::WatchLoggedErrors(false); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch);
  return RUN_ALL_TESTS();
}
