/*
 * Gives a skill its extra casts once the first has gone through. Run takes the sources of repeats
 * in a fixed order, and each of them ends in CastAgain, which raises the skill's MultipleCastCnt
 * and calls UseSkill with its repeat flag set, so that a repeat starts no repeats of its own. The
 * counter ties the sources together, because repeats given by an earlier one lower or rule out the
 * chances of a later one. Once a repeat fails, hasEnded_ stops everything that is still to come.
 */
#include <cmath>

#include "battle/rules/cast.hpp"
#include "config/bounds.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

// A chance of 1 that never falls, on a skill that costs nothing, would otherwise go on for ever.
constexpr int kMostRepeatsPerTrigger = cfg::kMostRepeats;

// A chance that is multiplied by `factor` and lowered by `drop` with each repeat.
struct FallingChance {
  double value;
  double factor = 1;
  double drop = 0;
};

class Repeater {
 public:
  explicit Repeater(const Cast& cast) : cast_(cast), role_(cast.source), skill_(*cast.skill) {}

  Task<> Run() {
    co_await RepeatOnceByChance();
    co_await RepeatByAttribute();
    co_await RepeatForOtherSkills();
    co_await RepeatByFallingChance();
    for (const Trigger& trigger : role_.GetTriggers("多重释放")) co_await Repeat(trigger.GetParamInt(0));
  }

 private:
  Task<> RepeatOnceByChance() {
    constexpr NameKey kOfSkill = "多重释放不可重复";
    // The chance is tested before the count is looked at, so a test takes place even when an
    // earlier repeat already rules this one out.
    if (skill_.HasTrigger(kOfSkill) && Roll(skill_.GetTriggersDouble(kOfSkill, 0) / 100) &&
        skill_.MultipleCastCnt == 0) {
      co_await Repeat(1);
    }
    // This one's chance is a fraction, and is pooled over all places.
    constexpr NameKey kOfPlace = "顺序多重释放概率单一";
    for (const Trigger& trigger : role_.GetTriggers(kOfPlace)) {
      // A success raises MultipleCastCnt, which shuts out the remaining triggers. Triggers of 0.2
      // and 0.3 at different places make a chance of 0.5 at either.
      if (trigger.GetParamInt(0) == role_.CastPosition() && skill_.MultipleCastCnt <= 0 &&
          Roll(role_.GetTriggerSumDouble(kOfPlace, 1))) {
        co_await Repeat(1);
      }
    }
  }

  Task<> RepeatByAttribute() {
    for (const SkillEffectTrigger& trigger : skill_.GetTriggers("根据属性多重释放")) {
      // The parameter is percent per attribute point: 0.5 with an attribute of 60 gives 30
      // percent.
      const double percent = trigger.GetParamDouble(1) * role_.GetCurAttribute(AttributeArg(trigger, 0));
      co_await RepeatWhileLucky(Shrinking(percent, trigger.GetParamDouble(2)));
    }
  }

  Task<> RepeatForOtherSkills() {
    for (const SkillEffectTrigger& trigger : cast_.layout.homeNeighbourTriggers) {
      if (trigger.Name() == "相邻技能多重释放" && cast_.layout.Receives(trigger))
        co_await Repeat(trigger.GetParamInt(1));
    }
    if (role_.UsedSkills.empty()) co_return;
    // The last entry is the skill before this one, because the current skill joins UsedSkills only
    // after its repeats are done.
    for (const SkillEffectTrigger& trigger : role_.UsedSkills.back()->GetTriggers("下个技能多重释放")) {
      co_await Repeat(trigger.GetParamInt(0));
    }
  }

  Task<> RepeatByFallingChance() {
    for (const SkillEffectTrigger& trigger : skill_.GetTriggers("多重释放可重复")) {
      co_await RepeatWhileLucky(Shrinking(trigger.GetParamDouble(0), trigger.GetParamDouble(1)));
    }
    for (const Trigger& trigger : role_.GetTriggers("顺序多重释放概率")) {
      if (trigger.GetParamInt(0) != role_.CastPosition()) continue;
      const double drop = trigger.GetParamDouble(2) / 100;
      // The chance falls by a fixed amount. At 60 percent with a drop of 10 and two repeats
      // already made, it starts at 0.6 - 0.2 = 0.4, and the next is 0.3.
      co_await RepeatWhileLucky(
          {.value = trigger.GetParamDouble(1) / 100 - drop * skill_.MultipleCastCnt, .drop = drop});
    }
  }

  // The repeats that other triggers have given already count against it.
  FallingChance Shrinking(double percent, double lossPercent) const {
    const double factor = 1 - lossPercent / 100;
    // The chance falls by a share of itself. At 80 percent with a loss of 25 and two repeats
    // already made, it starts at 0.8 * 0.75 * 0.75 = 0.45.
    return {.value = percent / 100 * std::pow(Single(factor), Single(skill_.MultipleCastCnt)), .factor = factor};
  }

  // After a failed repeat no further chance is tested.
  bool Roll(double chance) const { return !hasEnded_ && ToolsShared::ProbabilityTest(chance); }

  bool AnyOpponentStands() const {
    return std::ranges::any_of(cast_.logic.GetEnemyTeam(role_),
                               [](const auto& slot) { return slot && !slot->IsDead(); });
  }

  Task<> Repeat(int times) {
    for (int left = std::min(times, kMostRepeatsPerTrigger); left > 0 && !hasEnded_; --left) co_await CastAgain("");
  }

  Task<> RepeatWhileLucky(FallingChance chance) {
    for (int left = kMostRepeatsPerTrigger; left > 0 && Roll(chance.value) && AnyOpponentStands(); --left) {
      // The chance is lowered before the cast, so the remark shows the chance of the repeat after
      // this one.
      chance.value = chance.value * chance.factor - chance.drop;
      co_await CastAgain(Format("，再次释放概率{0:F2}%", chance.value * 100));
    }
  }

  // The remark is taken by value so that it lives in the coroutine's frame across the awaits.
  Task<> CastAgain(std::string remark) {
    co_await cast_.show.Log("{0}再次释放了{1}，当前多重释放次数{2}{3}", role_.PlayerName(), skill_.Key,
                            ++skill_.MultipleCastCnt, remark);
    // The repeat pays its cost again and uses the same skill, as the queue has not moved on yet.
    hasEnded_ = !co_await cast_.logic.UseSkill(role_, true);
  }

  const Cast& cast_;
  BattleRole& role_;
  SkillInstance& skill_;
  bool hasEnded_ = false;  // A repeat that is skipped or goes unpaid is the last.
};

}  // namespace

Task<> RepeatCast(const Cast& cast) {
  Repeater repeater(cast);
  co_await repeater.Run();
}

}  // namespace kalvor
