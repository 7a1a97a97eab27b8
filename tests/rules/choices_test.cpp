/*
 * Drives a reward choice from opening to closing, then the windows that pick a skill and the dice
 * checks on an attribute. For a reward choice, the first Choose picks the collection and a later
 * one picks a card, unless the mode has granted everything at once. CanClose tells whether the
 * player may leave without choosing, and IsDone whether a card has been taken and applied.
 * Scripted windows, dialogs and forced random numbers stand in for the player.
 */
#include "interpreter/command_manager.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/models/bonus_choice.hpp"
#include "rules/models/property_check.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

class Choice : public RulesTest {
 protected:
  // Opens a choice on a single collection and goes past its first step. Tests call it repeatedly
  // with the same key, so a later row under 礼包 has to take the place of the earlier one.
  std::shared_ptr<BonusChoice> Open(std::string mode, std::vector<cfg::BonusContainer> entries) {
    tables.Add(cfg::BonusCollection{.Key = "礼包", .BonusType = mode, .Container = entries});
    StartRun();
    hero->SetMoney(0);
    const auto choice =
        std::make_shared<BonusChoice>(std::vector{&ConfigTables::Tables().TbBonusCollection.Get("礼包")}, "", hero);
    EXPECT_FALSE(choice->CanClose());
    Finish(choice->Choose(0));
    EXPECT_TRUE(BonusLogic::HasGotBonus("礼包"));
    return choice;
  }
};

TEST_F(Choice, TheModeGrantsAtOnceOrOffersCards) {
  cfg::BonusContainer barred = Entry("金钱", {"1000"});
  barred.Condition = kNever;
  const struct {
    const char* mode;
    std::size_t cards;
    bool granted;
  } cases[] = {{"获取所有", 2, true}, {"获取数量", 1, true}, {"获取数量:3", 3, true},
               {"单选", 1, false},    {"三选一", 3, false},  {"五选一", 4, false}};
  const ExpectLoggedError expected{"Bonus数量不足"};
  // The allowed entries hold 3 + 1 copies. 获取所有 takes one card per allowed entry, hence 2, while
  // 五选一 can show just the 4 copies there are. If the barred entry slipped in, its 1000 would show
  // in the money. In the granting modes the second Choose must add nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto choice = Open(c.mode, {Entry("金钱", {"1"}, 3), barred, Entry("金钱", {"1"})});
    EXPECT_EQ(choice->Cards().size(), c.cards);
    EXPECT_EQ(choice->CanClose(), c.granted);
    Finish(choice->Choose(0));
    EXPECT_EQ(choice->IsDone(), !c.granted);
    EXPECT_EQ(hero->Money(), c.granted ? static_cast<int>(c.cards) : 1);
  }
}

TEST_F(Choice, OffersNoTalentThatIsHeldOrExcluded) {
  const ExpectLoggedError expected{"Bonus数量不足"};
  std::vector<cfg::BonusContainer> entries;
  for (const char* key : {"深思熟虑", "鲁莽", "一", "二", "三", "四"}) {
    tables.Talent(key);
    entries.push_back(Entry("获得天赋", {key}));
  }
  tables.Talent("深思熟虑").MutexTalents = {"鲁莽"};
  EXPECT_EQ(Open("天赋去重三选一", entries)->Cards().size(), 3u);

  tables.Role(kHero).InitTalents = {"深思熟虑"};
  const auto choice = Open("天赋去重三选一", entries);
  std::vector<std::string> titles;
  for (const BonusCard& card : choice->Cards()) titles.push_back(card.title);
  // 深思熟虑 is held and 鲁莽 is excluded by it, which leaves exactly these four. The same mode gave
  // three cards to a hero without that talent.
  EXPECT_THAT(titles, UnorderedElementsAre("一", "二", "三", "四"));
}

