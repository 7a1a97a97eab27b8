/*
 * Builds the factor for a skill's damage and, from it, the final damage. GetFinalDamageMutiplier
 * hands a SkillUse and the fighter's battle flags to a Multiplier, whose steps add their terms to
 * one value that starts at 1, so bonuses add up instead of compounding. The terms come from the
 * fighter's triggers, talents and state, from earlier casts, and from the skill's own and
 * neighbouring triggers. Working out the factor has a side effect: the rhythm step advances attack
 * counters in the battle flags, so call it once per attack.
 */
#include "battle/formulas/skill_use.hpp"
#include "config/records/roles.hpp"
#include "data/game_runtime_data.hpp"

namespace kalvor {
namespace {

// Gathers the terms in a fixed order, since sums of reals depend on it.
class Multiplier {
 public:
  Multiplier(const SkillUse& use, BattleFlags& flags) : use_(use), role_(use.role), flags_(flags) {}

  // Callable only on a temporary or moved object, because it moves the value out. A second run
  // would also count the attack twice.
  BattleFloatDataWarp Sum() && {
    AddGeneralBonuses();
    AddSituationBonuses();
    AddActionBonuses();
    AddSkillGrowth();
    AddSkillRhythm();
    AddBoardBonuses();
    return std::move(value_);
  }

 private:
  void OwnerTerms(NameKey name, const auto& term) { AddOwnerTerms(value_, use_, name, term); }

  // Serves the skill's own triggers as well as either list of neighbours. The arguments are
  // wrapped only after the name has matched, so a term can rely on the parameter layout of that
  // name.
  void Terms(const auto& triggers, NameKey name, const auto& term) {
    for (const SkillEffectTrigger& trigger : triggers) {
      if (trigger.Name() == name) value_.Change(term(SkillArgs(use_, trigger)), trigger);
    }
  }
  void SkillTerms(NameKey name, const auto& term) { Terms(use_.layout.triggers, name, term); }
  void SkillPercent(SourceName name) { value_.Change(Percent(use_.skill.GetTriggersDouble(name.key, 0)), name.text); }

  // The percent argument is evaluated even when the condition fails, so the expression passed in
  // must be valid in both cases.
  static float PercentIf(bool holds, auto percent) { return holds ? Percent(percent) : 0; }
  static float PerCasts(const SkillArgs& p, int casts) { return Percent(PerStep(p.Double(1) * casts, p.Int(0))); }

  void AddGeneralBonuses() {
    AddOwnerPercent(value_, use_, "最终伤害值百分比加成");
    value_.Change(-Percent(role_.GetTriggerSumDouble("最终伤害值百分比降低")), "最终伤害值百分比降低");
    if (role_.IsPlayer && role_.HasTalent("自恋")) {
      // Without a current run the talent adds nothing.
      if (const GameRuntimeData* run = GameRuntimeData::Current()) value_.Change(0.3f * run->LifeCost, "自恋");
    }
    OwnerTerms("技能类型最终伤害值百分比加成", PercentForType);
    // Adds 3 to the factor, which lifts an otherwise plain 1 to 4.
    if (use_.IsSeventhStar()) value_.Change(3, "七星连珠");
  }

