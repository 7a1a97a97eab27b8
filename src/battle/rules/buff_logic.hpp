#pragma once

#include "battle/fwd.hpp"
#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Lets buffs act at their moments, and fades them.
class BuffLogic {
 public:
  explicit BuffLogic(BattleLogic& logic) : logic_(logic) {}

  // Runs the buffs that the fighter has now and whose record names the moment.
  Task<> Execute(BattleRole& role, BattleExecuteTime phase);
  // Lets the buffs of both fighters answer a hit, whatever moments their records name. Yields the damage.
  Task<double> Execute(BattleRole& source, BattleRole& target, BattleExecuteTime phase, double value,
                       SkillInstancePtr skill);
  // One effect, if the buff has any, and one fade.
  Task<> RunBuff(BattleRole& role, BuffInstancePtr buff);
  // One fade. A buff without levels leaves.
  Task<> RefreshBuff(BattleRole& role, BuffInstancePtr buff);

 private:
  // Yields the health lost.
  Task<int> Hurt(BattleRole& role, int damage);
  Task<> Suffer(BattleRole& role, const BuffInstance& buff, int damage);
  Task<> Heal(BattleRole& role, int amount, const char* line);

  Task<> RunEffect(BattleRole& role, const BuffInstance& buff);
  Task<> Burn(BattleRole& role, const BuffInstance& buff);
  Task<> Guiyuan(BattleRole& role, const BuffInstance& buff);
  Task<> Poison(BattleRole& role, const BuffInstance& buff);
  Task<> Blood(BattleRole& role, const BuffInstance& buff);
  static void Stun(BattleRole& role, const BuffInstance& buff);

  Task<double> Bati(BattleRole& target, double value, const SkillInstance& skill);
  Task<double> ModifyAttack(BattleRole& source, double value, const SkillInstance& skill);
  Task<> Jingji(BattleRole& source, BattleRole& target, const SkillInstance& skill);

  BattleLogic& logic_;
};

}  // namespace kalvor
