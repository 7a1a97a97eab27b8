#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/map_game_ui.hpp"

namespace kalvor {

// A map view that notes what it is asked and shows it at once. Only the operation wait stays open, until Answer.
class ScriptedMapView : public IMapGameUI {
 public:
  bool IsWaiting() const { return wait_.has_value(); }
  void Answer(PlayerOperation operation = PlayerOperation::RollDice);

  // How many of `calls` contain `part`.
  int Count(std::string_view part) const;
  bool Saw(std::string_view part) const { return Count(part) > 0; }

  bool IsScrolling() const override { return isScrolling; }
  Task<> InitGameBoard(MapInstance&) override;
  Task<> InitPlayer(std::vector<MapPlayerPtr> players) override;
  Task<> RefreshLocations(MapInstance&) override;
  Task<PlayerOperation> WaitingForPlayerOperation() override;
  void DisablePlayerOperation() override;
  Task<> SpawnMonster(MapPlayerPtr monster) override;
  Task<> DestroyMonster(MapPlayerPtr player) override;
  Task<> MovePlayer(MapPlayerPtr player, int steps) override;
  Task<> AddGod(std::string key, LocationInstance* location) override;
  Task<> RemoveGod(std::string key, bool isDisappear) override;
  Task<> RefreshLocation(LocationInstance* location) override;
  Task<> AddTriggerToLocation(std::string key, LocationInstance* location) override;
  void RefreshPlayerInfo(MapPlayerPtr player) override;
  Task<> PopPassInfo(std::string info) override;
  Task<> DebugLog(std::string log) override;
  Task<> FadeOut() override;
  Task<> FadeIn() override;

  // Each operation with its arguments, roles by key and cells by position: "MovePlayer 山贼 1", "AddGod 财神 3,0",
  // "RemoveGod 财神 True", "PopPassInfo 生命+1".
  std::vector<std::string> calls;
  bool isScrolling = false;

 private:
  Task<> Note(std::string call);

  std::optional<CompletionSource<PlayerOperation>> wait_;
};

}  // namespace kalvor
