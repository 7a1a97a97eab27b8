/*
 * Runs a battle as a series of moments to which triggers are attached. The main loop fills the
 * gauges until a fighter can act; its action casts the head of its queue, and the cast settles
 * cost, damage, shield and healing in that order. Event triggers act on the occasion, while
 * calculate triggers hand a number along and may replace it. The teams have to be fielded by
 * InitBattle before MainLoop starts.
 */
#include "battle/flow/battle_flow_manager.hpp"

#include <stdexcept>

#include "battle/battle_role.hpp"
#include "battle/last_battle.hpp"
#include "battle/terms.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

using enum BattleTriggerTiming;
using enum BattleTriggerCalculateTiming;

// Compares pointers, so an equal but separate trigger stays. One that was added twice loses only
// its first entry, and one that was never added is ignored.
void RemoveFirst(auto& registry, const auto& trigger) {
  auto& triggers = registry[trigger->Timing()];
  if (const auto found = std::ranges::find(triggers, trigger); found != triggers.end()) triggers.erase(found);
}

// Both lists hold pointers, so adding, removing or reordering is noticed, but not a change inside
// a trigger.
void RequireUnchanged(const auto& walked, const auto& current) {
  if (walked != current) throw std::logic_error("The triggers of a moment were changed while they ran.");
}

}  // namespace

void BattleFlowManager::AddTrigger(std::shared_ptr<IBattleTrigger> trigger) {
  timingTriggers_[trigger->Timing()].push_back(trigger);
}

void BattleFlowManager::RemoveTrigger(const std::shared_ptr<IBattleTrigger>& trigger) {
  RemoveFirst(timingTriggers_, trigger);
}

void BattleFlowManager::AddCalculateTrigger(std::shared_ptr<ICalculateTrigger> trigger) {
  calculateTriggers_[trigger->Timing()].push_back(trigger);
}

void BattleFlowManager::RemoveCalculateTrigger(const std::shared_ptr<ICalculateTrigger>& trigger) {
  RemoveFirst(calculateTriggers_, trigger);
}

void BattleFlowManager::ClearTriggers() {
  timingTriggers_.clear();
  calculateTriggers_.clear();
}

Task<> BattleFlowManager::ExecuteTriggers(BattleTriggerTiming timing, Occasion on) {
  // A copy, so that the walk stays valid and the triggers stay alive across each wait, even if the
  // registry changes before the check below throws.
  const auto triggers = timingTriggers_[timing];
  for (const auto& trigger : triggers) {
    co_await trigger->Execute(on.source, on.target, on.skill);
    RequireUnchanged(triggers, timingTriggers_[timing]);
  }
}

// Each link receives what the one before it returned: if the first turns 100 into 120, the second
// starts from 120. The result of a link that sets SkipNext still counts. Unlike ExecuteTriggers,
// this needs both a source and a target.
Task<float> BattleFlowManager::CalculateWithTriggers(BattleTriggerCalculateTiming timing, Occasion on, float value) {
  const auto triggers = calculateTriggers_[timing];
  for (const auto& trigger : triggers) {
    const CalculateReturn result = co_await trigger->Calculate(*on.source, *on.target, on.skill, value);
    RequireUnchanged(triggers, calculateTriggers_[timing]);
    value = result.Value;
    if (result.SkipNext) break;
  }
  co_return value;
}

// Converts to a whole number only after the last link, so fractions survive between triggers.
Task<int> BattleFlowManager::CalculateWhole(BattleTriggerCalculateTiming timing, Occasion on, int value) {
  co_return ToInt(co_await CalculateWithTriggers(timing, on, Single(value)));
}

void BattleFlowManager::InitBattle(BattleTeam playerTeam, BattleTeam enemyTeam, IBattleUI& battleUI) {
  // Has to come first, because the next line moves the teams away.
  SaveLastBattle(playerTeam, enemyTeam);
  FieldTeams(std::move(playerTeam), std::move(enemyTeam), battleUI);
}

Task<BattleResultInfo> BattleFlowManager::MainLoop() {
  co_await ExecuteTriggers(OnBattleStart, {});
  co_await OpenBattle();
  co_await ExecuteTriggers(OnBattleStart, {});
  IsPause = false;

  // Only actions count towards the limit; a pass that merely advances the gauges does not.
  for (int actions = 0; actions < kMostActions;) {
    co_await WaitWhilePaused();
    if (HasBattleFinish()) break;
    co_await ExecuteTriggers(OnRoundStart, {});
    if (BattleRole* actor = TakeActor()) {
      co_await Show().Window().WaitNextStep();
      co_await StartRound(*actor);
      ++actions;
    } else {
      co_await AddSp();
    }
  }
  BattleResultInfo info = MakeResult();
  // Only a battle stopped by the limit is unfinished here. One decided by the very last action
  // keeps its own result.
  if (!HasBattleFinish()) info.Result = BattleResult::Draw;
  co_return info;
}

