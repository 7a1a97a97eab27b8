/*
 * Drives the windows in which the player picks a bonus, a skill, a map card or goods, and checks
 * what the hero receives and how the waiting task ends. Offer starts a bonus choice and Choose
 * presses the button of one card; a collection is chosen first, then a bonus from it. The task
 * returned by a window is the main witness: done after a pick or a close, cancelled when the
 * window is taken away.
 */
#include "engine/core/game_clock.hpp"
#include "rules/game_windows.hpp"
#include "support/screen/shipped_screen.hpp"
#include "ui/choices/card_item_ui.hpp"
#include "ui/choices/select_bonus_panel.hpp"
#include "ui/choices/xun_bonus_panel.hpp"

namespace kalvor {
namespace {

class ChoiceWindowsTest : public ShippedScreenTest {
 protected:
  static const cfg::BonusCollection* Collection(const std::string& key) { return &Tables().TbBonusCollection.Get(key); }

  Task<> Offer(std::vector<const cfg::BonusCollection*> collections) {
    Task<> choice = GameWindows::SelectBonus(std::move(collections), "战后奖励！");
    // The wait lets the new cards start taking clicks, as one that comes too soon after the deal
    // is ignored. Choose waits as long, so calls to it can follow one another.
    Step(0.6);
    return choice;
  }

  void Choose(std::size_t card) {
    Click(Child("cards", card)["choose"]);
    Step(0.6);
  }

