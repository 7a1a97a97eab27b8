/*
 * Charges a role for a cast, in health if it has the trigger for that and otherwise in inner
 * force, and reports whether the cast may go on. Both ways follow one pattern: a forced skill has
 * its cost cut to what the role can afford and gets an attack penalty for the shortfall, and a
 * cost that is still too high is refused before anything is deducted. A refusal for lack of inner
 * force also sets off neighbours' triggers and can set the skill's counter back.
 */
#include "battle/rules/cast.hpp"

namespace kalvor {
namespace {

constexpr NameKey kPaysInHealth = "生命支付内力";
constexpr NameKey kForced = "内力不足时强行释放但降低威力";

Task<> Weaken(const Cast& cast, double level) {
  co_await cast.Give(cast.source, {"临时攻击弱化", ToInt(level)});
  co_await cast.show.Log("[{0}]强行释放了技能，但威力下降{1}%", cast.source.PlayerName(), level);
}

Task<bool> PayInHealth(const Cast& cast, int mpCost) {
  BattleRole& role = cast.source;
  const double rate = role.GetTriggerSumDouble(kPaysInHealth);
  int cost = std::max(0, ToInt(rate * mpCost));
  if (role.CurHp < cost && cast.skill->HasTrigger(kForced)) {
    // Forcing leaves 1 health. With 30 health and a cost of 50 the role pays 29, and the 21
    // missing points set the penalty.
    const int fullCost = std::exchange(cost, std::max(0, role.CurHp - 1));
    for (const SkillEffectTrigger& trigger : cast.skill->GetTriggers(kForced)) {
      // The step counts inner force, so it is scaled by the same rate as the cost. At rate 2 and
      // step 10, 21 missing points give 21 / 20 = 1.05, which is logged as it is but cut to level
      // 1 for the buff.
      co_await Weaken(cast, PerStep<double>(fullCost - cost, rate * trigger.GetParamInt(0)));
    }
  }
  if (role.CurHp < cost) {
    co_await cast.show.Log("{0}的Hp不足，无法释放技能", role.PlayerName());
    co_return false;
  }
  // The payment is ordinary damage, so the role's own shield and damage talents can lower it. The
  // log below still names the full cost.
  cast.logic.TakeDamage(role, role, cost);
  co_await cast.show.ShowDamage(role, cast.sourceBefore.GetDiffValues(role));
  co_await cast.show.Log("{0}消耗了{1}点Hp", role.PlayerName(), cost);
  role.CurMp = 0;
  co_return true;
}

// False when the skill has no trigger for it.
bool SetCounterBack(SkillInstance& skill) {
  const SkillTriggerList drops = skill.GetTriggers("内力不足时下降计数");
  const SkillTriggerList resets = skill.GetTriggers("内力不足时重置计数");
  // The drop comes before the resets, so a reset overrides it, and of several resets the last one
  // counts.
  skill.SkillCounter = SaturatingSub(skill.SkillCounter, drops.SumInt(0));
  for (const SkillEffectTrigger& trigger : resets) skill.SkillCounter = trigger.GetParamInt(0);
  return !drops.empty() || !resets.empty();
}

Task<> RefuseForInnerForce(const Cast& cast) {
  BattleRole& role = cast.source;
  for (const SkillEffectTrigger& trigger : cast.layout.neighbourTriggers) {
    if (trigger.Name() == "相邻招式内力不足时获得状态") co_await cast.Give(role, BuffGrant::Of(trigger));
  }
  const bool wasSetBack = SetCounterBack(*cast.skill);
  role.battleRoundFlags.Add("内力不足", 1);
  co_await cast.show.Log("{0}的Mp不足，无法释放技能", role.PlayerName());
  if (wasSetBack) {
    co_await cast.show.Log("由于内力不足，{0}的累进效果计数器已变为{1}", cast.skill->GetShowName(),
                           cast.skill->SkillCounter);
  }
}

Task<bool> PayInInnerForce(const Cast& cast, int cost) {
  BattleRole& role = cast.source;
  if (role.CurMp < cost && cast.skill->HasTrigger(kForced)) {
    // Unlike health, inner force may be spent to the last point. The penalty is a whole-number
    // division: a cost of 50 with 35 left and a step of 10 gives 15 / 10 = 1.
    const int fullCost = std::exchange(cost, role.CurMp);
    for (const SkillEffectTrigger& trigger : cast.skill->GetTriggers(kForced)) {
      co_await Weaken(cast, PerStep(SaturatingSub(fullCost, cost), trigger.GetParamInt(0)));
    }
  }
  if (role.CurMp < cost) {
    co_await RefuseForInnerForce(cast);
    co_return false;
  }
  role.ChangeMp(Negated(cost));  // The window hears of it with the cast.
  co_await cast.show.Log("{0}消耗了{1}点Mp", role.PlayerName(), cost);
  co_return true;
}

}  // namespace

Task<bool> BattleLogic::CalculateMpCost(BattleRole& role, SkillInstancePtr skill) {
  const Cast cast(*this, role, skill);
  const int cost = role.GetMpCost(skill);
  if (role.HasTrigger(kPaysInHealth)) co_return co_await PayInHealth(cast, cost);
  co_return co_await PayInInnerForce(cast, cost);
}

}  // namespace kalvor
