// What triggers and talents do as a battle begins. Those who start on the bench get none of it.
#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "battle/terms.hpp"

namespace kalvor {
namespace {

// The triggers are summed before the percentage is taken, so two of 10 and 5 on a MaxHp of 200
// give one gain of 30 and one log line.
Task<> GainShield(Narrator show, BattleRole& role) {
  constexpr NameKey kName = "战斗开始时获得生命百分比护盾";
  if (!role.HasTrigger(kName)) co_return;
  const int gain = PercentOf(role.GetTriggerSumDouble(kName), role.MaxHp);
  co_await show.ChangeShield(role, gain);
  co_await show.Log("[{0}]获得了{1}点护盾", role.PlayerName(), gain);
}

// `loss` comes in positive and is negated here, since ChangeHp takes a signed change.
Task<> LoseHealth(Narrator show, BattleRole& role, int loss) {
  co_await show.ChangeHp(role, Negated(loss));
  co_await show.Log("[{0}]在战斗开始时损失了{1}点生命值！", role.PlayerName(), loss);
}

// Each trigger is a loss of its own, with its own log line. The percentages are of MaxHp, not
// CurHp, so an earlier loss does not shrink a later one.
Task<> SufferLosses(Narrator show, BattleRole& role) {
  for (const Trigger& trigger : role.GetTriggers("战斗开始时损失生命百分比")) {
    co_await LoseHealth(show, role, PercentOf(trigger.GetParamDouble(0), role.MaxHp));
  }
  for (const Trigger& trigger : role.GetTriggers("战斗开始时损失生命值")) {
    co_await LoseHealth(show, role, trigger.GetParamInt(0));
  }
}

Task<> GainBuffs(BattleLogic& logic, BattleRole& role) {
  for (const Trigger& trigger : role.GetTriggers("战斗开始时获得状态")) {
    const std::string& name = trigger.GetParamString(0);
    const int level = trigger.GetParamInt(1);
    co_await logic.GiveBuff(role, name, level, role);
    co_await logic.Show().Log("[{0}]获得了状态{1}({2}级)", role.PlayerName(), name, level);
  }
}

// The points are fixed before either attribute changes: 30 percent of 50 moves 15. The log line is
// not waited for, as this is no coroutine.
void Transfer(Narrator show, BattleRole& role, const Trigger& trigger, double percent) {
  const RoleProperty from = AttributeArg(trigger, 0);
  const RoleProperty to = AttributeArg(trigger, 1);
  const int points = PercentOf(percent, role.GetCurAttribute(from));
  role.TryChangeCurAttribute(from, Negated(points));
  role.TryChangeCurAttribute(to, points);
  show.Log("[{0}] -> 将{1}点{2}转换为{3}，现在的{3}是{4}点", role.PlayerName(), points, trigger.GetParamString(0),
           trigger.GetParamString(1), role.GetCurAttribute(to))
      .Forget();
}

// Transfers run one after another on the current values, whole ones first, so points that reach an
// attribute count when a later trigger draws from it.
void TransferAttributes(Narrator show, BattleRole& role) {
  for (const Trigger& trigger : role.GetTriggers("属性转换")) Transfer(show, role, trigger, 100);
  for (const Trigger& trigger : role.GetTriggers("属性转换百分比")) {
    Transfer(show, role, trigger, trigger.GetParamDouble(2));
  }
}

Task<> SeizeInitiative(Narrator show, BattleRole& role) {
  if (!role.HasTalent("先发制人")) co_return;
  // Set directly on the fighter, so the window has to be told through UpdateSp.
  role.Sp = BattleRole::kFullGauge;
  co_await show.Window().UpdateSp();
  co_await show.Log("[{0}]天赋「先发制人」生效，立刻补满集气", role.PlayerName());
}

}  // namespace

// One fighter goes through all the steps before the next one begins.
Task<> BattleManager::StartBattle() {
  co_await Announce("回合开始");
  for (BattleRole* role : FieldedFighters()) {
    co_await GainShield(Show(), *role);
    co_await SufferLosses(Show(), *role);
    co_await GainBuffs(*BattleLogic(), *role);
    TransferAttributes(Show(), *role);
    co_await SeizeInitiative(Show(), *role);
  }
}

}  // namespace kalvor