Task<> BattleFlowManager::StartRound(BattleRole& role) {
  co_await ExecuteTriggers(OnRoundStart, {&role});
  const BattleField& opponents = GetEnemyTeam(role);
  // The first living opponent in slot order; empty slots are passed over.
  const auto target = std::ranges::find_if(opponents, [](const auto& slot) { return slot && !slot->IsDead(); });
  if (role.CurrentSkill() && target != opponents.end())
    co_await ExecuteSkillEffect(role, **target, role.CurrentSkill());
  co_await ExecuteTriggers(AfterUseSkill, {&role});

  // The turn is used up even when nothing was cast. The queue is refilled as soon as it runs
  // empty, so the next action finds its skill at the head.
  role.Sp = 0;
  if (!role.SkillSequence.empty()) role.SkillSequence.pop_front();
  if (role.SkillSequence.empty()) role.ResetSkillQueue();
  CheckDeadAndSubstitute();
}

Task<> BattleFlowManager::ExecuteSkillEffect(BattleRole& source, BattleRole& target, SkillInstancePtr skill) {
  if (source.IsDead() || target.IsDead()) co_return;
  const Occasion on{&source, &target, skill};
  co_await ExecuteTriggers(BeforeUseSkill, on);

  const float cost = co_await CalculateWithTriggers(OnMpCost, on, Single(source.GetMpCost(skill)));
  // Compared before rounding and before anything is paid: a cost of 30.5 fails with 30 inner
  // force. A negative cost passes, and the next line then gives inner force back.
  if (cost > Single(source.CurMp)) co_return co_await ExecuteTriggers(UseSkillFail, on);
  source.ChangeMp(ToInt(-cost));

  // All three amounts are worked out before any is applied, so the blow cannot alter the shield or
  // the healing of the same cast. The last two start from 0 and come from triggers alone.
  const int damage = co_await CalculateDamage(on);
  const int shield = co_await CalculateWhole(OnHudun, on, 0);
  const int heal = co_await CalculateWhole(OnHeal, on, 0);
  if (damage >= 1) co_await Strike(on, damage);
  if (shield >= 1) {
    source.ChangeHuDun(shield);
    co_await ExecuteTriggers(OnGetHudun, on);
  }
  if (heal >= 1) source.ChangeHp(heal);
  co_await ExecuteTriggers(AfterUseSkill, on);
}

// The base and the additional part have separate factors: 100 at 1.5 and 50 at 2 make 250, which
// then enters OnFinalDamage.
Task<int> BattleFlowManager::CalculateDamage(Occasion on) {
  const int base = co_await CalculateWhole(OnBaseDamage, on, on.source->GetFinalDamage(on.skill, on.target));
  const float baseFactor = co_await CalculateWithTriggers(OnBaseDamageFactor, on, 1);
  const float additional = co_await CalculateWithTriggers(OnAdditionalDamage, on, 0);
  const float additionalFactor = co_await CalculateWithTriggers(OnAdditionalDamageFactor, on, 1);
  co_return co_await CalculateWhole(OnFinalDamage, on, ToInt(baseFactor * base + additionalFactor * additional));
}

Task<bool> BattleFlowManager::CalculateHit(Occasion on) {
  // Starts at 100, which no roll in this range exceeds, so without triggers every blow hits.
  const float chance = co_await CalculateWithTriggers(OnHit, on, 100);
  co_return chance >= EngineRandom::Range(0.0f, 100.0f);
}

Task<> BattleFlowManager::Strike(Occasion on, int damage) {
  if (!co_await CalculateHit(on)) co_return co_await ExecuteTriggers(AfterMiss, on);

  // A switch, not a chance: any result above 0 makes the hit critical. Defence is applied
  // afterwards, to the raised damage, so 40 reaches it as 60.
  if (co_await CalculateWithTriggers(OnCritical, on, 0) > 0) {
    damage = ToInt(damage * 1.5f);
    co_await ExecuteTriggers(AfterCritical, on);
  }
  damage = co_await CalculateWhole(OnDefence, on, damage);
  // These triggers still see the target's health from before the blow; OnTakeDamage and AfterHit
  // see it afterwards.
  co_await ExecuteTriggers(OnDoDamage, on);
  on.target->ChangeHp(Negated(damage));
  co_await ExecuteTriggers(OnTakeDamage, on);
  co_await ExecuteTriggers(AfterHit, on);
}

}  // namespace kalvor
