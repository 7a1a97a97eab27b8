// What a fighter's triggers and talents make of dodging a hit, or of taking one.
#include "battle/rules/hit.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

// One row of the dodge table. The reward is a plain function pointer, so lambdas used for it can
// capture nothing and work on the role and amount passed in; changesMp asks for an extra display
// of inner force.
struct DodgeReward {
  NameKey name;
  void (*give)(BattleRole& role, int amount);
  const char* line;
  bool changesMp = false;
};

// The attribute is a template argument so that each instance fits the two-parameter pointer in
// DodgeReward.
template <RoleProperty attribute>
void Raise(BattleRole& role, int amount) {
  role.TryChangeCurAttribute(attribute, amount);
}

constexpr DodgeReward kDodgeRewards[] = {
    {"闪避后臂力加成", Raise<RoleProperty::Bili>, "[{0}] -> 闪避后臂力增加了{1}点"},
    {"闪避后身法加成", Raise<RoleProperty::Shenfa>, "[{0}] -> 闪避后身法增加了{1}点"},
    {"闪避后根骨加成", Raise<RoleProperty::Gengu>, "[{0}] -> 闪避后根骨增加了{1}点"},
    {"闪避后获得集气值", [](BattleRole& role, int amount) { role.ChangeSp(Single(amount)); },
     "[{0}] -> 闪避后获得了{1}点集气值"},
    {"闪避后回复内力", [](BattleRole& role, int amount) { role.ChangeMp(amount); }, "[{0}] -> 闪避后回复了{1}点内力",
     true},
    {"闪避后提高暴击概率", [](BattleRole& role, int amount) { role.AddInActionVariable("暴击率提高", amount); },
     "[{0}] -> 闪避后暴击概率增加了{1}%"},
    {"闪避后提高暴击伤害", [](BattleRole& role, int amount) { role.AddInActionVariable("暴击伤害提高", amount); },
     "[{0}] -> 闪避后暴击伤害增加了{1}%"},
};

Task<> PrepareRiposte(Narrator show, BattleRole& role) {
  constexpr NameKey kName = "闪避后造成伤害提高";
  constexpr NameKey kTimes = kName + "次数";
  if (!role.HasTrigger(kName)) return {};
  // Argument 0 is the bonus and argument 1 the number of times, each summed over the triggers:
  // (10, 1) and (20, 2) give 30 percent for each of three dodges, and a fourth gets only the line
  // about the limit.
  if (role.GetInActionVariable(kTimes) >= role.GetTriggerSumInt(kName, 1)) {
    return show.Log("[{0}] -> 闪避后造成伤害增加次数已达上限", role.PlayerName());
  }
  const int bonus = role.GetTriggerSumInt(kName, 0);
  role.AddInActionVariable("最终伤害值百分比加成", bonus);
  role.AddInActionVariable(kTimes, 1);
  return show.Log("[{0}] -> 闪避后造成伤害增加了{1}%", role.PlayerName(), bonus);
}

Task<> Reflect(Hit& hit) {
  // Bili 50 returns 1 + 10 = 11, whatever the hit itself would do. The bound keeps a strongly
  // negative Bili from making the amount negative.
  const int reflected = std::max(0, ToInt(1 + 0.2f * hit.target.GetCurAttribute(RoleProperty::Bili)));
  hit.logic.TakeDamage(hit.target, hit.source, reflected);
  const RoleValueChange change = hit.sourceBefore.GetDiffValues(hit.source);
  co_await hit.show.ShowDamage(hit.source, change);
  co_await hit.show.Log("[由于天赋「刚烈」]{0}->{1} <color=red>{2}</color>(护盾{3}，Hp-{4})", hit.target.PlayerName(),
                        hit.source.PlayerName(), reflected, change.Hudun, change.LostHp());
}

Task<> StealAttribute(Hit& hit) {
  // Any but Fuyuan.
  const auto attribute = static_cast<RoleProperty>(EngineRandom::Range(1, 5));
  hit.target.TryChangeCurAttribute(attribute, -2);
  hit.source.TryChangeCurAttribute(attribute, 2);
  return hit.show.Log("[{0}]天赋「飞龙探云」生效！{1}的{2}减少了2，自身的{2}增加了2", hit.source.PlayerName(),
                      hit.target.PlayerName(), attribute);
}

}  // namespace

Task<> ReactToDodge(Hit& hit) {
  // The dodger is the target of the hit, so the rewards go to it and not to the caster.
  BattleRole& role = hit.target;
  for (const DodgeReward& reward : kDodgeRewards) {
    if (!role.HasTrigger(reward.name)) continue;
    const int amount = role.GetTriggerSumInt(reward.name);
    reward.give(role, amount);
    if (reward.changesMp) co_await hit.show.ShowMp(role, amount);
    co_await hit.show.Log(reward.line, role.PlayerName(), amount);
  }
  co_await PrepareRiposte(hit.show, role);
}

Task<> ReactBeforeDefence(Hit& hit) {
  BattleRole& role = hit.target;
  // Comes before 怒不可遏, so the reflected damage does not yet count the 2 points of Bili gained
  // below.
  if (role.HasTalent("刚烈")) co_await Reflect(hit);
  if (role.HasTalent("怒不可遏")) {
    role.TryChangeCurAttribute(RoleProperty::Bili, 2);
    co_await hit.show.Log("[{0}]天赋「怒不可遏」生效！臂力+2", role.PlayerName());
  }
  if (role.HasTalent("危险感知")) {
    // Given before CalcDefence reads the target's defence.
    co_await hit.logic.GiveBuff(role, "防御强化", 1, role);
    co_await hit.show.Log("[{0}]天赋「危险感知」生效！获得1层防御强化", role.PlayerName());
  }
}

Task<> GuardWithInnerForce(Hit& hit) {
  BattleRole& role = hit.target;
  if (!role.HasTalent("天罡元气")) co_return;
  // Level 10 gives 6 damage per point. Damage 45 calls for 45 / 6 = 7 points; with only 5 left, 30
  // is absorbed and 15 gets through, and with enough, 42 is absorbed and the remainder of 3 still
  // lands. The lower bound on Level keeps the divisor at 1 or more.
  const int perPoint = std::max(role.Owner->Level, 0) / 2 + 1;
  const int spent = std::min(hit.damage / perPoint, role.CurMp);
  hit.damage -= spent * perPoint;
  co_await hit.show.ChangeMp(role, -spent);
  co_await hit.show.Log("[{0}]天赋「天罡元气」生效，消耗{1}内力抵消了{2}伤害", role.PlayerName(), spent,
                        spent * perPoint);
}

Task<> ReactAfterDamage(Hit& hit) {
  BattleRole& role = hit.target;
  // Death is tested first so that the single use is not spent on a hit the target survives.
  if (role.IsDead() && UseTalentOnce(role, "浴火涅槃")) {
    co_await hit.show.ChangeHp(role, role.MaxHp - role.CurHp);
    co_await hit.show.Log("[{0}]天赋「浴火涅槃」生效！Hp恢复至{1}", role.PlayerName(), role.MaxHp);
  }
  if (hit.source.HasTalent("飞龙探云")) co_await StealAttribute(hit);
}

}  // namespace kalvor
