/*
 * Plays out the hero's meeting with a role on the map: first the role's own event, then, for an
 * enemy, a battle whose result changes the score, the map or the hero. Both entry points lead to
 * Meet, where a null battle type means that no fight can follow. CurrentMeetEnemyId names the role
 * while this goes on and returns to -1 at the end.
 */
#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/numbers.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/battle_team_logic.hpp"
#include "run/achievement_manager.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

// The fight leaves the role on the map untouched.
MapPlayerPtr MakeBattleCopy(const MapPlayer& role) {
  const MapPlayerPtr copy = MapPlayerFactory::CopyMapPlayer(role);
  BattleTeamLogic::SetRoleInfo(copy->Level, copy->Key, copy);
  // Only groups marked TriggerParseToEnemy pass to the fighter. They go to the copy, so the cell's
  // effect does not pile up on the role over several fights.
  if (const LocationInstance* cell = role.CurrentLocationInstance()) {
    for (const LocationTriggerInstance& group : cell->TriggersMap) {
      if (!group.TriggerParseToEnemy) continue;
      for (const Trigger& trigger : group.Triggers) copy->AddTriggerForTest(trigger);
    }
  }
  return copy;
}

// Two equipped copies of one key count as one use per battle, whatever their stars.
void CountSkillUses(GameRuntimeData& run) {
  std::vector<std::string_view> counted;
  for (const SkillInstancePtr& skill : run.CurrentPlayer()->EquippedSkills) {
    if (std::ranges::find(counted, skill->Key) != counted.end()) continue;
    counted.push_back(skill->Key);
    run.AddSkillUseCount(skill->Key);
  }
}

// The score is the level squared, tripled for an elite: level 7 gives 49, or 147 for an elite.
int ScoreFor(const MapPlayer& beaten) {
  const auto level = static_cast<float>(beaten.Level);
  const int score = FloorToInt(level * level);
  return beaten.Data().RoleType == RoleType::EliteEnemy ? SaturatingMul(score, 3) : score;
}

Task<> ApplyVictory(MapGameManager& game, MapPlayerPtr role, const cfg::MapNpcBattleType& battleType) {
  game.GameData().EnemyScore = SaturatingAdd(game.GameData().EnemyScore, ScoreFor(*role));
  // The DefeatEnemy triggers run before the role is destroyed, so they still find it on the map.
  co_await game.ExecuteMapTriggerEvent(TriggerEventType::DefeatEnemy);
  if (battleType.WinNpcInfluence == "消失") co_await game.DestroyEnemy(role);
}

Task<> ApplyDefeat(MapGameManager& game, const cfg::MapNpcBattleType& battleType) {
  co_await game.ExecuteMapTriggerEvent(TriggerEventType::DefeatedByEnemy);
  if (battleType.LosePlayerInfluence == "跳过下回合") {
    // Set before the message is awaited, so the penalty holds even if the task is cancelled while
    // the dialog is open.
    game.CurrentPlayer()->SkipNextRound = true;
    co_await UITools::ShowMessageAsync("战斗失败！跳过下回合", "确定");
  } else if (battleType.LosePlayerInfluence == "GAMEOVER") {
    co_await UITools::ShowMessageAsync("战斗失败！GAMEOVER", "确定");
    co_await game.GameOverCalculate(false);
  }
}

}  // namespace

// Meet keeps a pointer to battleType across its waits, so the caller's record must outlive the
// task.
Task<> MapGameManager::OnMeetEnemy(MapPlayerPtr role, const cfg::MapNpcBattleType& battleType) {
  return Meet(std::move(role), &battleType);
}

Task<> MapGameManager::OnMeetNPC(MapPlayerPtr npc) { return Meet(std::move(npc), nullptr); }

Task<> MapGameManager::Meet(MapPlayerPtr role, const cfg::MapNpcBattleType* battleType) {
  const cfg::MapEnemy* record = role->MapEnemyData();
  // A role without a record leaves before the id is set, so neither triggers nor events run for
  // it.
  if (!record) co_return;
  GameRuntimeData& run = GameData();
  run.CurrentMeetEnemyId = role->Id;
  co_await ExecuteMapTriggerEvent(TriggerEventType::MeetRole);
  if (const cfg::Event* event = record->MeetEvent_Ref) {
    const auto context = CommandContext::Meeting(CurrentPlayer(), role);
    co_await Survive(CommandManager::Instance().ExecuteCommand(context, event->Commands));
  }
  // The events may have sent the role away.
  if (battleType && record->NeedBattle && run.HasPlayer(role)) co_await Survive(BattleWithMapPlayer(role, *battleType));
  run.CurrentMeetEnemyId = -1;
}

Task<BattleResultInfo> MapGameManager::BattleWithMapPlayer(MapPlayerPtr role, const cfg::MapNpcBattleType& battleType) {
  const BattleResultInfo battle = co_await StartBattleWithTeam({MakeBattleCopy(*role)}, battleType.BonusTag);
  CountSkillUses(GameData());
  // A draw counts as a defeat here, since only Player1Wins leads to the victory branch.
  if (battle.Result == BattleResult::Player1Wins) {
    co_await ApplyVictory(*this, role, battleType);
  } else {
    co_await ApplyDefeat(*this, battleType);
  }
  co_await AchievementManager::Trigger(AchievementType::Battle);
  co_return battle;
}

}  // namespace kalvor
