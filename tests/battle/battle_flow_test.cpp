/*
 * Drives a BattleFlowManager directly and uses an Arena only for its fighters, its skill and its
 * measured changes. Triggers are registered first: Does runs a callback at one moment of a cast,
 * Adds puts a fixed amount into one calculation chain. Finish then runs the cast to its end, and
 * Changes tells what it did to the fighters. The last test gives whole teams to the flow and runs
 * its main loop.
 */
#include "battle/arena.hpp"
#include "battle/flow/battle_flow_manager.hpp"
#include "config/enum_names.hpp"

namespace kalvor {
namespace {

using Moment = BattleTriggerTiming;
using Chain = BattleTriggerCalculateTiming;

struct Does : IBattleTrigger {
  Does(Moment moment, std::function<void()> act) : moment(moment), act(std::move(act)) {}
  Moment Timing() const override { return moment; }
  // act runs inside the coroutine, so what it throws comes out of Finish, as the test of the
  // self-removing trigger needs.
  Task<> Execute(BattleRole*, BattleRole*, SkillInstancePtr) override { co_return act(); }

  Moment moment;
  std::function<void()> act;
};

struct Adds : ICalculateTrigger {
  Adds(Chain chain, float amount) : chain(chain), amount(amount) {}
  Chain Timing() const override { return chain; }
  Task<CalculateReturn> Calculate(BattleRole&, BattleRole&, SkillInstancePtr, float value) override {
    co_return {value + amount};
  }

  Chain chain;
  float amount;
};

TEST(BattleFlow, ACastPassesThroughTheChainsAndTheMoments) {
  struct Row {
    std::vector<std::pair<Chain, float>> additions;
    const char* changes;
    const char* moments;
  };
  // A miss still brings shield and healing, while damage brought down to 0 raises neither
  // OnDoDamage nor AfterHit. The last row asks for 5 + 116 = 121 inner force of a hero who has
  // 120, so the cast is refused and costs nothing.
  const Row rows[] = {
      {{{Chain::OnBaseDamageFactor, 1},
        {Chain::OnAdditionalDamage, 2},
        {Chain::OnAdditionalDamageFactor, 1},
        {Chain::OnFinalDamage, 1},
        {Chain::OnCritical, 1},
        {Chain::OnDefence, -7}},
       "我内力-5 敌生命-120",
       "BeforeUseSkill AfterCritical OnDoDamage OnTakeDamage AfterHit AfterUseSkill"},
      {{{Chain::OnHit, -101}, {Chain::OnHudun, 3}, {Chain::OnHeal, 4}},
       "我生命+4 我内力-5 我护盾+3",
       "BeforeUseSkill AfterMiss OnGetHudun AfterUseSkill"},
      {{{Chain::OnFinalDamage, -40}}, "我内力-5", "BeforeUseSkill AfterUseSkill"},
      {{{Chain::OnMpCost, 116}}, "", "BeforeUseSkill UseSkillFail"},
  };
  for (const Row& row : rows) {
    Arena arena("伤害:40 %cost:5 %hp:100");
    BattleFlowManager flow;
    std::vector<Moment> moments;
    for (int bit = 1; bit <= 1024; bit *= 2) {
      flow.AddTrigger(std::make_shared<Does>(Moment(bit), [&, bit] { moments.push_back(Moment(bit)); }));
    }
    flow.AddCalculateTrigger(std::make_shared<CalculateCostMp>());
    for (const auto& [chain, amount] : row.additions) flow.AddCalculateTrigger(std::make_shared<Adds>(chain, amount));
    Finish(flow.ExecuteSkillEffect(arena.Hero(), arena.Foe(), arena.Skill()));
    EXPECT_EQ(arena.Changes(), row.changes);
    EXPECT_EQ(Join(moments, " "), row.moments);
  }
}

TEST(BattleFlow, APeriodicBonusEndsItsChain) {
  Arena arena("伤害:40");
  BattleFlowManager flow;
  flow.AddCalculateTrigger(std::make_shared<AddDamageRoundly>(Trigger("周期", "3,250")));
  flow.AddCalculateTrigger(std::make_shared<Adds>(Chain::OnBaseDamage, 100));
  // 6 is a multiple of 3, so 250 / 100 = 2.5 is added to 40, shown as 42, and the chain stops
  // before the +100. At 7 the bonus is passed over: 40 + 100 = 140.
  for (const auto& [casts, changes] : {std::pair{6, "敌生命-42"}, {7, "敌生命-140"}}) {
    arena.Skill()->SkillCounter = casts;
    Finish(flow.ExecuteSkillEffect(arena.Hero(), arena.Foe(), arena.Skill()));
    EXPECT_EQ(arena.Changes(), changes);
  }
}

TEST(BattleFlow, ATriggerMayNotChangeItsOwnMoment) {
  Arena arena("");
  BattleFlowManager flow;
  std::shared_ptr<Does> once;
  // Captured by reference, since a copy taken here would still be null.
  once = std::make_shared<Does>(Moment::BeforeUseSkill, [&] { flow.RemoveTrigger(once); });
  flow.AddTrigger(once);
  EXPECT_THROW(Finish(flow.ExecuteSkillEffect(arena.Hero(), arena.Foe(), arena.Skill())), std::logic_error);
}

TEST(BattleFlow, EveryBattleEnds) {
  // Each of the six enemies needs two blows of 600. At a cost of 50 the 120 inner force pays for
  // only two casts.
  for (const auto& [kit, result] :
       {std::pair{"伤害:600", BattleResult::Player1Wins}, {"伤害:600 %cost:50", BattleResult::Draw}}) {
    Arena arena(Arena::Kits{kit}, Arena::Kits(6, ""));
    InstantBattleUI ui;
    BattleFlowManager flow;
    flow.InitBattle(arena.players, arena.enemys, ui);
    EXPECT_THAT(Finish(flow.MainLoop()), testing::FieldsAre(0, 0, 200, 1, result));
  }
}

}  // namespace
}  // namespace kalvor
