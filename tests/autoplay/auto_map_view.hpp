/*
 * Takes the place of the game's map window. The run asks for an operation and is suspended on
 * wait_; whoever drives the run sees that through IsWaiting, makes the player's moves and calls
 * Roll to let it go on. News worth telling goes to the journal, and the calls that would only draw
 * finish at once.
 */
#pragma once

#include <optional>

#include "autoplay/journal.hpp"
#include "run/map_game_ui.hpp"

namespace kalvor {

// A map that draws nothing, and holds the run at each operation wait until Roll.
class AutoMapView final : public IMapGameUI {
 public:
  explicit AutoMapView(Journal& journal) : journal_(journal) {}

  bool IsWaiting() const { return wait_.has_value(); }
  // Needs an open wait: without one, value() throws std::bad_optional_access.
  void Roll() { wait_.value().SetResult(PlayerOperation::RollDice); }

  Task<PlayerOperation> WaitingForPlayerOperation() override;
  Task<> SpawnMonster(MapPlayerPtr monster) override;
  Task<> DestroyMonster(MapPlayerPtr player) override;
  Task<> MovePlayer(MapPlayerPtr player, int steps) override;
  Task<> PopPassInfo(std::string info) override { return Note("pop", info); }
  Task<> DebugLog(std::string log) override { return Note("log", log); }
  Task<> AddGod(std::string key, LocationInstance*) override { return Note("god", key); }

  Task<> InitGameBoard(MapInstance&) override { return {}; }
  Task<> InitPlayer(std::vector<MapPlayerPtr>) override { return {}; }
  Task<> RefreshLocations(MapInstance&) override { return {}; }
  Task<> RemoveGod(std::string, bool) override { return {}; }
  Task<> RefreshLocation(LocationInstance*) override { return {}; }
  Task<> AddTriggerToLocation(std::string, LocationInstance*) override { return {}; }
  void DisablePlayerOperation() override {}
  void RefreshPlayerInfo(MapPlayerPtr) override {}

 private:
  Task<> Note(std::string_view kind, std::string_view text);

  // Not owned, so the journal must outlive the view.
  Journal& journal_;
  std::optional<CompletionSource<PlayerOperation>> wait_;
};

}  // namespace kalvor
