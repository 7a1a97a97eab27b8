/*
 * Plays whole shop visits against the real screen, from opening to closing, for the ordinary shop,
 * the smith and the pawnshop. Each visit starts as a task that stays pending while the panel is
 * open, so a test starts it, steps frames, then taps widgets by name or text and reads labels and
 * row counts back. The hero is shared between the fixture and the shop callbacks, so money set in
 * a test is what the panel shows and spends.
 */
#include "ui/shop/shop_panel.hpp"

#include <ranges>

#include "interpreter/command_manager.hpp"
#include "rules/game_windows.hpp"
#include "rules/shop/shop_logic.hpp"
#include "support/screen/shipped_screen.hpp"
#include "ui/role/player_panel.hpp"

namespace kalvor {
namespace {

class ShopPanelTest : public ShippedScreenTest {
 protected:
  ShopItems Goods() { return ShopLogic::GetMixedSellItems({"旬技能商店", "旬属性商店", "听涛阁门派商店"}, hero); }

  // The caller must keep the returned task, since it represents the visit still in progress. The
  // callbacks capture the fixture, not locals, because they run after this function has returned.
  Task<> Enter(ShopItems goods) {
    Task<> visit = GameWindows::ShowShop({.name = "杂货铺",
                                          .buyItems = std::move(goods),
                                          .getMoney = [this] { return hero->Money(); },
                                          .refreshBuyItems = [this] { return Goods(); },
                                          .refreshSellItems = ShopLogic::GetSellItems});
    StepFrames();
    return visit;
  }

  std::size_t RowCount() { return Find("goods").Children().size(); }

  MapPlayerPtr hero = StartRun();
};

TEST_F(ShopPanelTest, GoodsAreLookedAtBoughtAndSold) {
  hero->SetMoney(500);
  // Kept so that the price and row count can be checked against the same list the panel received.
  const ShopItems goods = Goods();
  const Task<> visit = Enter(goods);
  Screenshot("ShopPanel-opened");
  Tap(Child("goods", 0));
  EXPECT_TRUE(Shows("shape"));
  ScreenshotEveryShape("ShopPanel");
  Tap("buy");
  EXPECT_EQ(Find("money").Text(), Format("金钱:{0}", 500 - goods[0]->Price));
  EXPECT_EQ(RowCount(), goods.size() - 1);
  EXPECT_FALSE(Shows("detail"));

  // One slot fewer than the skills held, so the first close is refused until something is sold.
  GameRuntimeData::Instance().SkillBagSize = static_cast<int>(hero->Skills.size()) - 1;
  Click("close");
  EXPECT_TRUE(ShowsText("技能背包已超上限"));
  ClickText("确认");
  Click("switch");
  Click(Child("goods", RowCount() - 1));
  Screenshot("ShopPanel-selling");
  EXPECT_FALSE(Shows("buy") || Shows("shape"));
  Click("sell");
  Click("close");
  EXPECT_TRUE(visit.IsDone());
  EXPECT_FALSE(IsOpen<ShopPanel>());
}

TEST_F(ShopPanelTest, ARefreshCostsItsFeeAndGoesToTheNewGoods) {
  hero->SetMoney(39);
  // Starting with no goods means that rows seen later must come from the refresh.
  const Task<> visit = Enter({});
  Tap("switch");
  Tap("refresh");
  // 39 - 20 = 19, which cannot pay for a second refresh.
  EXPECT_TRUE(ShowsText("金钱:19") && Shows("buy"));
  EXPECT_GT(RowCount(), 6u);
  Click("refresh");
  EXPECT_TRUE(ShowsText("金钱不足"));
}

TEST_F(ShopPanelTest, TheCharacterPanelLeadsBackToTheGoods) {
  const Task<> visit = Enter(Goods());
  Click("switch");
  Click("dantian");
  EXPECT_TRUE(IsOpen<PlayerPanel>());
  Click("backButton");
  StepFrames();
  EXPECT_TRUE(Shows("buy"));
  EXPECT_GT(RowCount(), 6u);
}

TEST_F(ShopPanelTest, TheSmithWorksOnTheHerosSkillsAndBuysNothing) {
  hero->SetMoney(1000);
  for (const cfg::Skill& skill : Tables().TbSkills.DataList() | std::views::take(2))
    hero->AddSkill(skill.Key, skill.Star);
  // Counted after the additions, so skills the hero already had are included.
  const std::size_t skills = hero->GetAllSkills().size();
  Task<bool> visit = CommandManager::Instance().ExecuteMethod(CommandContext::Of(hero), "铁匠铺交互", {});
  StepFrames();
  ClickText("强化");
  StepFrames();
  Screenshot("ShopPanel-smith");
  EXPECT_FALSE(Shows("switch"));
  EXPECT_EQ(RowCount(), skills);
  Tap(Child("goods", 0));
  EXPECT_EQ(Find("buy").Text(), "强化");
  Tap("buy");
  EXPECT_TRUE(ShowsText("强化成功"));
  ClickText("确认");
  Click("close");
  StepFrames();
  EXPECT_TRUE(visit.Result());
  EXPECT_LT(hero->Money(), 1000);
}

TEST_F(ShopPanelTest, ThePawnshopAllowsThreeGambles) {
  hero->SetMoney(600);
  const Task<> visit = GameWindows::ShowDiandangpu("典当铺", ShopLogic::GetDiandangpuShopItems(hero), hero);
  StepFrames();
  Click(Child("goods", 1));
  ScreenshotEveryShape("DiandangpuPanel");
  for (int i = 0; i < 3; ++i) {
    Tap("gamble");
    ClickText("确认");
  }
  // A fourth try changes nothing: 300 remains and would cover the displayed 200, so the used-up
  // count is what stops it.
  Click("gamble");
  EXPECT_EQ(Find("gamble").Text(), "赌一把！\n(剩余次数:0)\n价格:200");
  EXPECT_TRUE(ShowsText("金钱:300"));
  EXPECT_EQ(RowCount(), 3u);
  Click("close");
  EXPECT_TRUE(visit.IsDone());
}

}  // namespace
}  // namespace kalvor
