/*
 * Takes the place of the map's display and turns each request of the run into a line of text in
 * `calls`. What goes through Note shows nothing and does not wait, so a run moves on until
 * WaitingForPlayerOperation. That call suspends on a source kept in `wait_`, which Answer
 * completes; Answer is therefore valid only while IsWaiting is true.
 */
#include "support/scripted_map_view.hpp"

#include <algorithm>
#include <stdexcept>

#include "data/location_instance.hpp"
#include "data/map_player.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

// Nothing here waits, so a hero who never comes home would hang the test.
constexpr std::size_t kMostCalls = 100'000;

std::string Where(const LocationInstance* cell) { return Format("{0},{1}", cell->Position.x, cell->Position.y); }

}  // namespace

void ScriptedMapView::Answer(PlayerOperation operation) {
  if (!wait_) throw std::logic_error("The run is not waiting for an operation.");
  wait_->SetResult(operation);
}

// Counts each call at most once, by substring: "RefreshLocation" also finds "RefreshLocations",
// and "MovePlayer 山贼 1" also finds a move of 12 steps.
int ScriptedMapView::Count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(calls, [&](const std::string& call) { return Contains(call, part); }));
}

Task<> ScriptedMapView::Note(std::string call) {
  calls.push_back(std::move(call));
  // The call is noted before the check, so number 100,001 is still in `calls` when its task is
  // cancelled.
  if (calls.size() > kMostCalls) co_await CancelCurrentTask();
}

Task<PlayerOperation> ScriptedMapView::WaitingForPlayerOperation() {
  calls.push_back("WaitingForPlayerOperation");
  // Clears the wait however the coroutine ends, by an answer or by cancellation. Otherwise
  // IsWaiting would stay true and Answer would complete a wait that is already over.
  const ScopeExit over([this] { wait_.reset(); });
  co_return co_await wait_.emplace().Wait();
}

// These two return no task that could be cancelled, so they write to `calls` directly. Their
// entries still count towards the limit that the next Note checks.
void ScriptedMapView::DisablePlayerOperation() { calls.push_back("DisablePlayerOperation"); }
void ScriptedMapView::RefreshPlayerInfo(MapPlayerPtr player) { calls.push_back("RefreshPlayerInfo " + player->Key); }

Task<> ScriptedMapView::InitGameBoard(MapInstance&) { return Note("InitGameBoard"); }
Task<> ScriptedMapView::InitPlayer(std::vector<MapPlayerPtr> players) {
  // Notes only the number of players; who they are is not in the text.
  return Note(Format("InitPlayer {0}", players.size()));
}
Task<> ScriptedMapView::RefreshLocations(MapInstance&) { return Note("RefreshLocations"); }
Task<> ScriptedMapView::SpawnMonster(MapPlayerPtr monster) { return Note("SpawnMonster " + monster->Key); }
Task<> ScriptedMapView::DestroyMonster(MapPlayerPtr player) { return Note("DestroyMonster " + player->Key); }
Task<> ScriptedMapView::RefreshLocation(LocationInstance* location) {
  return Note("RefreshLocation " + Where(location));
}
Task<> ScriptedMapView::PopPassInfo(std::string info) { return Note("PopPassInfo " + info); }
Task<> ScriptedMapView::DebugLog(std::string log) { return Note("DebugLog " + log); }
Task<> ScriptedMapView::FadeOut() { return Note("FadeOut"); }
Task<> ScriptedMapView::FadeIn() { return Note("FadeIn"); }

Task<> ScriptedMapView::MovePlayer(MapPlayerPtr player, int steps) {
  return Note(Format("MovePlayer {0} {1}", player->Key, steps));
}

Task<> ScriptedMapView::AddGod(std::string key, LocationInstance* location) {
  return Note(Format("AddGod {0} {1}", key, Where(location)));
}

Task<> ScriptedMapView::RemoveGod(std::string key, bool isDisappear) {
  return Note(Format("RemoveGod {0} {1}", key, isDisappear));
}

Task<> ScriptedMapView::AddTriggerToLocation(std::string key, LocationInstance* location) {
  return Note(Format("AddTriggerToLocation {0} {1}", key, Where(location)));
}

}  // namespace kalvor
