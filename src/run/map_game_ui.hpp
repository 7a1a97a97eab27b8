#pragma once

#include <string>
#include <vector>

#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// The player's answer when the run waits for him. Load ends the run loop; every other answer lets the hero walk on.
enum class PlayerOperation { RollDice, Save, Load, Exit };

// Something that happens to a role at a place, as a view would announce it.
struct MapEvent {
  std::string Name;
  kalvor::TriggerType TriggerType{};
  kalvor::EventType EventType{};
};

// The map view that the run drives. The run changes its state first and then has the view show it, and goes on when
// the task completes. The tasks belong to the run, so they may be cancelled at any wait.
class IMapGameUI {
 public:
  virtual ~IMapGameUI() = default;

  // The scrolling map fades around its battles and fights them in a window of its own.
  virtual bool IsScrolling() const { return false; }

  // These three, in this order, draw a run from scratch: a new one, or one loaded into the open view.
  virtual Task<> InitGameBoard(MapInstance& mapInstance) = 0;
  virtual Task<> InitPlayer(std::vector<MapPlayerPtr> players) = 0;  // The hero comes first.
  virtual Task<> RefreshLocations(MapInstance& mapInstance) = 0;

  // Enables the player's controls, the hand of map cards among them, until he has chosen.
  virtual Task<PlayerOperation> WaitingForPlayerOperation() = 0;
  virtual void DisablePlayerOperation() = 0;

  virtual Task<> SpawnMonster(MapPlayerPtr monster) = 0;
  // Also called for a role without a figure. The hero's figure stays.
  virtual Task<> DestroyMonster(MapPlayerPtr player) = 0;
  // The role's CurrentLocation is its new cell already. `steps` is 1 for a step and 0 for a placement.
  virtual Task<> MovePlayer(MapPlayerPtr player, int steps) = 0;

  virtual Task<> AddGod(std::string key, LocationInstance* location) = 0;
  // The god vanishes, or else joins the hero.
  virtual Task<> RemoveGod(std::string key, bool isDisappear) = 0;
  virtual Task<> RefreshLocation(LocationInstance* location) = 0;
  // Marks the cell as holding a card's effect.
  virtual Task<> AddTriggerToLocation(std::string key, LocationInstance* location) = 0;

  // Redraws the hero's status, hand and defeat chances; any other role changes nothing.
  virtual void RefreshPlayerInfo(MapPlayerPtr player) = 0;
  // A short floating text at the hero's cell. Every step pops one, right after its healing.
  virtual Task<> PopPassInfo(std::string info) = 0;
  // Adds a line to the view's running log.
  virtual Task<> DebugLog(std::string log) = 0;

  // Asked of the scrolling map only. Like those below, they raise an error in a view that lacks them.
  virtual Task<> FadeOut();
  virtual Task<> FadeIn();

  // The run itself never asks for these.
  virtual Task<> StartTurn(MapPlayerPtr player);
  virtual Task<> EndTurn(MapPlayerPtr player);
  virtual Task<> SettleXun(MapPlayerPtr player);
  virtual Task<> SettleRound(MapPlayerPtr player);
  virtual Task<> ShowRollDice(std::vector<int> diceNumbers);
  virtual Task<> TriggerEvent(MapPlayerPtr player, MapEvent mapEvent);
  virtual Task<> OnDragMapCard(MapPlayerPtr player, std::string card);
  virtual Task<> RemoveTriggerFromLocation(std::string key, LocationInstance* location);
  virtual Task<> MapPlayerSpeak(MapPlayerPtr player, std::string content);

 protected:
  [[noreturn]] static void Unsupported(const std::string& operation);
  static void LogDice(const std::vector<int>& diceNumbers);

 private:
  static Task<> NotImplemented(std::string operation);
};

}  // namespace kalvor
