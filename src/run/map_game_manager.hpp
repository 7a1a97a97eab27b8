#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/battle_result.hpp"
#include "config/records/map.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/task.hpp"
#include "engine/core/trackable.hpp"
#include "run/map_card_play.hpp"
#include "run/map_game_ui.hpp"

namespace kalvor {

// How saving or loading went, and what to tell the player about it.
struct SaveOutcome {
  bool succeeded = false;
  std::string message;
};

// The controller of the running map game. It owns the run's tasks and knows the view; all else is in the run record.
// Each group of operations below is defined in the file named above it.
class MapGameManager : public LazySingleton<MapGameManager>, public Trackable {
 public:
  MapGameManager();

  static GameRuntimeData& GameData() { return GameRuntimeData::Instance(); }
  static kalvor::MapInstance& MapInstance() { return GameData().MapInstance; }
  static MapPlayerPtr CurrentPlayer() { return GameData().CurrentPlayer(); }  // The hero.
  static kalvor::Dice& Dice() { return GameData().Dice; }
  static int CurrentRound() { return GameData().CurrentRound; }
  static int CurrentXun() { return GameData().CurrentXun; }
  // The role that is being met or is taking its turn, else -1.
  static int CurrentMeetEnemyId() { return GameData().CurrentMeetEnemyId; }
  static int Difficulty() { return GameData().GetKeyValueInt("难度"); }

  // ---- map_game_manager.cpp: the view, the life of a run, saves

  // How to open the view of the loaded scene; null when it has none. The view must live until Reset.
  void SetMapGameUIOpener(std::function<IMapGameUI*()> opener) { openView_ = std::move(opener); }
  // Opens the view unless one is open.
  void SetMapGameUI();
  // Raises an error when there is none and none can be opened.
  IMapGameUI& MapGameUI();
  bool IsNewUI() { return MapGameUI().IsScrolling(); }

  // SetMapGameUI, then StartGameLoop.
  void Init(bool isNewGame);
  // Plays the current run record, and returns at the loop's first wait. A run that was being played ends first.
  void StartGameLoop(bool isNewGame);
  void StartGameLoopInScrollMapMode(bool isNewGame);
  // Ends the run's tasks and dialogs, and forgets the view.
  void Reset();
  // Ends the run's tasks and dialogs, and asks for the title.
  void GameOver();

  bool IsRunning() const { return mode_ != Mode::Stopped; }
  bool IsWaitingForOperation() const { return mode_ == Mode::Rounds && GameData().IsWaitingForOperation; }
  MapCardPlay& CardPlay() { return cardPlay_; }

  // For what the player sets off from outside the loop: `game.RunTask([&] { return game.OnMeetNPC(npc); })`. The task
  // ends with the run, and the run cannot be saved meanwhile. `start` is called at once and kept until the task ends.
  template <class Start>
  std::invoke_result_t<Start&> RunTask(Start start) {
    return tasks_.Run([&] { return WhileBusy(std::move(start)); });
  }

  // Only while nothing is under way: at the operation wait with no card in play, or between two scrolling steps.
  bool CanSave() const;
  SaveOutcome SaveData(int slot);
  // When the slot cannot be used the run goes on. Otherwise it ends, and the loaded one is played in the same view.
  SaveOutcome LoadData(int slot);
  void LoadData(std::unique_ptr<GameRuntimeData> data);

  static void PlayBigMapBGM();
  static void PlayBattleBGM();

  // ---- hero_round.cpp

  Task<> StartPlayerRound();
  // The ambush on an escort.
  Task<> BeforeRollDiceProcess();
  // Counts down the role's map buffs of that moment and removes those that run out.
  Task<> ExecuteMapBuffs(MapPlayerPtr player, MapBuffExecuteTime executeTime);

  // ---- enemy_round.cpp

  Task<> EndPlayerRound();
  Task<> MonsterRound();
  static void CheckEnemyLevelUp(const MapPlayerPtr& enemy);
  static void AfterRound();

  // ---- level_ups.cpp

  // The hero's level-ups that still wait for their reward: the run record's PendingLevelUps.
  static int GetPlayerLevelUpLevel() { return GameData().PendingLevelUps; }
  Task<> CheckPlayerLevelUp();

  // ---- hand.cpp

  Task<> InitPlayerCards(MapPlayerPtr player);
  Task<> DrawMapCard(MapPlayerPtr player);
  Task<> ProcessDiscardCard(MapPlayerPtr player);

  // ---- location_events.cpp

  Task<> CheckPassEvent(GridPos pos);
  Task<> CheckStayEvent(GridPos pos);
  // Meets the first role on the cell that is due for it, and says whether there was one.
  Task<bool> CheckPlayersBattle(LocationInstance* location, bool isPass);
  // Places any role, and then runs the stay check of the hero's cell.
  Task<> SetPlayerLocation(MapPlayerPtr player, GridPos pos);
  // The first role on the cell, or null.
  static MapPlayerPtr GetPlayerInLocation(const LocationInstance* location, bool includeCurrentPlayer);
  static std::vector<LocationInstance*> GetPlayerOnwerLocations(const MapPlayer& player,
                                                                std::optional<LocationType> locationType = {});
  static int GetPlayerOnwerLocationCount(const MapPlayer& player);

