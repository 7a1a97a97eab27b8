#pragma once

#include "engine/scene/ui_window.hpp"
#include "run/map_game_ui.hpp"

namespace kalvor {

class CardHand;
class CardTargeting;
class DiceManager;
class FollowTarget;
class HintPanel;
class LogPanel;
class MapFigures;
class QuestPanel;
class StatusPanel;
class TileMap;
class Town;

// The run's view on the scene "TileMap": it directs the scene's figures, markers and camera, and is itself the heads-up
// display. It stays open for the whole run, loads included, and is closed before the scene goes.
class TileMapUI : public UIWindow, public IMapGameUI {
 public:
  static constexpr std::string_view kTypeName = "TileMapUI";
  static constexpr std::string_view kLayout = "TileMapHud";

  bool NeedCenterUI() const override { return false; }

  Task<> InitGameBoard(MapInstance& mapInstance) override;
  Task<> InitPlayer(std::vector<MapPlayerPtr> players) override;
  Task<> RefreshLocations(MapInstance& mapInstance) override;

  Task<PlayerOperation> WaitingForPlayerOperation() override;
  void DisablePlayerOperation() override { EnableControls(false); }

  Task<> SpawnMonster(MapPlayerPtr monster) override;
  Task<> DestroyMonster(MapPlayerPtr player) override;
  Task<> MovePlayer(MapPlayerPtr player, int steps) override;
  Task<> MapPlayerSpeak(MapPlayerPtr player, std::string content) override;
  // For trying out the bubble; no control is bound to it.
  void TestMapPlayerSpeak() { MapPlayerSpeak(player_, "你可真棒呀！").Forget(); }
  void SetCameraFocus(const SceneObject& figure);

  Task<> AddGod(std::string key, LocationInstance* location) override;
  Task<> RemoveGod(std::string key, bool isDisappear) override;
  Task<> GodSpeak(std::string key, std::string content);
  Task<> RefreshLocation(LocationInstance* location) override;
  Task<> AddTriggerToLocation(std::string key, LocationInstance* location) override;

  void RefreshPlayerInfo(MapPlayerPtr player) override;
  Task<> PopPassInfo(std::string info) override;
  Task<> DebugLog(std::string log) override;
  Task<> ShowRollDice(std::vector<int> diceNumbers) override;

 private:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnSpawn() override;
  void OnDespawn() override;
  void Update() override;

  void EnableControls(bool enabled);
  void OnRollButton();
  void ShowRoleInfo();
  void FocusOnHero();
  void RefreshStatus(const MapPlayer& hero);
  Task<> SayOneOf(std::string key, std::vector<std::string> lines);

  // Of the scene.
  FollowTarget* camera_ = nullptr;
  DiceManager* dice_ = nullptr;
  TileMap* effects_ = nullptr;
  TileMap* highlight_ = nullptr;
  Town* town_ = nullptr;
  MapFigures* figures_ = nullptr;

  StatusPanel* status_ = nullptr;
  QuestPanel* quests_ = nullptr;
  HintPanel* hint_ = nullptr;
  LogPanel* log_ = nullptr;
  CardHand* hand_ = nullptr;
  CardTargeting* targeting_ = nullptr;

  MapPlayerPtr player_;
  int wait_ = 0;  // numbers the waits for the player: a roll counts only for its own
  bool rollDice_ = false;
  double lastPopTime_ = -1;
  int popsAtOnce_ = 0;
};

}  // namespace kalvor
