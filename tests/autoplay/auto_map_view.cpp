/*
 * Answers the run's calls to its map by writing them to the journal, and uses the hero's steps to
 * watch over the run. Each step first looks for broken invariants, then for a run that has gone on
 * too long, and only then is noted.
 */
#include "autoplay/auto_map_view.hpp"

#include "autoplay/invariants.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player.hpp"
#include "engine/core/scope_exit.hpp"

namespace kalvor {
namespace {

// The last boss comes in round 120, and each defeat chance is good for one more lap at most.
constexpr int kMostRounds = 400;

}  // namespace

Task<PlayerOperation> AutoMapView::WaitingForPlayerOperation() {
  // Runs when the wait is answered and also when the suspended task is destroyed, so a cancelled
  // run does not leave IsWaiting true.
  const ScopeExit over([this] { wait_.reset(); });
  co_return co_await wait_.emplace().Wait();
}

Task<> AutoMapView::SpawnMonster(MapPlayerPtr monster) {
  return Note("appears", Format("{0}, level {1}", monster->Key, monster->Level));
}

Task<> AutoMapView::DestroyMonster(MapPlayerPtr player) { return Note("vanishes", player->Key); }

Task<> AutoMapView::MovePlayer(MapPlayerPtr player, int steps) {
  // Monsters move through here too, but only the hero's moves are checked and noted.
  if (!player->IsPlayer()) return {};
  if (steps == 0) return Note("placed", Format("{0},{1}", player->CurrentLocation.x, player->CurrentLocation.y));
  GameRuntimeData& run = GameRuntimeData::Instance();
  for (std::string& fault : BrokenInvariants(run)) journal_.Fail(std::move(fault));
  // Round 400 still passes, and round 401 stalls the run.
  if (run.CurrentRound > kMostRounds) journal_.Stall(Format("Round {0} has come, and no end.", run.CurrentRound));
  return Note("step",
              Format("round {0}, cell {1},{2}, health {3}/{4}, money {5}", run.CurrentRound, player->CurrentLocation.x,
                     player->CurrentLocation.y, player->Health, player->MaxHealth(), player->Money()));
}

Task<> AutoMapView::Note(std::string_view kind, std::string_view text) {
  journal_.Note(kind, text);
  return {};
}

}  // namespace kalvor
