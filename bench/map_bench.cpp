/*
 * Times single frames of the map while the hero is kept moving. Every thirtieth frame starts a new
 * step and a new floating text, and each iteration then advances the stage and has the window
 * draw.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include "engine/scene/stage.hpp"
#include "run/map_game_manager.hpp"
#include "support/screen/busy_map.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

// The map's dearest frame: the hero runs, gains rise over him, and a moving camera has the whole screen drawn again.
void MapFrame(benchmark::State& state) {
  const FreshProcess process;
  Screen screen;
  OpenBusyMap();
  screen.Grab();
  IMapGameUI& view = MapGameManager::Instance().MapGameUI();
  const MapPlayerPtr hero = MapGameManager::CurrentPlayer();

  constexpr int kFramesToAStep = 30;
  int frame = 0;
  for (auto _ : state) {
    if (frame % kFramesToAStep == 0) {
      // Frames 0 to 29 give 0, so right; frames 30 to 59 give 1, so left; frame 60 turns right
      // again. Only the keys alternate: the hero's location goes on clockwise at every step.
      const bool right = frame / kFramesToAStep % 2 == 0;
      screen.KeyUp(right ? Qt::Key_A : Qt::Key_D);
      screen.KeyDown(right ? Qt::Key_D : Qt::Key_A);
      hero->CurrentLocation = hero->CurrentLocationInstance()->ClockwiseLocation;
      view.MovePlayer(hero, 1).Forget();
      view.PopPassInfo("生命+1").Forget();
    }
    ++frame;
    Stage::Instance().Step(1.0 / 60);
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&screen.Window(), &draw);
  }
  // The run is reset before its windows close, the order that MainProcedure::LeaveRun keeps as
  // well.
  MapGameManager::Instance().Reset();
  UIManager::Instance().CloseAllWindows();
}
BENCHMARK(MapFrame)->Name("Frame/Map")->Unit(benchmark::kMillisecond)->Iterations(660);

}  // namespace
}  // namespace kalvor
