/*
 * Plays the hero's part of a round: it counts the round, waits for the player when the hero stands
 * on the initial cell, may stage an ambush, and then moves him one cell. The step heals and
 * strengthens him, runs what the cell has for passers-by, and pays out level-ups.
 * IsWaitingForOperation in the run record tells how far the round has come. The later stages run
 * through Survive, so one that fails does not take the following ones with it.
 */
#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

// The popup is not awaited, so the step goes on while it shows.
void Pop(std::string text) { MapGameManager::Instance().MapGameUI().PopPassInfo(std::move(text)).Forget(); }

void HealForWalking(const MapPlayerPtr& hero) {
  const int heal = hero->HasTalent("行万里路") ? 2 : 1;
  MapPlayerLogic::ChangeHealth(hero, heal);
  Pop(Format("生命+{0}", heal));
  AudioManager::Instance().PlayEffect("coin01.mp3");
}

void RaiseBestAttributes(MapPlayer& hero, int points) {
  if (points < 1) return;
  // Both attributes are chosen before either is raised, so the first raise cannot affect the
  // second choice.
  const auto [first, second] = hero.GetTopTowAttribute();
  hero.AdjustAttribute(first, points);
  hero.AdjustAttribute(second, points);
  Pop(Format("{0}+{2}，{1}+{2}", EnumExtensions::ConvertRolePropertyToString(first),
             EnumExtensions::ConvertRolePropertyToString(second), points));
}

void RaiseMaxHealth(MapPlayer& hero, int percent) {
  if (percent == 0) return;
  hero.AddTriggerForTest(Trigger("最大生命值百分比加成", ToText(percent)));
  Pop(Format("最大生命值+{0}%", percent));
}

void RestoreHealth(const MapPlayerPtr& hero, int percent) {
  if (percent == 0) return;
  const int maximum = hero->MaxHealth();
  // With a maximum of 80, 25 percent heals 20, and 150 percent is cut to 80. A negative percentage
  // passes the cap and takes health away.
  const int heal = std::min(ToInt(static_cast<float>(maximum) * (static_cast<float>(percent) / 100.0f)), maximum);
  MapPlayerLogic::ChangeHealth(hero, heal);
  Pop(Format("生命{0}{1}", heal > 0 ? "+" : "", heal));
}

}  // namespace

Task<> MapGameManager::StartPlayerRound() {
  GameRuntimeData& run = GameData();
  const MapPlayerPtr hero = CurrentPlayer();

  // A run that was saved at the wait has had this much of its round.
  if (!run.IsWaitingForOperation) {
    // RoundStart comes after the count, so its events see the number of the new round.
    ++run.CurrentRound;
    co_await ExecuteMapTriggerEvent(TriggerEventType::RoundStart);
    // Reading the flag also clears it, so one setting costs one round. RoundStart has been handled
    // by then, and the round's end and the enemies still follow.
    if (std::exchange(hero->SkipNextRound, false)) {
      co_await UITools::ShowMessageAsync("回合被跳过了", "确定");
      co_return;
    }
    // The player is asked when the round begins on the initial cell; from any other cell the hero
    // walks on by himself.
    run.IsWaitingForOperation = hero->CurrentLocationInstance() == run.MapInstance.GetInitLocationInstance();
  }
  if (run.IsWaitingForOperation) co_await Survive(AskForOperation());
  // AskForOperation may fail before it clears the flag. Left set, it would make the next round
  // skip its count and its RoundStart event.
  run.IsWaitingForOperation = false;

  co_await Survive(BeforeRollDiceProcess());
  co_await Step();
}

Task<> MapGameManager::AskForOperation() {
  const PlayerOperation operation = co_await MapGameUI().WaitingForPlayerOperation();
  // From here on CanPick and CanSave refuse, so no new card and no save can come between the
  // player's choice and the step.
  GameData().IsWaitingForOperation = false;
  // The trim of the hand and the step must not overtake a card that is still taking effect.
  co_await WaitUntil([this] { return !cardPlay_.IsTakingEffect(); });
  co_await Survive(CheckPlayerLevelUp());
  // EndRun cancels the run's tasks, this one among them, so the wait below must not be followed by
  // the trim of the hand.
  if (operation == PlayerOperation::Load) {
    EndRun();
    co_await CancelCurrentTask();
  }
  MapGameUI().DisablePlayerOperation();
  co_await ProcessDiscardCard(CurrentPlayer());
}

