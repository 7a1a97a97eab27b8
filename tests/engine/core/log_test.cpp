#include "engine/core/log.hpp"

#include <gmock/gmock.h>

#include "engine/core/profiler.hpp"
#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using LogTest = FreshProcessTest;

TEST_F(LogTest, OnlyAMessageWithArgumentsIsAFormat) {
  constexpr ILogger kLogger = LogManager::GetLogger("Battle");
  kLogger.Debug("{not a format");
  kLogger.Warn("{0} left", 5);
  LogUtils::Fatal("{0}");
  EXPECT_THAT(log.Lines(), ElementsAre("Battle:{not a format", "Battle:5 left", "{0}"));
  EXPECT_THAT(log.Warnings(), ElementsAre("Battle:5 left"));
  EXPECT_THAT(log.Errors(), ElementsAre("{0}"));
}

TEST_F(LogTest, SamplesBelowTheProfileLevelAreNotCounted) {
  TProfiler::SetProfileLevel(1);
  TProfiler::BeginSample("outer");
  TProfiler::BeginSample("inner");
  TProfiler::EndSample();
  EXPECT_EQ(TProfiler::SampleLevel(), 1);
  TProfiler::EndSample();
  EXPECT_EQ(TProfiler::SampleLevel(), 0);
}

}  // namespace
}  // namespace kalvor