  void AddSituationBonuses() {
    OwnerTerms("前几回合最终伤害提高", [&](auto p) { return PercentIf(role_.ActionRound <= p.Int(0), p.Real(1)); });
    // Unlike the terms before and after it, this one does not go through Percent, so its parameter
    // is a fraction of the factor and not a whole percentage.
    OwnerTerms("损失生命值提高最终伤害", [&](auto p) {
      const int most = role_.CurMaxHp();
      return PerStep(p.Real(0) * SaturatingSub(most, role_.CurHp), Single(most));
    });
    OwnerTerms("状态等级提高最终伤害", [&](auto p) {
      // Parameter 2 caps the total and not the level: 4 per level at 6 levels would be 24, but a
      // cap of 20 leaves 0.2.
      return PercentIf(role_.HasBuff(p.Text(0)), std::min(p.Real(1) * p.OwnLevel(0), p.Real(2)));
    });
    if (use_.target && role_.HasTalent("迎难而上")) {
      const MapPlayer& opponent = *use_.target->Owner;
      // The two conditions are independent, so an elite enemy of higher level gives 0.8.
      if (opponent.Level > role_.Owner->Level) value_.Change(0.4f, "迎难而上");
      if (opponent.Data().RoleType == RoleType::EliteEnemy) value_.Change(0.4f, "迎难而上");
    }
    OwnerTerms("角色等级提高最终伤害百分比", [&](auto p) { return Percent(p.Real(0) * role_.Owner->Level); });
    // The share must exceed the threshold, so 50 of 100 does not meet a threshold of 50. The
    // conversion to float comes before the division, since dividing the integers would drop the
    // fraction.
    OwnerTerms("高内力时最终伤害百分比加成",
               [&](auto p) { return PercentIf(Single(role_.CurMp) / role_.CurMaxMp() * 100 > p.Int(0), p.Int(1)); });
    // The name says water, but it is the fire cells that count.
    if (const double percent = role_.GetTriggerSumDouble("依据水格子数量进行最终伤害值百分比加成"); percent != 0) {
      value_.Change(Percent(percent) * role_.Dantian().GetBlockTypeCount(BlockType::Fire),
                    "依据火格子数量进行最终伤害值百分比加成");
    }
  }

  void AddActionBonuses() {
    value_.Change(Percent(role_.GetTriggerSumDouble("释放技能后最终伤害加成")) * use_.ActionCasts(),
                  "释放技能后最终伤害加成");
    constexpr SourceName kBonus = "最终伤害值百分比加成";
    value_.Change(Percent(role_.GetInActionVariable(kBonus.key)), kBonus.text);
    // Triggers gained for this skill are summed first and then recorded as one term. They share
    // their source name with the variable above and with the fighter's own triggers, and all three
    // count.
    double gained = 0;
    for (const SkillEffectTrigger& trigger : role_.GainedTriggers(use_.skill)) {
      if (trigger.Name() == kBonus.key) gained += trigger.GetParamDouble(0);
    }
    value_.Change(Percent(gained), kBonus.text);
  }

  void AddSkillGrowth() {
    SkillPercent("最终伤害百分比");
    // This trigger pays only while the skill's counter stands at 1.
    if (use_.skill.SkillCounter == 1) SkillPercent("首次增加伤害");
    SkillTerms("总出招次数增加招式最终伤害", [&](auto p) { return PerCasts(p, use_.BattleCasts()); });
    SkillTerms("附加状态最终伤害百分比", [](auto p) { return Percent(p.Real(1) * p.OwnLevel(0)); });
    SkillTerms("目标附加状态最终伤害百分比", [](auto p) { return Percent(p.Real(1) * p.TargetLevel(0)); });
    SkillTerms("损失生命值提高自身最终伤害百分比",
               [&](auto p) { return PerStep(role_.LostHpShare() * p.Real(1), p.Real(0)); });
    // The cap again limits the whole steps: 7 steps at 2 percent with a cap of 5 give 0.1.
    SkillTerms("总出招次数增加招式最终伤害带上限",
               [](auto p) { return Percent(p.Real(1) * std::min(p.BattleCastSteps(0), p.Int(2))); });
    SkillTerms("本回合内出招次数增加招式最终伤害", [&](auto p) { return PerCasts(p, use_.ActionCasts()); });
  }

