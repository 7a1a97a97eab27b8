/*
 * Fights a duel on copied numbers, so neither role is changed. Each round draws both blows before
 * either lands, which lets a fighter felled in that round still strike back. Rounds go on until
 * someone falls or the limit is reached.
 */
#include "battle/battle_simulator.hpp"

#include <algorithm>

#include "data/map_player.hpp"
#include "engine/core/random.hpp"

namespace kalvor::BattleSimulator {
namespace {

constexpr int kMostRounds = 10'000;

struct Duellist {
  explicit Duellist(const MapPlayer& role)
      : health(role.Health),
        attack(role.GetAttack()),
        defence(role.GetDefence()),
        critical(role.GetCritical()),
        dodge(role.GetDogde()) {}

  int Strike(Random& random) const { return random.NextDouble() < critical ? SaturatingMul(attack, 2) : attack; }

  void Suffer(int blow, Random& random) {
    // Defence can cancel a blow but not turn it into healing: a blow of 30 against a defence of 50
    // costs max(0, -20), so nothing.
    if (random.NextDouble() >= dodge) health -= std::max(0, SaturatingSub(blow, defence));
  }

  int health;
  int attack;
  int defence;
  float critical;
  float dodge;
};

}  // namespace

BattleResult SimulateBattle(const MapPlayer& player1, const MapPlayer& player2) {
  Duellist first(player1);
  Duellist second(player2);
  // A stream of its own, so that the length of a duel does not shift the draws of the run.
  Random random(EngineRandom::Generator().NextBits());

  for (int round = 0; round < kMostRounds && first.health > 0 && second.health > 0; ++round) {
    const int firstBlow = first.Strike(random);
    const int secondBlow = second.Strike(random);
    first.Suffer(secondBlow, random);
    second.Suffer(firstBlow, random);
  }
  // Equal here means both down, or both still standing after kMostRounds.
  if ((first.health > 0) == (second.health > 0)) return BattleResult::Draw;
  return first.health > 0 ? BattleResult::Player1Wins : BattleResult::Player2Wins;
}

}  // namespace kalvor::BattleSimulator
