/*
 * Computes the inner force that a skill costs: the record's cost plus flat changes, scaled by a
 * summed percentage and rounded down. Triggers of the skill and of its neighbours are each turned
 * into a CostChange, which GetMpCost adds to two running sums. The percentage is applied once at
 * the end, so it scales the flat changes too.
 */
#include "battle/formulas/skill_use.hpp"

namespace kalvor {
namespace {

// A trigger fills at most one field and the other stays 0, so the caller can add both without
// asking which kind it was.
struct CostChange {
  int flat = 0;
  int percent = 0;
};

CostChange OwnChange(const SkillUse& use, const SkillEffectTrigger& trigger) {
  const SkillArgs p(use, trigger);
  const int casts = use.skill.SkillCounter;
  switch (trigger.Name().Hash()) {
    case "首次释放提高耗内百分比"_key: return {.percent = casts == 1 ? p.Int(0) : 0};
    case "每次释放提高内力消耗倍率"_key: return {.percent = SaturatingMul(casts, p.Int(0))};
    case "每次释放降低内力消耗倍率"_key: return {.percent = SaturatingMul(casts, -p.Int(0))};
    case "每次释放提高内力消耗"_key: return {.flat = SaturatingMul(casts, p.Int(0))};
    case "包含名字提高耗内"_key: return {.flat = p.IsNamed(0) ? p.Int(2) : 0};
    case "相邻属性格提高自身耗内"_key: return {.flat = SaturatingMul(p.Int(1), p.Cells(0))};
    case "相邻属性格降低自身耗内"_key: return {.flat = SaturatingMul(-p.Int(1), p.Cells(0))};
    case "相邻属性格提高自身耗内百分比"_key: return {.percent = SaturatingMul(p.Int(1), p.Cells(0))};
    case "相邻属性格降低自身耗内百分比"_key: return {.percent = SaturatingMul(-p.Int(1), p.Cells(0))};
    default: return {};
  }
}

CostChange NeighboursChange(const SkillUse& use, const SkillEffectTrigger& trigger) {
  // Being a lambda, it reads parameter 1 only after a name has matched and the layout lets this
  // skill receive the trigger.
  const auto amount = [&] { return use.layout.Receives(trigger) ? trigger.GetParamInt(1) : 0; };
  switch (trigger.Name().Hash()) {
    case "相邻招式降低耗内"_key: return {.flat = -amount()};
    case "相邻招式降低耗内百分比"_key: return {.percent = -amount()};
    case "相邻招式提高耗内"_key: return {.flat = amount()};
    case "相邻招式提高耗内百分比"_key: return {.percent = amount()};
    default: return {};
  }
}

}  // namespace

int BattleRole::GetMpCost(const SkillInstancePtr& skill, const BattleRole* /*target*/) const {
  const SkillUse use(*this, skill);
  int cost = skill->Data().CostMp;
  int percent = 0;
  const auto apply = [&](CostChange change) {
    cost = SaturatingAdd(cost, change.flat);
    percent = SaturatingAdd(percent, change.percent);
  };
  for (const SkillEffectTrigger& trigger : use.layout.triggers) apply(OwnChange(use, trigger));
  for (const SkillEffectTrigger& trigger : use.layout.neighbourTriggers) apply(NeighboursChange(use, trigger));
  // The clamp stops the factor at 0, so a sum of -130 acts like -100 instead of turning the sign
  // of the cost. With a cost of 25 and a percentage of 50, 150 * 25 is 3750, which gives 37.5 and
  // then 37.
  return FloorToInt(Percent(SaturatingMul(SaturatingAdd(std::max(percent, -100), 100), cost)));
}

}  // namespace kalvor
