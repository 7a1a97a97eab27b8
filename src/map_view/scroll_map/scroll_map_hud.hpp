#pragma once

#include <optional>

#include "engine/scene/ui_window.hpp"
#include "run/map_game_ui.hpp"
#include "ui/role/role_bars.hpp"

namespace kalvor {

class IScrollMapRoleView;
class RoleInfoWidget;
class ScrollCardHand;
class ScrollMapController;

// The map view of the scrolling map: the hero's status and hand, and the maker of the role views. The map itself, its
// gods and its dice are not shown, so most of what the run asks of it is nothing to do.
class ScrollMapHud : public UIWindow, public IMapGameUI {
 public:
  static constexpr std::string_view kTypeName = "ScrollMapHud";

  bool NeedCenterUI() const override { return false; }
  bool IsScrolling() const override { return true; }

  // Puts the role at its stand point, ahead of the hero.
  Task<> SpawnNpc(MapPlayerPtr player);
  void OnStartButtonClick() { startRun_ = true; }
  void OnPauseButtonClick() { pause_ = !pause_; }

  Task<> InitGameBoard(MapInstance& mapInstance) override;
  Task<> InitPlayer(std::vector<MapPlayerPtr> players) override;
  Task<> DestroyMonster(MapPlayerPtr player) override;
  Task<> MovePlayer(MapPlayerPtr player, int steps) override;
  Task<PlayerOperation> WaitingForPlayerOperation() override;
  void DisablePlayerOperation() override;
  void RefreshPlayerInfo(MapPlayerPtr player) override;
  Task<> PopPassInfo(std::string info) override;
  Task<> DebugLog(std::string log) override;
  Task<> FadeOut() override { return FadeTo(0); }
  Task<> FadeIn() override { return FadeTo(1); }
  Task<> OnDragMapCard(MapPlayerPtr, std::string) override { return DebugLog("抽卡了！"); }
  Task<> MapPlayerSpeak(MapPlayerPtr, std::string) override { return DebugLog("说话"); }

  Task<> SpawnMonster(MapPlayerPtr) override { return {}; }
  Task<> StartTurn(MapPlayerPtr) override { return {}; }
  Task<> EndTurn(MapPlayerPtr) override { return {}; }
  Task<> RefreshLocations(MapInstance&) override { return {}; }
  Task<> RefreshLocation(LocationInstance*) override { return {}; }
  Task<> AddGod(std::string, LocationInstance*) override { return {}; }
  Task<> RemoveGod(std::string, bool) override { return {}; }
  Task<> SettleXun(MapPlayerPtr) override { return {}; }
  Task<> SettleRound(MapPlayerPtr) override { return {}; }
  Task<> ShowRollDice(std::vector<int>) override { return {}; }
  Task<> TriggerEvent(MapPlayerPtr, MapEvent) override { return {}; }
  Task<> AddTriggerToLocation(std::string, LocationInstance*) override { return {}; }
  Task<> RemoveTriggerFromLocation(std::string, LocationInstance*) override { return {}; }

 private:
  void OnSpawn() override;
  void Update() override;

  IScrollMapRoleView& CreateRoleView(std::string_view avatar) const;
  void UpdatePrompts() const;
  void RefreshRoleInfo(const MapPlayer& hero);
  Task<> FadeTo(double opacity);

  RoleInfoWidget* roleInfo_ = nullptr;
  ScrollCardHand* hand_ = nullptr;
  QPointer<ScrollMapController> controller_;
  bool startRun_ = false;
  bool pause_ = false;
  bool hadControl_ = false;
  std::optional<RoleGlance> shownHero_;
};

}  // namespace kalvor
