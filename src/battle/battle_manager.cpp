/*
 * Runs an automatic battle from its opening music to its result. MainLoop opens the battle and
 * then repeats one step: wait out a pause, end if a team has fallen, otherwise let the fighter
 * from TakeActor act or, if there is none, raise the gauges. Since the end is tested before an
 * actor is taken, no action starts in a decided battle.
 */
#include "battle/battle_manager.hpp"

#include "battle/last_battle.hpp"
#include "battle/rules/battle_logic.hpp"
#include "engine/core/audio_manager.hpp"

namespace kalvor {

void PlayMapMusic() { AudioManager::Instance().PlayBGM("Assets/BuildSource/Music/大地图循环.mp3", 1, true); }

void PlayBattleMusic(float fadeTime) {
  AudioManager::Instance().PlayBGM("Assets/BuildSource/Music/战斗循环.mp3", fadeTime, true);
}

void BattleManager::InitBattle(BattleTeam playerTeam, BattleTeam enemyTeam, IBattleUI& battleUI) {
  // Saved before the teams are moved from below.
  SaveLastBattle(playerTeam, enemyTeam);
  PlayBattleMusic(0);
  FieldTeams(std::move(playerTeam), std::move(enemyTeam), battleUI);
}

Task<BattleResultInfo> BattleManager::MainLoop() {
  co_await OpenBattle();
  co_await StartBattle();
  IsPause = false;
  while (true) {
    co_await WaitWhilePaused();
    if (HasBattleFinish()) co_return co_await FinishBattle();
    if (BattleRole* actor = TakeActor()) {
      co_await Show().Window().WaitNextStep();
      co_await StartRound(*actor);
    } else {
      co_await AddSp();
    }
  }
}

Task<BattleResultInfo> BattleManager::FinishBattle() {
  co_await Announce("战斗结束");
  phase_ = BattlePhase::FinishBattle;

  // Stored before the last announcement, so whoever hears that line can already read Result.
  BattleResultInfo& info = result_.emplace(MakeResult());
  if (!players_.empty()) info.FinalDamage = BattleLogic()->DamageRecord.GetOr(players_.front().get());
  const bool won = info.Result == BattleResult::Player1Wins;
  if (won) AudioManager::Instance().PlayEffect("战斗胜利.mp3");
  co_await Announce(won ? "玩家胜利" : "敌人胜利");

  PlayMapMusic();
  co_return info;
}

}  // namespace kalvor
