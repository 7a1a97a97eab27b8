// What the run and the cross-run record keep: settings, counters, the team, dice, levels and unlocks.
#include "commands/argument_bounds.hpp"
#include "commands/general/general_commands.hpp"
#include "commands/selectors.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/event_bus.hpp"
#include "rules/battle_team_logic.hpp"
#include "run/level_ups.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::GeneralCommands {
namespace {

GameRuntimeData& Run() { return GameRuntimeData::Instance(); }

// (key, value). The first value of a key holds for the whole run.
Task<bool> SetSettings(CommandContext, CommandArgs args) {
  Run().KeyValues.TryAdd(args.Text(0), args.Text(1));
  co_return true;
}

// (key, value)
Task<bool> SetKeyValue(CommandContext, CommandArgs args) {
  Run().SetKeyValue(args.Text(0), args.Text(1));
  co_return true;
}

// (key, value). It is a round counter, gone when the round ends.
Task<bool> SetCounter(CommandContext, CommandArgs args) {
  Run().SetRoundCounter(args.Text(0), args.Int(1));
  co_return true;
}

// (stacks)
Task<bool> AddCurse(CommandContext, CommandArgs args) {
  const int stacks = args.Int(0);
  CurseHero(stacks);
  co_await UITools::ShowMessageAsync(Format("你获得了{0}层诅咒！", stacks));
  co_return true;
}

// (amount)
template <int GameRuntimeData::* field>
Task<bool> AddToRun(CommandContext, CommandArgs args) {
  Run().*field = SaturatingAdd(Run().*field, args.Int(0));
  co_return true;
}

// (points)
Task<bool> DicePointLoss(CommandContext, CommandArgs args) {
  Run().Dice.AddDicePoint(SaturatingSub(0, args.Int(0)));
  co_return true;
}

// (point)
Task<bool> NextDicePoint(CommandContext, CommandArgs args) {
  Run().Dice.SetNextDicePoint(args.Int(0));
  co_return true;
}

// (role)
Task<bool> JoinTeam(CommandContext context, CommandArgs args) {
  const MapPlayerPtr mate = BattleTeamLogic::GenerateMapPlayer(ConfigTables::Tables().TbRole.Get(args.Text(0)),
                                                               context.SourcePlayer->Level, MapPlayer::Type::Other);
  mate->InitTriggers();
  Run().AddTeamMate(mate);
  co_return true;
}

// (level). Raises the hero to that level.
Task<bool> LevelUpReward(CommandContext, CommandArgs args) {
  const int level = RepeatCount(args, 0);
  const MapPlayerPtr hero = Run().Zhujue();
  // The levels still waiting are counted back from the hero's own, so they go first.
  co_await MapGameManager::Instance().CheckPlayerLevelUp();
  co_await AnnounceLevel(*hero, level);
  while (hero->Level < level) {
    const int waiting = Run().PendingLevelUps;
    hero->LevelUp();
    Run().PendingLevelUps = waiting;  // This level is rewarded here, not by the run loop.
    if (!co_await RewardLevel(hero, hero->Level)) co_return false;
  }
  co_return true;
}

// (points)
Task<bool> ChangeInheritPoints(CommandContext, CommandArgs args) {
  GlobalSaveData::Instance().AddInheritPoints(args.Int(0));
  GameEventManager::Instance().Send(GameEventID::OnInheritPointsChanged);
  co_return true;
}

// (package)
Task<bool> UnlockSkillCardBag(CommandContext, CommandArgs args) {
  GlobalSaveData::Instance().UnlockSkillCardPackage(args.Text(0));
  co_return true;
}

// (points)
Task<bool> AddAchievementPoints(CommandContext, CommandArgs args) {
  GlobalSaveData& profile = GlobalSaveData::Instance();
  profile.AchievementPoints = SaturatingAdd(profile.AchievementPoints, args.Int(0));
  profile.Save();
  co_return true;
}

}  // namespace

void RegisterProgress(CommandManager& commands) {
  commands.Register({
      {"系统设定", SetSettings},
      {"设置KeyValue", SetKeyValue},
      {"设置计数器", SetCounter},
      {"获得诅咒", AddCurse},
      {"增加技能包裹上限", AddToRun<&GameRuntimeData::SkillBagSize>},
      {"增加命", AddToRun<&GameRuntimeData::LifeCount>},
      {"下回合骰子点数损失", DicePointLoss},
      {"强制下一次投掷点数", NextDicePoint},
      {"加入队友", JoinTeam},
      {"升级奖励", LevelUpReward},
      {"修改传承点", ChangeInheritPoints},
      {"解锁技能卡包", UnlockSkillCardBag},
      {"获得成就点数", AddAchievementPoints},
  });
}

}  // namespace kalvor::GeneralCommands