TEST_F(Choice, AlwaysLeavesAWayOut) {
  const ExpectLoggedError expected{"Bonus数量不足", "技能稀有度5tag:包含不存在", "未知的奖励类型:飞升"};
  EXPECT_TRUE(Open("三选一", {})->CanClose());
  EXPECT_TRUE(Open("三选一", {Entry("获得技能_稀有度", {"5"})})->CanClose());
  EXPECT_TRUE(Open("抓阄", {Entry("金钱", {"1"})})->CanClose());
  EXPECT_TRUE(Open("三选一", {Entry("飞升", {})})->CanClose());
  EXPECT_TRUE(log.Contains("未知的奖励类型:飞升"));
}

TEST_F(Choice, IgnoresPressesWhileABonusIsBeingApplied) {
  int runs = 0;
  const CompletionSource<bool> finished;
  const auto wait = [&](CommandContext, CommandArgs) {
    ++runs;
    return finished.Wait();
  };
  CommandManager::Instance().Register({{"久等", wait}});
  const auto choice = Open("单选", {Entry("执行指令", {"久等"})});
  choice->Choose(0).Forget();
  // The first press is still waiting inside the command, so this one has to be dropped. Otherwise
  // runs would reach 2 and the bonus would be applied twice.
  choice->Choose(0).Forget();
  EXPECT_FALSE(choice->IsDone());
  finished.SetResult(true);
  EXPECT_TRUE(choice->IsDone());
  EXPECT_EQ(runs, 1);
}

TEST_F(Choice, OfAnItemYieldsThatVeryItemOrNothing) {
  StartRun();
  Give("直拳", 1, 2);
  windows.Pick({1, ScriptedWindows::kClose});
  // Both copies have the same key and star, so comparing pointers is what proves that the second
  // one was returned.
  EXPECT_EQ(Finish(GameWindows::ShowSkillInstances("选", hero->Skills)), hero->Skills[1]);
  EXPECT_EQ(Finish(GameWindows::ShowSkillInstances("选", hero->Skills)), nullptr);
}

using Check = RulesTest;

TEST_F(Check, SucceedsFromTheTargetOnAndIgnoresTheRunsDice) {
  // The run's own dice are set to 6 so that using them would show: 10 + 6 + 6 would pass both
  // checks, whereas the thrown 3 and 4 give 17, enough for the first target and one short of the
  // second.
  StartRun().Dice.SetNextDicePoint(6);
  windows.Throw({3, 4});
  windows.Throw({3, 4});
  EXPECT_TRUE(Finish(GameWindows::ShowCheck(hero, RoleProperty::Bili, 2, 17)));
  EXPECT_FALSE(Finish(GameWindows::ShowCheck(hero, RoleProperty::Bili, 2, 18)));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("检定成功", "检定失败"));
}

TEST_F(Check, RollsOnceAndCountsItsOwnBonus) {
  StartRun();
  PropertyCheck check(hero, RoleProperty::Wuxing, 3, 2, 15);
  // Two draws of 0.0 give the lowest face twice. The attribute 10 plus the check's own 3 plus 2 is
  // 15, just the target.
  EngineRandom::Generator().Force({0.0, 0.0});
  EXPECT_TRUE(check.Roll());
  EXPECT_FALSE(check.Roll());
  EXPECT_EQ(check.RolledValueText(), "当前值：13 + 2 + 点数调整值：（0）");
  EXPECT_TRUE(check.Succeeded());
}

TEST_F(Check, IsHeadedByTheAttributesWord) {
  StartRun();
  for (const auto& [property, title] : {std::pair{RoleProperty::Wuxing, "悟性检定"},
                                        {RoleProperty::Max, "检定"},
                                        {RoleProperty::All, "检定"},
                                        {static_cast<RoleProperty>(7), "检定"}}) {
    EXPECT_EQ(PropertyCheck(hero, property, 0, 2, 15).PropertyText(), title);
  }
}

}  // namespace
}  // namespace kalvor
