#pragma once

#include <string>

#include "battle/fwd.hpp"
#include "battle/narrator.hpp"
#include "battle/rules/buff_logic.hpp"
#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// The rules of one battle: what an action does. The window, the field and the fighters belong to the loop and outlive
// this. Caster and target are often the same fighter.
class BattleLogic {
 public:
  BattleLogic(IBattleUI& ui, const BattleField& players, const BattleField& enemys)
      : PlayersInField(players), EnemysInField(enemys), narrator_(ui), buffLogic_(*this) {}

  const Narrator& Show() const { return narrator_; }
  const BattleField& GetEnemyTeam(const BattleRole& role) const;
  const BattleField& GetOwnTeam(const BattleRole& role) const;

  // ---- A cast

  // Casts the head of the fighter's queue, with its repeats, and moves the queue on. With `isMultiple` it is one of
  // those repeats, and leaves the queue alone. False when the cast was skipped or could not be paid.
  Task<bool> UseSkill(BattleRole& role, bool isMultiple = false);
  // Pays for a cast, in inner force or in health. False when it cannot.
  Task<bool> CalculateMpCost(BattleRole& role, SkillInstancePtr skill);
  Task<> ExecuteBeforeSkillEffect(BattleRole& source, SkillInstancePtr skill);
  // One hit on one target.
  Task<> ExecuteSkillEffect(BattleRole& source, BattleRole& target, SkillInstancePtr skill);
  Task<> ExecuteAfterSkillEffect(BattleRole& source, SkillInstancePtr skill);

  // ---- The steps of a hit

  // Uses up the buffs that decide it.
  static bool CalcIfDodge(BattleRole& source, BattleRole& target, const SkillInstancePtr& skill);
  // The damage after the target's defence: at least 1.
  static int CalcDefence(const BattleRole& source, BattleRole& target, const SkillInstancePtr& skill, int damage);

  // ---- Health

  // Through the target's talents and shield to its health, and on to its last chances. Raises for a negative value.
  void TakeDamage(BattleRole& source, BattleRole& target, int value);
  // What the target's talents leave of the damage.
  int CalcDamageEffectValue(BattleRole& target, int damage);
  // Past the shield, though not past 坚毅. A loss is credited to `source`, if any. Yields the change asked of the
  // fighter, which can be more than it had to lose.
  int ChangeHp(const BattleRole* source, BattleRole& target, int value);

  // ---- Buffs

  // `maxLevel` binds only when the buff merges into one that the target has. `source` may be null.
  Task<> AddBuff(BattleRole& target, BuffInstancePtr buff, int maxLevel, BattleRole* source);
  Task<> GiveBuff(BattleRole& target, std::string name, int level, BattleRole& source, int maxLevel = kMaxInt);
  Task<> ExecuteBuff(BattleRole& role, BattleExecuteTime phase) { return buffLogic_.Execute(role, phase); }
  Task<double> ExecuteBuff(BattleRole& source, BattleRole& target, BattleExecuteTime phase, double value,
                           SkillInstancePtr skill) {
    return buffLogic_.Execute(source, target, phase, value, std::move(skill));
  }

  const BattleField& PlayersInField;
  const BattleField& EnemysInField;
  // The health losses that each fighter has caused, its own and any overkill included.
  OrderedMap<const BattleRole*, int> DamageRecord;

 private:
  int AbsorbWithShield(BattleRole& target, int damage);
  void TakeLastChances(BattleRole& target);
  void GainBuffUnawaited(BattleRole& role, const char* name, int level, int maxLevel = kMaxInt);

  Narrator narrator_;
  BuffLogic buffLogic_;
  // Steps that nobody waits for end with the battle, before its fighters go.
  TaskGroup unawaited_;
};

namespace BattleHelpers {

// Adds to a tally of level changes, from which a buff drops out when its changes cancel.
void MergeChangedBuff(OrderedMap<std::string, int>& dict, std::string_view buffKey, int changedValues);

}  // namespace BattleHelpers
}  // namespace kalvor
