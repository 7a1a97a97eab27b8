#include <algorithm>
#include <cstdint>

#include "engine/core/numbers.hpp"
#include "interpreter/command_args.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapGameManager");

// The card 不许动 holds an enemy for one turn, however often it was played.
bool SpendHold(const MapPlayer& enemy) {
  GameRuntimeData& run = MapGameManager::GameData();
  const std::string counter = "不许动" + enemy.Key;
  if (run.GetCounter(counter) <= 0) return false;
  run.SetCounter(counter, 0);
  return true;
}

// An enemy who falls in his own turn ends the round for those after him, all but a gatekeeper who has just come: he
// still sets out, to fight the hero in the round that the map promised.
bool IsOnHisWay(const MapPlayer& enemy) { return enemy.IsGatekeeper() && enemy.TotalMoveRounds == 0; }

void LevelWithMoveRound(MapPlayer& enemy, const CommandArgs& args) {
  const float roundsPerLevel = (1.0f / args.Float(2)) * static_cast<float>(args.Int(0));
  if (static_cast<float>(enemy.MoveRounds) >= roundsPerLevel) {
    enemy.MoveRounds = 0;
    enemy.SetLevelAttribute(SaturatingAdd(enemy.Level, 1));
  }
}

// Sets the level even when it stays the same, which heals the enemy after every move.
void LevelWithStep(MapPlayer& enemy, const CommandArgs& args) {
  const std::int64_t steps = args.Int(0);
  const std::int64_t stepsAdded = args.Int(2);
  std::int64_t levels = 0;
  if (enemy.MoveSteps >= steps - stepsAdded) {
    kLogger.Debug("怪物{0}升级了", enemy.PlayerName);
    enemy.MoveSteps = 0;
    levels = 1;
    // Levels that cost no steps come at once, unless all of them would.
    if (steps < 1 && stepsAdded > 0) levels += (stepsAdded - steps) / stepsAdded;
  }
  enemy.SetLevelAttribute(Saturate(enemy.Level + levels));
}

void LevelWithPlayer(MapPlayer& enemy, const CommandArgs& args) {
  const int level = std::max(SaturatingAdd(MapGameManager::CurrentPlayer()->Level, args.Int(0)), 1);
  if (level != enemy.Level) enemy.SetLevelAttribute(level);
}

}  // namespace

Task<> MapGameManager::EndPlayerRound() { return ExecuteMapTriggerEvent(TriggerEventType::RoundEnd); }

Task<> MapGameManager::MonsterRound() {
  GameRuntimeData& run = GameData();
  bool isCutShort = false;
  for (const MapPlayerPtr& role : run.GetPlayers()) {
    if (role->PlayerType() != MapPlayer::Type::MapEnemy || !run.HasPlayer(role)) continue;
    if (isCutShort && !IsOnHisWay(*role)) continue;
    if (SpendHold(*role)) continue;
    co_await Survive(TakeTurn(role));
    isCutShort = isCutShort || !run.HasPlayer(role);
  }
  run.CurrentMeetEnemyId = -1;
}

Task<> MapGameManager::TakeTurn(MapPlayerPtr enemy) {
  GameRuntimeData& run = GameData();
  run.CurrentMeetEnemyId = enemy->Id;
  co_await ExecuteMapTriggerEvent(TriggerEventType::EnemyRound);
  if (!run.HasPlayer(enemy)) co_return;
  if (!enemy->MapEnemyData()) throw std::logic_error(enemy->Key + " is on the map without a map-enemy record.");

  // A level-up threshold from the tables may start the count at the top of an int.
  enemy->MoveRounds = SaturatingAdd(enemy->MoveRounds, 1);
  enemy->TotalMoveRounds = SaturatingAdd(enemy->TotalMoveRounds, 1);
  const int steps = MapPlayerLogic::Move(enemy, run.CurrentRound);
  if (steps == 0) co_return;
  kLogger.Debug("怪物{0}移动了{1}步", enemy->PlayerName, steps);

  const cfg::MapNpcBattleType& battleType = enemy->MapEnemyData()->MapNpcBattleType;
  for (int step = 1; step <= steps; ++step) {
    MoveToNextCell(*enemy);
    co_await MapGameUI().MovePlayer(enemy, 1);
    enemy->MoveSteps = SaturatingAdd(enemy->MoveSteps, 1);
    enemy->TotalMoveSteps = SaturatingAdd(enemy->TotalMoveSteps, 1);
    const bool wouldMeet =
        Contains(battleType.BattleType, "经过") || (step == steps && Contains(battleType.BattleType, "停留"));
    if (wouldMeet && enemy->CurrentLocation == CurrentPlayer()->CurrentLocation)
      co_await OnMeetEnemy(enemy, battleType);
    if (!run.HasPlayer(enemy)) co_return;
  }
  CheckEnemyLevelUp(enemy);
}

void MapGameManager::CheckEnemyLevelUp(const MapPlayerPtr& enemy) {
  const cfg::MapEnemy* record = enemy->MapEnemyData();
  if (!record) return;
  const CommandArgs rule(record->LvUpFunction.LvUpLogic, Split(record->LvUpFunction.LvUpArgvs, '#'));
  if (rule.Name() == "WithMoveRound") LevelWithMoveRound(*enemy, rule);
  if (rule.Name() == "WithStep") LevelWithStep(*enemy, rule);
  if (rule.Name() == "WithPlayer") LevelWithPlayer(*enemy, rule);
}

void MapGameManager::AfterRound() { GameData().RemoveAllRoundCounter(); }

}  // namespace kalvor
