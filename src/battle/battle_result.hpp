#pragma once

namespace kalvor {

enum class BattleResult { Player1Wins, Player2Wins, Draw };

// What a battle yields. Damage and health are those of the first member of the player's team, standing or not.
struct BattleResultInfo {
  int Round = 0;  // Actions of all fighters together.
  int FinalDamage = 0;
  int RestHp = 0;
  float RestHpRate = 0;
  BattleResult Result = BattleResult::Player1Wins;
};

}  // namespace kalvor
