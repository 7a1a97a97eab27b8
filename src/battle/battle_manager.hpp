#pragma once

#include "battle/battle_loop.hpp"

namespace kalvor {

// Fights one automatic battle: InitBattle once, then MainLoop once.
class BattleManager : public BattleLoop {
 public:
  // Also keeps the line-up for the debug tools and starts the battle music. The window must outlive the battle.
  void InitBattle(BattleTeam playerTeam, BattleTeam enemyTeam, IBattleUI& battleUI);
  // When both teams fall together, the player has lost.
  Task<BattleResultInfo> MainLoop();

  // One whole action, with the extra actions that it leads to and the substitutions after it.
  Task<> StartRound(BattleRole& role);

 private:
  Task<> StartBattle();
  Task<BattleResultInfo> FinishBattle();

  Task<> StartAction(BattleRole& role);
  Task<> InAction(BattleRole& role);
  Task<> EndAction(BattleRole& role);
  Task<> LetOpponentsReact(BattleRole& role);
  Task<> ActAsShadowClone(BattleRole& role);
};

// Fades in the music of the map, which also follows every battle.
void PlayMapMusic();
void PlayBattleMusic(float fadeTime);

}  // namespace kalvor
