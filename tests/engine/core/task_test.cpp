/*
 * Checks coroutine tasks: how they finish, raise, share an outcome and unwind when a group is
 * cancelled. The fixture's After writes to trace when its wait is over and again when its frame
 * goes, so an expected trace gives both what ran and the order of unwinding. Tasks made inside the
 * function passed to group.Run go with that group on Cancel, unless RunUngrouped made them.
 */
#include "engine/core/task.hpp"

#include <gmock/gmock.h>

#include "engine/core/game_clock.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/scope_exit.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test {
 protected:
  // This body runs before trace and group are destroyed, so a frame that goes during the reset can
  // still write its "~name".
  ~TaskTest() override { ResetProcessState(); }

  // Notes its name when it gets past the wait, and "~name" when its frame goes.
  Task<> After(Task<> wait, std::string name, Task<> lastWait = {}) {
    const ScopeExit leave([&] { trace.push_back("~" + name); });
    co_await wait;
    trace.push_back(name);
    co_await lastWait;
  }

  Task<> CancelOwnGroup(bool waitFirst) {
    if (waitFirst) co_await NextFrame();
    group.Cancel();
    trace.push_back("cancelled");
    // A coroutine that cancelled its own group stops at this await. The callee's body does not
    // start either, so neither "too late" nor "~too late" may reach the trace.
    co_await After({}, "too late");
    trace.push_back("too late");
  }

  std::vector<std::string> trace;
  TaskGroup group;
};

Task<int> One() { co_return 1; }

Task<int> Sum(int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += co_await One();
  co_return sum;
}

Task<> FailAfter(double seconds) {
  co_await Delay(seconds);
  throw std::logic_error("broken");
}

// Were each finished await resumed by a nested call, a million of them would overflow the stack.
TEST_F(TaskTest, AMillionFinishedAwaitsUseNoStack) { EXPECT_EQ(Sum(1'000'000).Result(), 1'000'000); }

TEST_F(TaskTest, DelaysFollowTheScaledClock) {
  const Task<> scaled = Delay(1.0);
  const Task<> unscaled = DelayUnscaled(1.0);
  GameClock::SetTimeScale(2);
  // With steps of 1/60 s at scale 2, 29 frames make 0.97 scaled seconds and the 30th makes 1.0,
  // while the unscaled delay stands at 0.5.
  for (int frame = 0; frame < 29; ++frame) GameClock::Step();
  EXPECT_TRUE(scaled.IsPending());
  GameClock::Step();
  EXPECT_TRUE(scaled.IsDone());
  EXPECT_TRUE(unscaled.IsPending());
}

TEST_F(TaskTest, WhenAllWaitsForAllBeforeItRaises) {
  EXPECT_THROW(Finish(WhenAll(FailAfter(0.1), After(Delay(1.0), "slow"))), std::logic_error);
  EXPECT_THAT(trace, ElementsAre("slow", "~slow"));
}

TEST_F(TaskTest, TheFirstOutcomeReachesEveryWaiter) {
  const CompletionSource<int> source;
  Task<int> early = source.Wait();
  EXPECT_TRUE(source.SetResult(7));
  EXPECT_FALSE(source.SetResult(8));
  EXPECT_EQ(early.Result(), 7);
  EXPECT_EQ(source.Wait().Result(), 7);
}

TEST_F(TaskTest, ACancelledGroupUnwindsInnermostFirstAndNeverRunsAgain) {
  const CompletionSource<> answer;
  const Task<> task = group.Run([&] { return After(After(answer.Wait(), "inner"), "outer"); });
  After(answer.Wait(), "bystander").Forget();
  group.Cancel();
  // The cancelled waiters must have left the source by now, or "inner" would follow here.
  answer.SetResult();
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_THAT(trace, ElementsAre("~inner", "~outer", "bystander", "~bystander"));
}

TEST_F(TaskTest, ATaskCanCancelItsOwnGroup) {
  for (const bool waitFirst : {true, false}) {
    trace.clear();
    group.Run([&] { return After(Delay(5.0), "sibling"); }).Forget();
    const Task<> task = group.Run([&] { return After(CancelOwnGroup(waitFirst), "outer"); });
    GameClock::Step();
    EXPECT_TRUE(task.IsCancelled());
    if (waitFirst) {
      EXPECT_THAT(trace, ElementsAre("~sibling", "cancelled", "~outer"));
    } else {
      // Without the wait, the cancel happens while After's argument is still being made. The outer
      // body is not entered, so it has no guard to write "~outer".
      EXPECT_THAT(trace, ElementsAre("~sibling", "cancelled"));
    }
  }
}

// The run waits for a window, which waits for the rules again: those refer to the locals of the first.
TEST_F(TaskTest, AChainThroughAnotherGroupStillUnwindsInnermostFirst) {
  TaskGroup window;
  // The inner lambda refers to the parameter rules, which is sound because Run calls its function
  // before it returns.
  const auto throughWindow = [&](Task<> rules) {
    return After(window.Run([&] { return After(std::move(rules), "window"); }), "outer");
  };
  group.Run([&] { return throughWindow(After(After(NextFrame(), "first", Delay(1.0)), "inner")); }).Forget();
  GameClock::Step();
  group.Cancel();
  EXPECT_THAT(trace, ElementsAre("first", "~first", "~inner", "~window", "~outer"));

  trace.clear();
  group.Run([&] { return throughWindow(CancelOwnGroup(true)); }).Forget();
  GameClock::Step();
  EXPECT_THAT(trace, ElementsAre("cancelled", "~window", "~outer"));
}

TEST_F(TaskTest, UngroupedWorkOutlivesItsCaller) {
  group.Run([&] { return After(RunUngrouped([&] { return After(NextFrame(), "title"); }), "run"); }).Forget();
  group.Cancel();
  GameClock::Step();
  EXPECT_THAT(trace, ElementsAre("~run", "title", "~title"));
}

TEST_F(TaskTest, ASourceThatGoesUnansweredCancelsItsWaiters) {
  std::optional<CompletionSource<>> window(std::in_place);
  const Task<> task = After(window->Wait(), "caller");
  window.reset();
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_THAT(trace, ElementsAre("~caller"));
}

}  // namespace
}  // namespace kalvor