  MapPlayerPtr hero = StartRun();
};

TEST_F(ChoiceWindowsTest, ACollectionOffersItsBonusesAndOneIsTaken) {
  const std::size_t skills = hero->Skills.size();
  const Task<> choice = Offer({Collection("钱袋"), Collection("入门武学"), Collection("初阶天赋")});
  Screenshot("SelectBonusPanel");
  // This opens the second collection, whose five bonuses replace the three cards. The hero gains
  // the skill at the later tap.
  Choose(1);
  ScreenshotEveryShape("SelectBonusPanel-skills");
  EXPECT_EQ(Find("cards").Children().size(), 5u);
  EXPECT_FALSE(Shows("close"));

  Tap(Child("cards", 4)["description"]);
  EXPECT_TRUE(Shows("cover"));
  // This click lands away from the cards and puts away the hint, whose cover would otherwise lie
  // over the button tapped next.
  Click(QPointF(100, 60));
  EXPECT_FALSE(choice.IsDone()) << "the card itself only shows its hint";
  Tap(Child("cards", 4)["choose"]);
  EXPECT_TRUE(choice.IsDone());
  EXPECT_FALSE(IsOpen<SelectBonusPanel>());
  EXPECT_EQ(hero->Skills.size(), skills + 1);
}

TEST_F(ChoiceWindowsTest, ADoubleClickDoesNotTakeTheCardDealtUnderIt) {
  const Task<> choice = Offer({Collection("入门武学")});
  // The position is kept because the first click deals new cards, and the later clicks must hit
  // the same spot.
  const QPointF button = Child("cards", 0)["choose"].CanvasRect().center();
  GameClock::SetTimeScale(4);
  Click(button);
  // The click 0.2 after the deal takes nothing, even with time running at four times its speed.
  // After a further 0.6 the choice is still open, and the same click then ends it.
  Step(0.2);
  Click(button);
  Step(0.6);
  EXPECT_FALSE(choice.IsDone());
  Click(button);
  EXPECT_TRUE(choice.IsDone());
}

TEST_F(ChoiceWindowsTest, WhatIsGrantedAtOnceStaysUntilClosed) {
  const int money = hero->Money();
  const Task<> choice = Offer({Collection("钱袋")});
  Choose(0);
  Screenshot("SelectBonusPanel-granted");
  EXPECT_GT(hero->Money(), money);
  EXPECT_FALSE(Shows("choose") || choice.IsDone());
  Tap("close");
  EXPECT_TRUE(choice.IsDone());
}

TEST_F(ChoiceWindowsTest, EveryKindOfBonusHasACard) {
  // Takes the first bonus of five collections to get five different kinds of card in one offer.
  // The window is handed a pointer, so this object is declared before the task and outlives it.
  cfg::BonusCollection mixed{.BonusType = "五选一"};
  for (const char* key : {"首领心法", "同伴", "升级属性", "心诀", "拓脉"})
    mixed.Container.push_back({.Bonus = Collection(key)->Container.front().Bonus, .Cnt = 1, .Weight = "1"});
  const Task<> choice = Offer({&mixed});
  Choose(0);
  Screenshot("SelectBonusPanel-kinds");
  EXPECT_EQ(Find("cards").Children().size(), 5u);

  UIManager::Instance().CloseAllWindows();
  StepFrames();
  EXPECT_TRUE(choice.IsCancelled());
}

TEST_F(ChoiceWindowsTest, ASkillCardShowsTheAffixesThatComeWithIt) {
  const cfg::Skill& skill = Tables().TbSkills.DataList().front();
  cfg::BonusCollection offer{.BonusType = "单选"};
  // The third argument, "2", is the number of affixes. They must be settled when the card is
  // dealt, not when it is taken, or the text on the card would differ from the skill given.
  offer.Container.push_back(
      {.Bonus = {.Type = "获得技能", .Argvs = {skill.Key, ToText(skill.Star), "2"}}, .Cnt = 1, .Weight = "1"});
  const Task<> choice = Offer({&offer});
  Choose(0);
  Screenshot("SelectBonusPanel-affixes");
  const std::string shown = Child("cards", 0)["description"].Text();
  Choose(0);
  ASSERT_TRUE(choice.IsDone());
  const SkillInstancePtr given = hero->Skills.back();
  EXPECT_EQ(given->GetTriggerCount(), 2);
  EXPECT_EQ(shown, given->GetSkillDesc());
}

TEST_F(ChoiceWindowsTest, AnOfferOfNothingCanBeLeft) {
  // Opening the empty collection logs this error, yet the window must still offer a way out so
  // that the task can end.
  const ExpectLoggedError expected{"Bonus数量不足"};
  const cfg::BonusCollection empty{.BonusType = "三选一"};
  const Task<> choice = Offer({&empty});
  Choose(0);
  Click("close");
  EXPECT_TRUE(choice.IsDone());
  log.Clear();
}

TEST_F(ChoiceWindowsTest, AWindowGoesWithTheTaskThatAskedForIt) {
  TaskGroup run;
  // The group owns the task, so nothing here holds it. Cancelling the group closes the window at
  // once, with no frame in between.
  run.Run([] { return GameWindows::SelectBonus({Collection("钱袋")}, "选择奖励"); }).Forget();
  EXPECT_TRUE(IsOpen<SelectBonusPanel>());
  run.Cancel();
  EXPECT_FALSE(IsOpen<SelectBonusPanel>());
}

TEST_F(ChoiceWindowsTest, AnItemIsPickedFromALongListOrNone) {
  std::vector<SkillInstancePtr> skills;
  for (const std::string& key : Tables().TbSkillBag.DataList().front().Skills)
    skills.push_back(std::make_shared<SkillInstance>(*Tables().TbSkills.Get(key, 1)));
  Task<SkillInstancePtr> skill = GameWindows::ShowSkillInstances("选择一个技能", skills);
  ScreenshotEveryShape("SelectItemPanel");
  Wheel(Child("cards", 0)["description"], -1);
  EXPECT_GT(Find("cards").Get("contentY").toDouble(), 0);
  // The last card starts out below the visible part of the list. Its pick must return the very
  // instance passed in, not an equal copy.
  Tap(Child("cards", skills.size() - 1)["choose"]);
  EXPECT_EQ(skill.Result(), skills.back());

  Task<const cfg::MapCard*> card = GameWindows::ShowMapCard("选择一张卡牌", {&Tables().TbMapCrad.DataList().front()});
  StepFrames();
  // Closing without a pick still finishes the task, with a null card as its result.
  Click("close");
  EXPECT_EQ(card.Result(), nullptr);
}

TEST_F(ChoiceWindowsTest, TheLongestSkillNameFitsACardAndAShop) {
  // The longest name is looked up in the table, so the screenshots keep showing the worst case
  // when skills are added.
  const cfg::Skill& skill = *std::ranges::max_element(Tables().TbSkills.DataList(), {},
                                                      [](const cfg::Skill& each) { return each.GetShowName().size(); });
  const auto instance = std::make_shared<SkillInstance>(skill);
  const auto choice = GameWindows::ShowSkillInstances("选择一个技能", std::vector(5, instance));
  Screenshot("SelectItemPanel-long-names");
  Click("close");

  const auto item = std::make_shared<ShopItem>(ShopItem{.Key = Format("{0}_{1}", skill.Key, instance->Star),
                                                        .Name = skill.GetShowName(),
                                                        .Type = ShopItem::ItemType::Skill,
                                                        .Count = 1});
  const Task<> visit = GameWindows::ShowShop({.name = "杂货铺", .buyItems = {item}});
  StepFrames();
  Click(Child("goods", 0));
  Screenshot("ShopPanel-long-name");
}

TEST_F(ChoiceWindowsTest, EachTenDayBonusIsTakenOnce) {
  GameRuntimeData::Instance().CurrentXun = 3;
  XunBonusPanel& panel = Open<XunBonusPanel>();
  panel.ShowBonus({Collection("钱袋"), Collection("小补丹药")});
  const Task<> closed = panel.WaitClose();
  StepFrames();
  EXPECT_TRUE(ShowsText("第3旬，我们的英雄有新奖励了"));
  // The first press opens the purse's own offer above the panel, the second takes the bonus there,
  // and the close leaves that window. Back on the panel, card 0 is spent while card 1 can still be
  // taken.
  Choose(0);
  Choose(0);
  Click("close");
  ScreenshotEveryShape("XunBonusPanel");
  EXPECT_FALSE(Child("cards", 0)["choose"].Get("enabled").toBool());
  EXPECT_TRUE(Child("cards", 1)["choose"].Get("enabled").toBool());
  EXPECT_FALSE(closed.IsDone());
  Tap("close");
  EXPECT_TRUE(closed.IsDone() && !closed.IsCancelled());
}

TEST_F(ChoiceWindowsTest, ACardItemRunsItsAction) {
  int clicked = -1;
  for (int i = 0; i < 8; ++i) {
    // The index is captured by value, so each card reports its own number; the third card gives 2.
    UITools::CreateCardItemUI(Tables().TbMapCrad.DataList().at(i), [&clicked, i] { clicked = i; })
        ->Object()
        .SetPosition({280.0 + 170 * i, 440});
  }
  Screenshot("CardItem");
  Tap(FindText(Tables().TbMapCrad.DataList()[2].ShowName));
  EXPECT_EQ(clicked, 2);
}

}  // namespace
}  // namespace kalvor
