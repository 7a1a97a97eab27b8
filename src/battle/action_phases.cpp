// One action of one fighter: everything around its casts. A fighter that falls on the way still sees it through.
#include <cmath>

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "battle/terms.hpp"

namespace kalvor {
namespace {

// Counts the actions of all fighters together, so the 31st action of the battle is the first to
// cost health.
constexpr int kActionsBeforeTimeout = 30;

bool IsStanding(const BattleRolePtr& slot) { return slot && !slot->IsDead(); }

Task<> FellOpponents(Narrator show, BattleRole& role, const BattleField& opponents) {
  constexpr int kTrueDamage = 99999;
  for (const BattleRolePtr& opponent : opponents) {
    if (!IsStanding(opponent)) continue;
    co_await show.ChangeHp(*opponent, -kTrueDamage);
    co_await show.Log("[{0}]对[{1}]造成了{2}点真实伤害", role.PlayerName(), opponent->PlayerName(), kTrueDamage);
  }
}

Task<> DecayShield(Narrator show, BattleRole& role) {
  const float keep = Single(role.GetTriggerSumDouble("护盾保留"));
  // The trigger sum is the percentage that stays: a shield of 200 with a sum of 30 keeps 60 and
  // loses 140. A sum of 0 loses all of it, and one of 100 or more loses nothing and logs nothing.
  const int lost = SaturatingSub(role.Hudun, ToInt(keep * role.Hudun / 100));
  if (lost < 1) co_return;
  co_await show.ChangeShield(role, -lost);
  co_await show.Log("[{0}]失去了{1}点护盾，护盾保留率:{2}", role.PlayerName(), lost, keep);
}

Task<> TurnBloodToShield(Narrator show, BattleRole& role) {
  if (!role.HasTalent("化血为盾")) co_return;
  const int gain = ToInt(role.CurHp * 0.5f);
  co_await show.ChangeShield(role, gain);
  co_await show.Log("[{0}]天赋「化血为盾」生效，获得了{1}点护盾", role.PlayerName(), gain);
}

Task<> Recover(Narrator show, BattleRole& role) {
  // Both amounts are read before either is applied, so the health gained here cannot alter the
  // mana gained.
  const int hp = role.GetHpRecover();
  const int mp = role.GetMpRecover();
  if (hp >= 1) {
    co_await show.ChangeHp(role, hp);
    co_await show.Log("[{0}]在回合结束时回复了{1}点生命值", role.PlayerName(), hp);
  }
  if (mp >= 1) {
    co_await show.ChangeMp(role, mp);
    co_await show.Log("[{0}]在回合结束时回复了{1}点内力值", role.PlayerName(), mp);
  }
}

Task<> RunClosingTriggers(Narrator show, BattleRole& role) {
  if (const double percent = role.GetTriggerSumDouble("回合结束获得生命百分比护盾"); percent > 0) {
    const int gain = PercentOf(percent, role.MaxHp);
    co_await show.ChangeShield(role, gain);
    co_await show.Log("[{0}]获得了{1}点护盾", role.PlayerName(), gain);
  }
  for (const Trigger& trigger : role.GetTriggers("回合结束提高属性")) {
    // Parameter 0 names the attribute and parameter 1 the amount. Each trigger is applied and
    // logged by itself, as they may raise different attributes.
    const int gain = trigger.GetParamInt(1);
    role.TryChangeCurAttribute(AttributeArg(trigger, 0), gain);
    co_await show.Log("[{0}] -> 在回合结束时提高了{1}属性{2}点", role.PlayerName(), trigger.GetParamString(0), gain);
  }
  if (role.HasTrigger("释放技能前臂力加成")) {
    const int loss = role.GetTriggerSumInt("释放技能前臂力加成");
    // The attribute stops at 0, so a loss of 15 from a value of 10 leaves 0, although the log
    // still tells of 15.
    role.TryChangeCurAttribute(RoleProperty::Bili, Negated(loss));
    co_await show.Log("[{0}] -> 在回合结束时减少了{1}点臂力", role.PlayerName(), loss);
  }
}

// The loss grows without bound and nothing wards it off, which is why every battle ends.
Task<> PunishTimeout(Narrator show, BattleRole& role, int action) {
  if (action <= kActionsBeforeTimeout) co_return;
  // Action 31 costs 5 * 1.25 = 6.25, floored to 6; action 40 costs 5 * 1.25^10, floored to 46.
  const int loss = FloorToInt(5 * std::pow(1.25f, Single(action - kActionsBeforeTimeout)));
  co_await show.ChangeHp(role, -loss);
  co_await show.Log("[{0}]由于超时，损失{1}点生命值！", role.PlayerName(), loss);
}

}  // namespace

// EndAction can call this again, for an opponent or for the same fighter. Such a nested action
// runs whole, with its own substitutions, before the outer one reaches its last line.
Task<> BattleManager::StartRound(BattleRole& role) {
  co_await StartAction(role);
  co_await InAction(role);
  co_await EndAction(role);
  CheckDeadAndSubstitute();
}

Task<> BattleManager::StartAction(BattleRole& role) {
  phase_ = BattlePhase::StartAction;
  if (role.HasTalent("墨子机关") || role.HasTalent("调试枪")) co_await FellOpponents(Show(), role, GetEnemyTeam(role));
  co_await BattleLogic()->ExecuteBuff(role, BattleExecuteTime::RoundStart);
}

Task<> BattleManager::InAction(BattleRole& role) {
  // A fighter felled by its opening buffs casts nothing, but EndAction still runs for it and
  // counts the action.
  if (role.IsDead()) co_return;
  // The shield decays at the start of the action and not at its end, so what was gained in the
  // last action protected in full while the others acted.
  co_await DecayShield(Show(), role);
  phase_ = BattlePhase::InAction;
  role.UsedSkills.clear();
  role.ResetSkillQueue();
  // Nothing in this loop shortens the queue, so it ends only because UseSkill does.
  while (!role.SkillSequence.empty()) {
    role.CurrentSkill()->MultipleCastCnt = 0;
    co_await BattleLogic()->UseSkill(role);
    co_await Show().Window().WaitNextStep();
  }
}

Task<> BattleManager::EndAction(BattleRole& role) {
  phase_ = BattlePhase::EndAction;
  // The gauge is spent before the closing steps, so what they add to it is kept. An EndTurnSp of
  // 30 starts the next wait at 30 and is used up by it; without one the wait starts at 0.
  role.Sp = role.EndTurnSp > 0 ? std::exchange(role.EndTurnSp, 0) : 0;
  // Runs before Recover, so the shield is half of the health left by the fight, without the
  // recovery.
  co_await TurnBloodToShield(Show(), role);
  co_await Recover(Show(), role);
  co_await RunClosingTriggers(Show(), role);
  co_await BattleLogic()->ExecuteBuff(role, BattleExecuteTime::RoundEnd);

  // Cleared only after the closing buffs, so that single-round attributes still count for them.
  role.ClearSingleRoundAttributes();
  role.ClearRoundFlags();
  role.ResetInActionVariable();
  ++role.ActionRound;
  ++round_;

  co_await PunishTimeout(Show(), role, round_);
  co_await LetOpponentsReact(role);
  co_await ActAsShadowClone(role);
}

Task<> BattleManager::LetOpponentsReact(BattleRole& role) {
  // Opponents with this talent gain nothing from AddSp, so this is where their gauge fills. The
  // loop finishes before any extra action starts.
  for (const BattleRolePtr& slot : GetEnemyTeam(role)) {
    if (IsStanding(slot) && slot->HasTalent("墨子机关")) slot->ChangeSp(5);
  }
  // An extra action ends with substitutions of its own, so each slot is read only when its turn comes.
  for (const BattleRolePtr& slot : GetEnemyTeam(role)) {
    if (IsStanding(slot) && slot->HasTalent("如影随形")) co_await StartRound(*slot);
  }
}

Task<> BattleManager::ActAsShadowClone(BattleRole& role) {
  constexpr NameKey kName = "影分身";
  // An opponent's extra action may already have taken this fighter off the field, and then it gets
  // no action of its own.
  if (!role.HasTalent(kName) || SlotOf(role) == IBattleUI::kNoSlot) co_return;
  if (role.battleFlags.Add(kName, 1) < 3) co_return;
  // Counts 1 and 2 return above and 3 starts the extra action. The reset must come before
  // StartRound, which leads back here: the extra action then counts as 1 of the next three instead
  // of setting off another at 4.
  role.battleFlags.Set(kName, 0);
  co_await BattleLogic()->GiveBuff(role, "回合内攻击强化", 5, role);
  co_await Show().Log("[{0}]天赋「影分身」生效，获得了1个额外回合", role.PlayerName());
  co_await StartRound(role);
}

}  // namespace kalvor