  void AddSkillRhythm() {
    const SkillInstance& skill = use_.skill;
    // The comparison is strict, so with a parameter of 3 a counter of 2 still earns the bonus and
    // a counter of 3 does not.
    SkillTerms("前几次释放伤害提高", [&](auto p) { return PercentIf(skill.SkillCounter < p.Int(0), p.Real(1)); });
    SkillTerms("周期增加伤害", [](auto p) { return PercentIf(p.IsOnPeriod(0), p.Int(1)); });
    // The flag named by parameter 2 advances whether or not the bonus is due. Triggers that name
    // the same flag share its count, and each moves it on.
    SkillTerms("攻击周期增加伤害", [&](auto p) { return PercentIf(CountAttack(p.Text(2), p.Int(0)), p.Real(1)); });
    // Adding 1 turns the index into a position counted from 1, so a parameter of 3 means the third
    // place or later.
    SkillTerms("顺序提高最终伤害百分比", [&](auto p) {
      return PercentIf(role_.GetSkillIndexInEquippedSkills(skill) + 1 >= p.Int(0), p.Real(1));
    });
    // The count must be tested first, because calling back() on an empty list is undefined. The
    // talent compares the type of the last recorded skill with that of this one.
    if (role_.HasTalent("出其不意") && use_.BattleCasts() > 0 &&
        role_.BattleUsedSkills.back()->Data().Type != skill.Data().Type) {
      value_.Change(0.6f, "出其不意");
    }
  }

  // True on every `period`-th attack. The flag holds the number that the next attack will have.
  bool CountAttack(NameKey flag, int period) {
    // With a period of 3, the first call stores 2 and the second stores 3, both returning false.
    // The third finds 3, returns true and stores 1, so the sixth call is the next one due.
    const bool isFirst = !flags_.Has(flag);
    const bool isDue = !isFirst && flags_.Count(flag) >= period;
    flags_.Set(flag, isFirst ? 2 : isDue ? 1 : flags_.Count(flag) + 1);
    return isDue;
  }

  // The term of the home neighbours stands outside the equipped test, so it also reaches a skill
  // that is not equipped. Moving it inside would take the bonus from such skills.
  void AddBoardBonuses() {
    Terms(use_.layout.homeNeighbourTriggers, "相邻招式前几次释放伤害提高",
          [&](auto p) { return PercentIf(p.IsType(0) && use_.skill.SkillCounter < p.Int(1), p.Real(2)); });
    if (use_.layout.isEquipped) {
      for (const SkillEffectTrigger& trigger : use_.layout.triggers) value_.Change(AdjacencyTerm(trigger), trigger);
      Terms(use_.layout.neighbourTriggers, "相邻招式提高最终伤害百分比",
            [](auto p) { return PercentIf(p.IsType(0), p.Real(1)); });
    }
    OwnerTerms("属性格最终伤害值百分比加成",
               [&](auto p) { return Percent(p.Real(1)) * role_.Dantian().GetAllTypeBlockCount(p.Text(0)); });
  }

  float AdjacencyTerm(const SkillEffectTrigger& trigger) const {
    const SkillArgs p(use_, trigger);
    switch (trigger.Name().Hash()) {
      case "相邻属性格提高自身最终伤害百分比"_key: return Percent(p.Real(1)) * p.Cells(0);
      case "相邻招式提高自身最终伤害百分比"_key: return Percent(p.Real(1)) * p.Skills(0);
      default: return 0;
    }
  }

  // Borrowed, like the flags below, so the SkillUse must outlive this object. The caller keeps it
  // as a local until Sum has returned.
  const SkillUse& use_;
  const BattleRole& role_;
  BattleFlags& flags_;
  BattleFloatDataWarp value_{"最终伤害百分比系数加成", 1};
};

}  // namespace

BattleFloatDataWarp BattleRole::GetFinalDamageMutiplier(const SkillInstancePtr& skill, const BattleRole* target) {
  const SkillUse use(*this, skill, target);
  return Multiplier(use, battleFlags).Sum();
}

// The factor applies to base and additional damage together, and the product is rounded up: 33 in
// all times 1.5 is 49.5, which becomes 50.
int BattleRole::GetFinalDamage(const SkillInstancePtr& skill, const BattleRole* target) {
  const float base = GetFinalBaseDamage(skill, target);
  const float additional = GetAdditionalDamage(skill, target);
  const float multiplier = GetFinalDamageMutiplier(skill, target).Value;
  return CeilToInt((base + additional) * multiplier);
}

}  // namespace kalvor
