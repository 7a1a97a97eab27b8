/*
 * Runs the game's frame loop on a Qt timer. Open starts the clock and the timer; each Tick steps
 * the stage by the time since the last one and then sets the pace for the next.
 */
#include "platform/game_window.hpp"

#include <QScreen>
#include <algorithm>

#include "engine/core/engine_core.hpp"

namespace kalvor {
namespace {

constexpr QSize kSmallestSize{800, 450};
constexpr double kShareOfScreen = 0.85;
// After a stall the game goes on from where it was, and does not leap.
constexpr double kLongestFrame = 0.1;

}  // namespace

GameWindow::GameWindow() {
  window_.setTitle("Kalvor");
  window_.setMinimumSize(kSmallestSize);
  const QSize room = (window_.screen()->availableSize() * kShareOfScreen).boundedTo(Stage::kDesignSize);
  window_.resize(Stage::kDesignSize.scaled(room, Qt::KeepAspectRatio).expandedTo(kSmallestSize));
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &window_, [this] { Tick(); });
}

void GameWindow::Open() {
  window_.show();
  clock_.start();
  timer_.start(0);
}

void GameWindow::Tick() {
  const qint64 now = clock_.nsecsElapsed();
  // Nanoseconds to seconds, capped: a stall of 3 s steps the stage by 0.1 s.
  stage_.Step(std::min((now - std::exchange(lastTickNanoseconds_, now)) / 1e9, kLongestFrame));

  const int target = EngineCore::Instance().TargetFrameRate();
  const double rate = target > 0 ? target : std::clamp(window_.screen()->refreshRate(), 30.0, 144.0);
  // Whole milliseconds, rounded down: 60 Hz gives 16. Set only on a change, since setting it
  // restarts a running timer.
  if (const int interval = static_cast<int>(1000 / rate); interval != timer_.interval()) timer_.setInterval(interval);
}

}  // namespace kalvor
