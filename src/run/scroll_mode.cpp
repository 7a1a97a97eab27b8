// The run on the scrolling map has no rounds: the view reports each step, and the loop only settles the laps.

#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {

Task<> MapGameManager::ScrollMapLoop(bool isNewGame) {
  co_await WhileBusy([&] { return OpenRun(isNewGame); });
  const GridPos start = CurrentPlayer()->CurrentLocation;
  for (;;) {
    const int period = CurrentXun();
    co_await WaitForPlayerCompleteRound(start);
    // Usually the initial location has settled this lap already.
    if (CurrentXun() == period) co_await WhileBusy([this] { return Survive(SettleXun()); });
  }
}

Task<> MapGameManager::WaitForPlayerCompleteRound(GridPos start) {
  while (co_await nextScrollStep_.Wait() != start) {
  }
}

void MapGameManager::OnPlayerMoveToNextGrid(const MapPlayerPtr&) {
  if (!IsRunning()) return;
  LogUtils::Log("玩家移动到下一格");
  RunTask([this] { return ScrollStep(); }).Forget();
}

// The hero has moved before the first wait, so the view finds him on his new cell. It meets the roles there itself.
Task<> MapGameManager::ScrollStep() {
  const MapPlayerPtr hero = CurrentPlayer();
  LocationInstance* cell = MoveToNextCell(*hero);
  co_await Survive(ApplyStepEffects(hero));
  co_await RunPassEvents(cell);
  co_await FinishStep(hero);
  std::exchange(nextScrollStep_, {}).SetResult(cell->Position);
}

}  // namespace kalvor
