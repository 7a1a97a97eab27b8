#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/task.hpp"

namespace kalvor {

// The one clock behind every delay and tween, in seconds. The frame loop advances it; tests step it by hand.
class GameClock {
 public:
  static double Time();
  static double DeltaTime();
  static double UnscaledTime();
  static double UnscaledDeltaTime();
  static std::int64_t FrameCount();

  // 0 pauses, 2 doubles the speed.
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Begins a frame: moves the time on and resumes the tasks that wait for it.
  static void Advance(double realSeconds);
  // Resumes the tasks that wait for the end of the frame.
  static void EndFrame();
  // A whole frame, where nothing has to happen between its beginning and its end.
  static void Step(double realSeconds = 1.0 / 60);

  static void Reset();
};

Task<> NextFrame();
Task<> EndOfFrame();

// Waits for scaled time, and for one frame at least.
Task<> Delay(double seconds);
Task<> Delay(int) = delete;  // Write 1.0: a whole number is too easily meant as milliseconds.
Task<> DelayUnscaled(double seconds);

// Asks at once, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition);

}  // namespace kalvor
