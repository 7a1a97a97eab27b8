/*
 * Checks what the log records and when a logged error fails a test. An error that no
 * ExpectLoggedError or AllowLoggedError covers counts as a failure, which the tests catch with
 * EXPECT_NONFATAL_FAILURE. One test runs this program again to see the result of a late error.
 */
#include "engine/core/log.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/profiler.hpp"
#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using LogTest = FreshProcessTest;

TEST_F(LogTest, OnlyAMessageWithArgumentsIsAFormat) {
  constexpr ILogger kLogger = LogManager::GetLogger("Battle");
  // Without arguments the text is written as it stands, so a lone brace is no error.
  kLogger.Debug("{not a format");
  kLogger.Warn("{0} left", 5);
  const ExpectLoggedError expected{"{0}"};
  LogUtils::Fatal("{0}");
  EXPECT_THAT(log.Lines(), ElementsAre("Battle:{not a format", "Battle:5 left", "{0}"));
  EXPECT_THAT(log.Warnings(), ElementsAre("Battle:5 left"));
  EXPECT_THAT(log.Errors(), ElementsAre("{0}"));
}

TEST_F(LogTest, AnErrorFailsTheTestUnlessItWasExpected) {
  EXPECT_NONFATAL_FAILURE(LogUtils::LogError("走火入魔"), "Unexpected Error logged: 走火入魔");
  EXPECT_NONFATAL_FAILURE(EngineLog::Write(LogType::Exception, "task"), "Unexpected Exception logged: task");
  EXPECT_NONFATAL_FAILURE({ const ExpectLoggedError expected{"走火入魔"}; }, R"(containing "走火入魔"; none came)");
  {
    const AllowLoggedError allowed{"经脉"};
    // Each expected text must turn up before the scope ends, as the missing 入魔 below shows.
    const ExpectLoggedError expected{"走火", "入魔"};
    LogUtils::LogError("走火");
    LogUtils::LogError("入魔");
    LogUtils::LogError("经脉逆行");
    LogUtils::LogWarning("不妨");
  }
  // The statement sits in a lambda because the macro would split its argument at the comma between
  // the braces.
  const auto halfCame = [] {
    const ExpectLoggedError expected{"走火", "入魔"};
    LogUtils::LogError("走火");
  };
  EXPECT_NONFATAL_FAILURE(halfCame(), R"(containing "入魔")");
}

// Run only by the test below, in a process of its own: its error comes after its last test has ended.
class DISABLED_LateError : public testing::Test {
 public:
  static void TearDownTestSuite() { LogUtils::LogError("散功"); }
};

TEST_F(DISABLED_LateError, EndsQuietly) {}

TEST_F(LogTest, AnErrorBetweenTestsFailsTheRun) {
  // The filter keeps the new process to the one disabled test; without it this test would start
  // itself again and again.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string run =
      "'" + self + "' --gtest_also_run_disabled_tests --gtest_filter=DISABLED_LateError.* >/dev/null";
  EXPECT_NE(std::system(run.c_str()), 0);
}

TEST_F(LogTest, SamplesBelowTheProfileLevelAreNotCounted) {
  TProfiler::SetProfileLevel(1);
  TProfiler::BeginSample("outer");
  TProfiler::BeginSample("inner");
  TProfiler::EndSample();
  // inner was above the profile level and not counted, so its EndSample must not take away outer's
  // count.
  EXPECT_EQ(TProfiler::SampleLevel(), 1);
  TProfiler::EndSample();
  EXPECT_EQ(TProfiler::SampleLevel(), 0);
}

}  // namespace
}  // namespace kalvor