  // ---- meetings.cpp. A battle type is the role's own, from the tables.

  Task<> OnMeetEnemy(MapPlayerPtr role, const cfg::MapNpcBattleType& battleType);
  // The meeting without its battle.
  Task<> OnMeetNPC(MapPlayerPtr npc);
  // Fights a copy of the role and applies what winning or losing brings, the game over included.
  Task<BattleResultInfo> BattleWithMapPlayer(MapPlayerPtr role, const cfg::MapNpcBattleType& battleType);

  // ---- battles.cpp. `bonusStr` is the tag expression of the reward, or empty.

  Task<BattleResultInfo> StartBattle(std::vector<MapPlayerPtr> players, std::vector<MapPlayerPtr> enemys,
                                     std::string bonusStr);
  Task<BattleResultInfo> StartBattleWithTeam(std::vector<MapPlayerPtr> enemys, std::string bonusStr);
  // One role against a configured team, without preparation, team mates or map buffs.
  static Task<BattleResultInfo> StartCustomBattle(MapPlayerPtr player, float levelRate, float levelAdd,
                                                  std::string enemyKey, std::string bonusStr);
  // Whether the first wins a quick duel.
  static Task<bool> SimulatBattle(MapPlayerPtr player, MapPlayerPtr enemy);
  static void AddTeamMate(MapPlayerPtr mate) { GameData().AddTeamMate(std::move(mate)); }

  // ---- trigger_events.cpp

  Task<> ExecuteMapTriggerEvent(TriggerEventType eventType);
  Task<> ExecuteInheritEvent();
  Task<> GameStartEffect();
  static void ExecuteGodTime(const MapPlayerPtr& player);
  // The god joins the role for the time of its record. The caller has taken it off its cell.
  Task<> GetGod(MapPlayerPtr player, LocationGod god, const cfg::God& godTable);

  // ---- settlement.cpp and puppy.cpp

  Task<> SettleXun();

  // ---- game_over.cpp

  // A loss spends a defeat chance. When that was the last, or on a win, the run is scored and ends, and whoever awaits
  // this is cancelled with it.
  Task<> GameOverCalculate(bool isWin);

  // ---- enemies.cpp

  Task<> SpawnEnemy(MapPlayerPtr enemy);
  // Draws its elite talents first.
  Task<> SpawnEliteEnemy(MapPlayerPtr enemy);
  Task<> DestroyEnemy(MapPlayerPtr enemy);
  // The open cells, but for the initial one, on which nobody stands.
  static std::vector<LocationInstance*> GetCanSpawnLocations();

 private:
  using LazySingleton::Init;

  enum class Mode { Stopped, Rounds, Scrolling };
  enum class EliteOccasion { RunStart, Settlement };

  template <class Start>
  std::invoke_result_t<Start&> WhileBusy(Start start) {
    const auto share = busy_;
    co_return co_await start();
  }

  void Begin(Mode mode, bool isNewGame);
  void EndRun();
  Task<> GameLoop(bool isNewGame);
  Task<> OpenRun(bool isNewGame);
  Task<bool> PlayRound();

  Task<> AskForOperation();
  Task<> Step();
  LocationInstance* MoveToNextCell(MapPlayer& role);
  Task<> ApplyStepEffects(MapPlayerPtr hero);
  Task<> FinishStep(MapPlayerPtr hero);
  Task<> RunPassEvents(LocationInstance* cell);
  Task<> TakeTurn(MapPlayerPtr enemy);
  Task<> Meet(MapPlayerPtr role, const cfg::MapNpcBattleType* battleType);

  Task<> DismissGods();
  Task<> DismissVisitors();
  Task<> ExecuteSettleXunEffect(MapPlayerPtr role);
  Task<> OnFinishSettleXun();
  Task<> ExecuteAfterSettleXunEffect(MapPlayerPtr role);
  Task<> TurnOneEnemyElite(EliteOccasion occasion);

  Task<> ScrollMapLoop(bool isNewGame);
  Task<> WaitForPlayerCompleteRound(GridPos start);
  Task<> ScrollStep();

  void OnPlayerLevelUp(const MapPlayerPtr& player);
  void OnPlayerMoveToNextGrid(const MapPlayerPtr& player);

  std::function<IMapGameUI*()> openView_;
  IMapGameUI* view_ = nullptr;
  Mode mode_ = Mode::Stopped;
  MapCardPlay cardPlay_;
  // Whatever is under way beside the loop holds a share of this.
  std::shared_ptr<const void> busy_ = std::make_shared<char>();
  // Gets the cell on which the next scrolling step ends.
  CompletionSource<GridPos> nextScrollStep_;
  TaskGroup tasks_;  // Last, so that the tasks end before what they refer to.
};

}  // namespace kalvor
