/*
 * Keeps one set of time readings and two queues of waiting tasks, one for the start of a frame and
 * one for its end. Advance writes the new readings before it resumes the first queue, so a resumed
 * task sees the time of its own frame; EndFrame resumes the second. Delays and conditions wait on
 * the first queue in a loop and look again after each frame.
 */
#include "engine/core/game_clock.hpp"

#include <algorithm>

namespace kalvor {
namespace {

// Frame times do not add up exactly: thirty sixtieths must count as half a second.
constexpr double kTolerance = 1e-6;

struct Reading {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  std::int64_t frameCount = 0;
  float timeScale = 1;
};
Reading now;

// Never destroyed: at exit the objects that a waiting task refers to may be gone already.
detail::WaitList& FrameWaiters() {
  static auto* const waiters = new detail::WaitList;
  return *waiters;
}

detail::WaitList& EndOfFrameWaiters() {
  static auto* const waiters = new detail::WaitList;
  return *waiters;
}

// `time` refers to the clock's own reading, so the loop sees it move across the wait. Half a
// second from time 0 is due at 0.499999, which lets the thirtieth frame of 1/60 end it even if the
// sum falls a hair short.
Task<> DelayOn(const double& time, double seconds) {
  const double due = time + seconds - kTolerance;
  do {
    co_await FrameWaiters();
  } while (time < due);
}

}  // namespace

double GameClock::Time() { return now.time; }
double GameClock::DeltaTime() { return now.deltaTime; }
double GameClock::UnscaledTime() { return now.unscaledTime; }
double GameClock::UnscaledDeltaTime() { return now.unscaledDeltaTime; }
std::int64_t GameClock::FrameCount() { return now.frameCount; }
float GameClock::TimeScale() { return now.timeScale; }
void GameClock::SetTimeScale(float scale) { now.timeScale = std::max(scale, 0.0f); }

void GameClock::Advance(double realSeconds) {
  now.unscaledDeltaTime = realSeconds;
  now.unscaledTime += realSeconds;
  // At scale 0 this is 0: scaled delays stand still while unscaled ones run on. At scale 2, a
  // frame of 0.02 adds 0.04.
  now.deltaTime = realSeconds * now.timeScale;
  now.time += now.deltaTime;
  ++now.frameCount;
  FrameWaiters().ResumeAll();
}

void GameClock::EndFrame() { EndOfFrameWaiters().ResumeAll(); }

void GameClock::Step(double realSeconds) {
  Advance(realSeconds);
  EndFrame();
}

void GameClock::Reset() {
  // A delay left waiting would keep its due time from the old clock: one due at 100 would sit
  // through another 100 seconds from 0.
  FrameWaiters().CancelAll();
  EndOfFrameWaiters().CancelAll();
  now = {};
}

Task<> NextFrame() { co_await FrameWaiters(); }

Task<> EndOfFrame() { co_await EndOfFrameWaiters(); }

Task<> Delay(double seconds) { return DelayOn(now.time, seconds); }

Task<> DelayUnscaled(double seconds) { return DelayOn(now.unscaledTime, seconds); }

// The condition is taken by value so that it lives in the coroutine for as long as the wait lasts.
Task<> WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await FrameWaiters();
}

}  // namespace kalvor
