/*
 * Runs the bag event's commands as the game would and checks which cards are offered, what using
 * one does, and whether it leaves the bag. A test sets the hero's CardList, opens the bag, then
 * answers the dialogs by their text.
 */
#include "interpreter/command_manager.hpp"
#include "support/screen/shipped_screen.hpp"

namespace kalvor {
namespace {

class CardBagTest : public ShippedScreenTest {
 protected:
  Task<bool> OpenBag() {
    Task<bool> open =
        CommandManager::Instance().ExecuteCommand(CommandContext::Of(hero), Tables().TbEvent.Get("打开行囊").Commands);
    StepFrames();
    return open;
  }

  MapPlayerPtr hero = StartRun();
};

TEST_F(CardBagTest, TheBagOffersOnlyWhatTheHeroHoldsAndUsesWhatIsChosen) {
  // The keys are not the names on screen: "老千" is offered as "灌铅骰子 x2". Using one brings its count
  // from 2 to 1.
  hero->CardList = {{"武侯真经中", 1}, {"老千", 2}};
  const int money = hero->Money();
  Task<bool> open = OpenBag();
  Screenshot("SelectPanel-bag");
  EXPECT_TRUE(ShowsText("武侯真经·中卷 x1"));
  EXPECT_FALSE(ShowsText("上卷") || ShowsText("下卷") || ShowsText("雁翎"));
  ClickText("灌铅骰子 x2");
  StepFrames();
  EXPECT_GT(hero->Money(), money) << "the card's own commands ran";
  EXPECT_EQ(hero->GetCardCount("老千"), 1);
  ClickText("确认");
  EXPECT_TRUE(open.Result());

  open = OpenBag();
  ClickText("武侯真经·中卷 x1");
  EXPECT_TRUE(ShowsText("获得技能武侯真经中"));
  ClickText("确认");
  open = OpenBag();
  EXPECT_FALSE(ShowsText("武侯真经"));
  ClickText("收起来");
  EXPECT_TRUE(open.Result());
}

TEST_F(CardBagTest, AnEmptyBagSaysSoAndACardThatCannotBeUsedStays) {
  Task<bool> open = OpenBag();
  EXPECT_TRUE(ShowsText("行囊里没有能用的东西。"));
  ClickText("确认");
  EXPECT_TRUE(open.Result());

  hero->CardList = {{"请神上身", 1}};  // no god stands near
  open = OpenBag();
  // The failing command logs an error, which has to be announced beforehand. It is cleared further
  // down, before the case in which the player cancels, where the card is kept without being called
  // unusable.
  const ExpectLoggedError refused{"无小神仙"};
  ClickText("请神香 x1");
  EXPECT_TRUE(ShowsText("请神香没有用出去，仍在行囊里。"));
  ClickText("确认");
  EXPECT_EQ(hero->GetCardCount("请神上身"), 1);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("无小神仙")));
  log.Clear();

  // Thinking better of it is no failure of the card.
  hero->CardList = {{"中建一局", 1}};
  open = OpenBag();
  ClickText("营造图 x1");
  ClickText("取消");
  EXPECT_TRUE(ShowsText("营造图没有用出去，仍在行囊里。"));
  EXPECT_FALSE(ShowsText("用不了"));
  ClickText("确认");
  EXPECT_EQ(hero->GetCardCount("中建一局"), 1);
  EXPECT_TRUE(open.Result());
}

}  // namespace
}  // namespace kalvor
