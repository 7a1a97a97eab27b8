#include <gmock/gmock.h>

#include "support/logged_errors.hpp"

namespace {

// Watches the log of each test, set-up and tear-down included.
class ErrorWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { kalvor::WatchLoggedErrors(true); }
  void OnTestEnd(const testing::TestInfo&) override { kalvor::WatchLoggedErrors(false); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch);
  return RUN_ALL_TESTS();
}
