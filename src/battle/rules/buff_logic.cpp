/*
 * Runs the effects of buffs and fades them. At a moment of the battle, the buffs due on one
 * fighter act and then fade one by one; during a hit, named buffs of the attacker and the target
 * alter the damage or answer it. Harm from buffs goes through Hurt, which relies on BattleLogic
 * for talents and shield and reads the real loss from snapshots. RefreshBuff does the fading for
 * both paths and removes a buff once its level reaches 0.
 */
#include "battle/rules/buff_logic.hpp"

#include <cmath>

#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "battle/terms.hpp"
#include "config/records/skills.hpp"

namespace kalvor {
namespace {

// Halving is integer division, so a level of 5 goes to 2, 1 and then 0, at which point the buff
// leaves. An unlisted fade way keeps the level.
int LevelAfterFade(const BuffInstance& buff) {
  switch (buff.Data().FadeWay) {
    case BuffFadeWay::Minus: return buff.Level() - 1;
    case BuffFadeWay::Remove: return 0;
    case BuffFadeWay::Half: return buff.Level() / 2;
    default: return buff.Level();
  }
}

// Every opponent on the field makes poison and fire worse, whoever gave them.
float AilmentFactor(const BattleField& opponents, NameKey perCellTrigger) {
  // The bonuses add up instead of multiplying: opponents with 20 and 30 percent give a factor of
  // 1.5.
  float factor = 1;
  for (const BattleRolePtr& opponent : opponents) {
    if (!opponent) continue;
    factor += Percent(opponent->GetTriggerSumDouble("中毒燃烧伤害提升")) +
              Percent(opponent->Owner->GetDantianAttributeRelatedTriggerValues(perCellTrigger));
  }
  return factor;
}

// An attacker's buff that scales the damage, and fades when it does.
struct AttackModifier {
  NameKey name;
  const char* reason;
  double (*apply)(double value, int level);
  // Acts in the buff's absence, and does not fade by it.
  std::optional<NameKey> standIn = {};
};

// The order counts, since each entry works on the result of the one before. Level 2 of the first
// turns 100 into 90. The cap of 99 in the second keeps the multiplier from reaching 0 or going
// negative.
constexpr AttackModifier kAttackModifiers[] = {
    {"攻击弱化", "攻击弱化", [](double value, int level) { return value * std::pow(0.95f, Single(level)); }},
    {"临时攻击弱化", "攻击弱化", [](double value, int level) { return value * (100 - std::min(level, 99)) / 100; }},
    {"攻击强化", "攻击强化", [](double value, int level) { return value * (1 + 0.05f * level); },
     NameKey("回合内攻击强化")},
};

}  // namespace

Task<> BuffLogic::Execute(BattleRole& role, BattleExecuteTime phase) {
  // The due buffs are gathered first because running one can erase it from role.Buffs, which would
  // invalidate a loop over that list.
  std::vector<BuffInstancePtr> due;
  for (const BuffInstancePtr& buff : role.Buffs) {
    if (std::ranges::count(buff->Data().ExecuteTiming, phase) > 0) due.push_back(buff);
  }
  for (const BuffInstancePtr& buff : due) co_await RunBuff(role, buff);
}

Task<> BuffLogic::RunBuff(BattleRole& role, BuffInstancePtr buff) {
  // The effect comes before the fade, so a buff acts with its full level and still acts on its
  // last turn.
  co_await RunEffect(role, *buff);
  co_await RefreshBuff(role, buff);
}

// The pointer is taken by value: it keeps the buff alive after its removal, so that its name can
// still be logged.
Task<> BuffLogic::RefreshBuff(BattleRole& role, BuffInstancePtr buff) {
  buff->SetLevel(LevelAfterFade(*buff));
  if (buff->Level() > 0) return {};
  std::erase(role.Buffs, buff);
  return logic_.Show().Log("[{0}]{1}效果消失", role.PlayerName(), buff->Data().Name);
}

Task<> BuffLogic::RunEffect(BattleRole& role, const BuffInstance& buff) {
  if (buff.Is("燃烧")) return Burn(role, buff);
  if (buff.Is("归元")) return Guiyuan(role, buff);
  if (buff.Is("中毒")) return Poison(role, buff);
  if (buff.Is("流血")) return Blood(role, buff);
  if (buff.Is("晕厥")) Stun(role, buff);
  return {};
}

Task<> BuffLogic::Burn(BattleRole& role, const BuffInstance& buff) {
  // Each level burns 2 percent of maximum health: level 3 on 500 health gives 30, and a factor of
  // 1.5 makes it 45.
  const int base = ToInt(SaturatingMul(buff.Level(), role.MaxHp) * 0.02f);
  return Suffer(role, buff, FloorToInt(base * AilmentFactor(logic_.GetEnemyTeam(role), "属性格燃烧伤害提升")));
}

Task<> BuffLogic::Guiyuan(BattleRole& role, const BuffInstance& buff) {
  return Heal(role, buff.Level(), "[{0}]因为归元恢复了{1}点生命值");
}

Task<> BuffLogic::Poison(BattleRole& role, const BuffInstance& buff) {
  const int amount = FloorToInt(AilmentFactor(logic_.GetEnemyTeam(role), "属性格中毒伤害提升") * buff.Level());
  if (role.HasTrigger("蝎心")) return Heal(role, amount, "[{0}]因为蝎心，中毒转化为了回复，回复了{1}点生命值");
  return Suffer(role, buff, amount);
}

Task<> BuffLogic::Blood(BattleRole& role, const BuffInstance& buff) {
  // The wound grows as health falls: level 10 costs 10 at a HpShare of 1 and 15 at 0.5.
  return Suffer(role, buff, FloorToInt((2 - role.HpShare()) * buff.Level()));
}

void BuffLogic::Stun(BattleRole& role, const BuffInstance& buff) {
  role.battleRoundFlags.Set("无法行动", buff.Data().Name);
}

Task<int> BuffLogic::Hurt(BattleRole& role, int damage) {
  const auto before = RoleValueChange::Of(role);
  // The fighter stands as its own source here. Negative damage is raised to 0 because TakeDamage
  // raises an error for it.
  logic_.TakeDamage(role, role, std::max(damage, 0));
  const RoleValueChange change = before.GetDiffValues(role);
  co_await logic_.Show().ShowDamage(role, change);
  // This is the health really lost, so damage that the shield absorbed does not count.
  co_return change.LostHp();
}

Task<> BuffLogic::Suffer(BattleRole& role, const BuffInstance& buff, int damage) {
  const int lost = co_await Hurt(role, damage);
  co_await logic_.Show().Log("[{0}]因为{1}受到了{2}点伤害", role.PlayerName(), buff.Key(), lost);
}

Task<> BuffLogic::Heal(BattleRole& role, int amount, const char* line) {
  co_await logic_.Show().ChangeHp(role, amount);
  co_await logic_.Show().Log(line, role.PlayerName(), amount);
}

Task<double> BuffLogic::Execute(BattleRole& source, BattleRole& target, BattleExecuteTime phase, double value,
                                SkillInstancePtr skill) {
  if (phase == BattleExecuteTime::AttackCompute) {
    // Bati goes first: once it has made the damage 0, ModifyAttack skips its entries and the
    // attacker's buffs do not fade.
    value = co_await Bati(target, value, *skill);
    value = co_await ModifyAttack(source, value, *skill);
  } else if (phase == BattleExecuteTime::BeAttack) {
    co_await Jingji(source, target, *skill);
  }
  co_return value;
}

Task<double> BuffLogic::Bati(BattleRole& target, double value, const SkillInstance& skill) {
  const BuffInstancePtr buff = target.GetBuff("霸体");
  if (!buff) co_return value;
  if (buff->Level() > 0) {
    co_await logic_.Show().Log("[{0}]{1} -> 由于霸体，免疫了{2}点伤害", skill.Data().Name, target.PlayerName(), value);
  }
  co_await RefreshBuff(target, buff);
  co_return 0;
}

Task<double> BuffLogic::ModifyAttack(BattleRole& source, double value, const SkillInstance& skill) {
  for (const AttackModifier& modifier : kAttackModifiers) {
    BuffInstancePtr buff = source.GetBuff(modifier.name);
    if (!buff && modifier.standIn) buff = source.GetBuff(*modifier.standIn);
    if (!buff || value <= 0) continue;

    // The old value is kept for the log while the new one is cut to a whole number, from which the
    // next modifier starts.
    const double before = std::exchange(value, ToInt(modifier.apply(value, buff->Level())));
    co_await logic_.Show().Log("[{0}]{1} -> 由于{2}，伤害由{3}变为{4}", skill.Data().Name, source.PlayerName(),
                               modifier.reason, before, value);
    if (buff->Is(modifier.name)) co_await RefreshBuff(source, buff);
  }
  co_return value;
}

Task<> BuffLogic::Jingji(BattleRole& source, BattleRole& target, const SkillInstance& skill) {
  const BuffInstancePtr thorns = target.GetBuff("荆棘");
  if (!thorns) co_return;
  // The attacker is the one hurt, by the level that the thorns have before they fade below.
  const int lost = co_await Hurt(source, thorns->Level());
  co_await logic_.Show().Log("[{0}]{1} -> 由于荆棘，对{2}造成了{3}点伤害", skill.Data().Name, target.PlayerName(),
                             source.PlayerName(), lost);
  co_await RefreshBuff(target, thorns);
}

}  // namespace kalvor