Task<> MapGameManager::BeforeRollDiceProcess() {
  // The ambush needs the task 走镖 and a draw of at most 29.
  if (!GameData().GetTask("走镖") || ToolsShared::GetRandomInt(0, 100) > 29) co_return;
  co_await UITools::ShowMessageAsync("你的镖被人盯上了！", "确定");
  const BattleResultInfo battle =
      co_await StartBattleWithTeam(BattleTeamLogic::GenerateBattleTeam("走镖战斗", CurrentPlayer()->Level), "走镖");
  co_await UITools::ShowMessageAsync(battle.Result == BattleResult::Player1Wins ? "走镖成功！" : "走镖失败！", "确定");
}

Task<> MapGameManager::Step() {
  const MapPlayerPtr hero = CurrentPlayer();
  // The record moves before the view does, so a failed animation still leaves the hero on his new
  // cell. The position is kept for the pass events below.
  const GridPos target = MoveToNextCell(*hero)->Position;
  co_await Survive(MapGameUI().MovePlayer(hero, 1));
  co_await Survive(ApplyStepEffects(hero));
  co_await Survive(CheckPassEvent(target));
  co_await FinishStep(hero);
}

LocationInstance* MapGameManager::MoveToNextCell(MapPlayer& role) {
  const LocationInstance* from = role.CurrentLocationInstance();
  LocationInstance* to =
      from ? MapInstance().GetLocationInstance(role.IsClockwise ? from->ClockwiseLocation : from->PreviousLocation)
           : nullptr;
  // A role without a cell and a cell without a neighbour both end here, so callers get a cell that
  // is not null.
  if (!to) throw std::logic_error(role.PlayerName + " is not on the ring road.");
  role.CurrentLocation = to->Position;
  return to;
}

Task<> MapGameManager::ApplyStepEffects(MapPlayerPtr hero) {
  HealForWalking(hero);
  const LocationInstance& cell = *hero->CurrentLocationInstance();
  RaiseBestAttributes(*hero, cell.GetTriggerSumInt("最强两个属性加点"));
  RaiseMaxHealth(*hero, cell.GetTriggerSumInt("最大生命值百分比加成"));
  // This follows the raise of the maximum, so the percentage is taken of the maximum as it stands
  // by then.
  RestoreHealth(hero, cell.GetTriggerSumInt("恢复最大生命值百分比"));
  co_return;
}

Task<> MapGameManager::FinishStep(MapPlayerPtr hero) {
  hero->MoveSteps = SaturatingAdd(hero->MoveSteps, 1);
  co_await Survive(CheckPlayerLevelUp());
  ExecuteGodTime(hero);
  // The god's effect, or the rewards just given, may have brought further levels, which a second
  // check pays out in the same step.
  co_await Survive(CheckPlayerLevelUp());
}

Task<> MapGameManager::ExecuteMapBuffs(MapPlayerPtr player, MapBuffExecuteTime executeTime) {
  // Expired keys are collected first, since removing a buff inside the loop would disturb the
  // container it walks. A buff at 1 falls to 0 and goes, one at 3 falls to 2 and stays; buffs with
  // other timings are not counted down.
  std::vector<std::string> expired;
  for (auto& [key, rounds] : player->Buffs) {
    const auto& timings = ConfigTables::Tables().TbMapBuff.Get(key).ExecuteTiming;
    if (std::ranges::find(timings, executeTime) == timings.end()) continue;
    rounds = SaturatingSub(rounds, 1);
    if (rounds <= 0) expired.push_back(key);
  }
  for (const std::string& key : expired) {
    co_await UITools::ShowMessageAsync(Format("玩家{0}的{1}效果消失了", player->PlayerName, key), "确定");
    player->RemoveMapBuff(key);
  }
  // The triggers are rebuilt once, after the last removal, so that they no longer include the
  // expired buffs.
  if (!expired.empty()) player->InitTriggers();
  MapGameUI().RefreshPlayerInfo(player);
}

}  // namespace kalvor
