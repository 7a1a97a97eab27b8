/*
 * Decides whether a target dodges a hit, using up buffs on the way. CalcIfDodge asks for a sure
 * hit first, then for a sure dodge, and only then adds up a hit chance in percentage points from
 * attributes, triggers, buffs and the skill's base value. Since asking can change the buffs of
 * both fighters, it must run just once for a hit.
 */
#include "battle/rules/cast.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

constexpr int kCannotMiss = -1;

// False without the buff.
bool UseOneLevel(BattleRole& role, NameKey name) {
  const BuffInstancePtr buff = role.GetBuff(name);
  if (!buff) return false;
  buff->SetLevel(buff->Level() - 1);
  if (buff->Level() == 0) role.RemoveBuff(name);
  return true;
}

// Only the first reason that holds is used up.
bool IsSureHit(BattleRole& source, BattleRole& target, const SkillLayout& layout) {
  const auto isLateEnough = [&](const Trigger& trigger) { return source.CastPosition() >= trigger.GetParamInt(0); };
  // The tests stop at the first that holds: a skill that cannot miss spends no level of 必中, and a
  // level of the target's 点穴 goes only when the four tests before it fail.
  return layout.skill->Data().BaseMingzhong == kCannotMiss || UseOneLevel(source, "必中") ||
         source.HasBuff("回合内必中") || layout.ReceivesAny("相邻招式必中") || UseOneLevel(target, "点穴") ||
         std::ranges::any_of(source.GetTriggers("顺序带必中"), isLateEnough);
}

float Agility(const BattleRole& role, NameKey trigger) {
  return 0.5f * role.GetCurAttribute(RoleProperty::Shenfa) + role.GetTriggerSumInt(trigger);
}

float ChanceFromTriggers(const BattleRole& source, const BattleRole& target, const SkillLayout& layout) {
  float chance = Agility(source, "命中") - Agility(target, "闪避") + Single(source.GetInActionVariable("命中")) -
                 Single(target.GetInActionVariable("闪避")) +
                 source.Owner->GetDantianAttributeRelatedTriggerValues("属性格命中提升");
  for (const Trigger& trigger : target.GetTriggers("前几回合闪避率提高")) {
    if (target.ActionRound <= trigger.GetParamInt(0)) chance -= Single(trigger.GetParamInt(1));
  }
  chance -= Single(target.Owner->GetDantianAttributeRelatedTriggerValues("属性格闪避提升"));
  for (const SkillEffectTrigger& trigger : layout.neighbourTriggers) {
    if (trigger.Name() == "相邻招式提高命中" && layout.Receives(trigger)) chance += Single(trigger.GetParamDouble(1));
  }
  return chance;
}

// Uses up the buffs that last for one roll.
float TakeChanceFromBuffs(BattleRole& source, BattleRole& target) {
  struct Row {
    NameKey name;
    int perLevel;
    bool isForOneRoll = false;
  };
  // The signs are those of the hit chance, so what helps the defender is negative. 命中提升 at level 2
  // against 单次闪避提升 at level 1 gives 20 - 10 = 10.
  static constexpr Row kAttackers[] = {
      {"命中提升", 10}, {"命中降低", -10}, {"醉酒", -3}, {"单次命中提升", 10, true}, {"单次命中降低", -10, true}};
  static constexpr Row kDefenders[] = {
      {"闪避提升", -10}, {"闪避降低", 10}, {"单次闪避提升", -10, true}, {"单次闪避降低", 10, true}};

  std::int64_t chance = 0;
  const auto take = [&](BattleRole& role, const Row& row) {
    chance += std::int64_t{row.perLevel} * role.GetBuffLevel(row.name);
    // The whole buff goes, whatever its level.
    if (row.isForOneRoll) role.RemoveBuff(row.name);
  };
  for (const Row& row : kAttackers) take(source, row);
  for (const Row& row : kDefenders) take(target, row);
  return Single(chance);
}

}  // namespace

bool BattleLogic::CalcIfDodge(BattleRole& source, BattleRole& target, const SkillInstancePtr& skill) {
  const SkillLayout& layout = source.Layout(skill);
  if (IsSureHit(source, target, layout)) return false;
  // Both early returns come before TakeChanceFromBuffs, so the buffs for one roll are kept for a
  // later one.
  if (UseOneLevel(target, "必闪")) return true;

  float chance = ChanceFromTriggers(source, target, layout);
  chance += TakeChanceFromBuffs(source, target);
  chance += Single(skill->Data().BaseMingzhong);
  // The test is for hitting, hence the negation. A total of 200 is cut to 95, which leaves a dodge
  // 5 chances in 100, and a negative total is lifted to 5.
  return !ToolsShared::ProbabilityTest(Percent(std::clamp(chance, 5.0f, 95.0f)));
}

}  // namespace kalvor
