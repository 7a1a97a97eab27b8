/*
 * Starts, repeats and ends the map game, and saves and loads it. Begin clears away a running game,
 * insists on a view and puts the loop for the chosen mode into tasks_; a loop goes on until EndRun
 * cancels that group. Work beside the loop holds a share of busy_, from which CanSave tells
 * whether the game is at rest. The view survives EndRun and is dropped by Reset alone, so a loaded
 * run can go on in it.
 */
#include "run/map_game_manager.hpp"

#include <stdexcept>

#include "battle/battle_manager.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/game_clock.hpp"
#include "run/rogue_like_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapGameManager");

Task<> Draw(IMapGameUI& view, GameRuntimeData& run) {
  co_await view.InitGameBoard(run.MapInstance);
  co_await view.InitPlayer(run.GetPlayers());
  co_await view.RefreshLocations(run.MapInstance);
}

}  // namespace

MapGameManager::MapGameManager() {
  GameEventManager& events = GameEventManager::Instance();
  events.AddEventListener(GameEventID::OnPlayerLevelUp, this, &MapGameManager::OnPlayerLevelUp);
  events.AddEventListener(GameEventID::OnPlayerMoveToNextGrid, this, &MapGameManager::OnPlayerMoveToNextGrid);
}

void MapGameManager::SetMapGameUI() {
  // The view outlives the run's tasks, so whatever it starts must not be one of them.
  if (!view_ && openView_) view_ = RunUngrouped(openView_);
}

IMapGameUI& MapGameManager::MapGameUI() {
  SetMapGameUI();
  if (!view_) throw std::logic_error("No map view is open.");
  return *view_;
}

void MapGameManager::Init(bool isNewGame) {
  SetMapGameUI();
  StartGameLoop(isNewGame);
}

void MapGameManager::StartGameLoop(bool isNewGame) { Begin(Mode::Rounds, isNewGame); }

void MapGameManager::StartGameLoopInScrollMapMode(bool isNewGame) { Begin(Mode::Scrolling, isNewGame); }

void MapGameManager::Begin(Mode mode, bool isNewGame) {
  if (IsRunning()) EndRun();
  MapGameUI();  // Without a view, fail here once instead of in every round.
  RogueLikeManager::Instance().HasInit = false;
  // The mode is set before the loop starts, because the loop runs up to its first wait before Run
  // returns.
  mode_ = mode;
  tasks_.Run([&] { return mode == Mode::Rounds ? GameLoop(isNewGame) : ScrollMapLoop(isNewGame); }).Forget();
}

void MapGameManager::EndRun() {
  mode_ = Mode::Stopped;
  tasks_.Cancel();
  cardPlay_.Cancel();
  // Cancelled tasks may still hold shares of the old token. A new one keeps them from blocking
  // saves in the next run.
  busy_ = std::make_shared<char>();
  // The caller may itself belong to the group just cancelled, so the dialogs are closed outside
  // it.
  RunUngrouped(UITools::CloseAllDialogs);
}

void MapGameManager::Reset() {
  EndRun();
  view_ = nullptr;
}

void MapGameManager::GameOver() {
  EndRun();
  RunUngrouped([] { GameEventManager::Instance().Send(GameEventID::OnReturnToMainPanel); });
}

Task<> MapGameManager::GameLoop(bool isNewGame) {
  // Opening counts as busy, so nothing can be saved before the board is drawn and a new run has
  // had its start effects.
  co_await WhileBusy([&] { return OpenRun(isNewGame); });
  for (;;) {
    // A round may fail before its first wait, and so may the next: leave the frame loop its turn.
    if (!co_await Survive(PlayRound())) co_await NextFrame();
  }
}

Task<bool> MapGameManager::PlayRound() {
  co_await StartPlayerRound();
  co_await EndPlayerRound();
  co_await MonsterRound();
  AfterRound();
  // The value lets GameLoop tell a completed round from one that Survive caught, which skips its
  // remaining stages.
  co_return true;
}

Task<> MapGameManager::OpenRun(bool isNewGame) {
  co_await Survive(Draw(MapGameUI(), GameData()));
  // A loaded run needs only its board drawn; dealing the hand or firing the start events again
  // would grant them twice.
  if (!isNewGame) co_return;
  co_await Survive(InitPlayerCards(CurrentPlayer()));
  co_await ExecuteMapTriggerEvent(TriggerEventType::GameStart);
  co_await Survive(ExecuteInheritEvent());
  co_await Survive(GameStartEffect());
  // Levels gained from the start effects are rewarded before the first round begins.
  co_await Survive(CheckPlayerLevelUp());
}

bool MapGameManager::CanSave() const {
  const bool isAtRest = mode_ == Mode::Scrolling || IsWaitingForOperation();
  // A count of 1 is the manager's own share, so no task started through WhileBusy is left. An
  // aimed card blocks saving as well as one taking effect.
  return isAtRest && busy_.use_count() == 1 && !cardPlay_.IsInPlay();
}

SaveOutcome MapGameManager::SaveData(int slot) {
  if (!CanSave()) return {false, "现在无法保存，请先完成当前的行动"};
  try {
    GameData().Save(slot);
  } catch (const std::exception& error) {
    kLogger.Error("Saving failed: {0}", error.what());
    return {false, "保存失败：无法写入存档"};
  }
  return {true, "保存成功"};
}

SaveOutcome MapGameManager::LoadData(int slot) {
  std::unique_ptr<GameRuntimeData> data;
  try {
    if (!GameRuntimeData::HasSave(slot)) return {false, "读取失败：没有可用的存档"};
    // The record is built aside first, so a read that throws leaves the current run as it is.
    data = GameRuntimeData::Load(slot);
  } catch (const std::exception& error) {
    kLogger.Error("Loading failed: {0}", error.what());
    return {false, "读取失败：存档已损坏"};
  }
  LoadData(std::move(data));
  return {true, "读取成功"};
}

void MapGameManager::LoadData(std::unique_ptr<GameRuntimeData> data) {
  // EndRun resets the mode, so it is read before. When no run is going, the loaded one is played
  // in rounds.
  const Mode mode = mode_ == Mode::Scrolling ? Mode::Scrolling : Mode::Rounds;
  EndRun();
  // The record is replaced between EndRun and Begin, so the old tasks are cancelled before it goes
  // and the new loop starts on the new one.
  GameRuntimeData::Load(std::move(data));
  Begin(mode, false);
}

void MapGameManager::PlayBigMapBGM() { PlayMapMusic(); }

void MapGameManager::PlayBattleBGM() { PlayBattleMusic(1); }

}  // namespace kalvor
