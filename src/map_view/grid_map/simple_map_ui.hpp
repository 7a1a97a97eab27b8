#pragma once

#include <map>

#include "data/grid_pos.hpp"
#include "engine/scene/component.hpp"
#include "run/map_game_ui.hpp"

namespace kalvor {

// The map as a plain grid of buttons, on the scene "GridMap". It is a prototype and cannot carry a run.
class SimpleMapUI : public Component, public IMapGameUI {
 public:
  Task<> InitGameBoard(MapInstance& mapInstance) override;
  Task<> InitPlayer(std::vector<MapPlayerPtr> players) override;
  Task<PlayerOperation> WaitingForPlayerOperation() override;
  // A monster's marker does not scroll with the board.
  Task<> SpawnMonster(MapPlayerPtr monster) override;
  Task<> DestroyMonster(MapPlayerPtr player) override;
  Task<> MovePlayer(MapPlayerPtr player, int steps) override;
  Task<> RefreshLocation(LocationInstance* location) override;
  void RefreshPlayerInfo(MapPlayerPtr player) override;
  Task<> DebugLog(std::string log) override;
  Task<> ShowRollDice(std::vector<int> diceNumbers) override;

  // The request stays until a wait takes it.
  void RollDice() { rollDice_ = true; }
  void RefreshStatus(const MapPlayer& player) const;

  Task<> RefreshLocations(MapInstance&) override { Unsupported("RefreshLocations"); }
  void DisablePlayerOperation() override { Unsupported("DisablePlayerOperation"); }
  Task<> AddGod(std::string, LocationInstance*) override { Unsupported("AddGod"); }
  Task<> RemoveGod(std::string, bool) override { Unsupported("RemoveGod"); }
  Task<> AddTriggerToLocation(std::string, LocationInstance*) override { Unsupported("AddTriggerToLocation"); }
  Task<> PopPassInfo(std::string) override { Unsupported("PopPassInfo"); }

 private:
  void Awake() override;
  void OnDestroy() override;

  void OnRollButton();
  void AddBlock(GridPos position, const LocationInstance* location);
  SceneObject Block(GridPos position) const;
  void AddMarker(const MapPlayerPtr& role, std::string_view name, const SceneObject& parent);
  QPointF CentreOf(GridPos position, const SceneObject& within) const;

  MapPlayerPtr player_;
  std::map<MapPlayerPtr, SceneObject> markers_;
  bool rollDice_ = false;
};

}  // namespace kalvor
