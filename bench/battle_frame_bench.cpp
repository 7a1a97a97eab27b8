/*
 * Times single frames of a crowded battle: each iteration moves the stage on by a sixtieth of a
 * second and then has the window draw. The battle runs on from one iteration to the next, so it
 * has to outlast the whole measurement.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>

#include "engine/scene/stage.hpp"
#include "support/screen/busy_battle.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

// The first twenty seconds of five against five, the entrance included.
void BattleFrame(benchmark::State& state) {
  const FreshProcess process;
  Screen screen;
  const Task<BattleResultInfo> battle = OpenBusyBattle(5);
  screen.Grab();
  for (auto _ : state) {
    Stage::Instance().Step(1.0 / 60);
    QEvent draw(QEvent::UpdateRequest);
    // sendEvent returns only after the event is handled, unlike postEvent, so the handling is part
    // of the measured time.
    QCoreApplication::sendEvent(&screen.Window(), &draw);
  }
  if (battle.IsDone()) state.SkipWithError("The battle ended before the measurement did.");
  UIManager::Instance().CloseAllWindows();
}
// 1200 frames of 1/60 second make the twenty seconds.
BENCHMARK(BattleFrame)->Name("Frame/Battle")->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace kalvor
