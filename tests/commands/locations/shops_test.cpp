/*
 * Runs shop commands by name against a small scripted game and reads the outcome from the hero's
 * money, the opened windows and the dialogs. The tests put their shops into the tables before the
 * run starts, then set windows.inShop to act as the customer while a shop is open. That callback
 * stays set until it is replaced, so its expectations apply to later visits too. The fixture's
 * teardown also fails a test that leaves scripted answers or picks unused.
 */
#include "commands/locations/scene_test.hpp"

namespace kalvor {
namespace {

class ShopTest : public SceneTest {
 protected:
  // It sells one trigger, listed at 5.
  void AddShop(const std::string& key) {
    // The goods below name this trigger by key, so it needs a row of its own.
    tables.Row<cfg::RoleTrigger>("防御");
    tables.Add(cfg::Shop{.Key = key, .GoodsLength = 1, .GoodsList = {{"trigger", 1, "1", {"防御", "1"}, {}, 5}}});
  }
};

TEST_F(ShopTest, AMissingShopStopsTheList) {
  StartRun();
  for (const char* command : {"老友商店经过", "天使商店经过", "魔王商店经过", "打开旬经过商店", "杂货铺交互"}) {
    EXPECT_FALSE(Execute(command)) << command;
  }
  // One report for each of the five commands above.
  EXPECT_EQ(dialogs.Count("配置错误"), 5);
  EXPECT_THAT(windows.opened, IsEmpty());
}

TEST_F(ShopTest, WaysideShopsKeepTheirTermsThroughARefresh) {
  for (const char* key : {"老友商店", "天使商店", "魔王商店"}) AddShop(key);
  StartRun();
  // Buys, then buys again if the refresh goes through, so a visit makes one or two purchases.
  windows.inShop = [](ShopVisit& shop) {
    shop.Buy(shop.Listed().at(0));
    if (shop.Refresh()) shop.Buy(shop.Listed().at(0));
  };
  // The money is just enough to end at 0. With 2 the single purchase costs 2 and no second one
  // follows; 7 + 20 + 7 is two purchases around a refresh. The triggers stay on the hero, so the
  // count runs on: 1, then 3, then 5.
  const struct {
    const char* command;
    int money;
    int boughtSoFar;
  } visits[] = {{"老友商店经过", 2, 1}, {"天使商店经过", 7 + 20 + 7, 3}, {"魔王商店经过", 20, 5}};
  for (const auto& [command, money, boughtSoFar] : visits) {
    hero->SetMoney(money);
    EXPECT_TRUE(Execute(command));
    EXPECT_EQ(hero->Money(), 0) << command;
    EXPECT_EQ(hero->GetTriggerSumInt("防御"), boughtSoFar) << command;
  }
  // The loop left the hero with 0, so the 10 shown here was not carried over from it.
  windows.inShop = [](ShopVisit& shop) { EXPECT_EQ(shop.MoneyText(), "金钱:10"); };
  Execute("魔王商店经过");
}

TEST_F(ShopTest, TheTenDayShopOpensAfterTheSettlementOrOnceOnAChangedCell) {
  AddShop("旬技能商店");
  AddShop("旬属性商店");
  StartRun();
  // Runs at both openings below. Two goods are listed because each of the two shops added above
  // sells one.
  windows.inShop = [](ShopVisit& shop) {
    EXPECT_EQ(Runtime().CurrentXun, 2);
    EXPECT_EQ(shop.Listed().size(), 2u);
    EXPECT_TRUE(shop.CanRefresh());
  };
  EXPECT_TRUE(Execute("初始点经过"));
  StandAt(1);
  // Makes the cell count as changed. The command sets it back to its original location, which is
  // what limits the shop to one opening there.
  CellAt(1).LocationId = 2;
  EXPECT_TRUE(Execute("打开旬经过商店"));
  EXPECT_EQ(CellAt(1).LocationId, CellAt(1).OriginLocationId);
  EXPECT_EQ(windows.Count(Kind::Shop), 2);
}

TEST_F(ShopTest, EachCounterOpensItsOwnWindow) {
  AddShop("通用杂货铺");
  StartRun();
  Visit("杂货铺交互", {"购买"});
  Execute("随机商店");
  Visit("铁匠铺交互", {"重铸"});
  Visit("铁匠铺交互", {"强化"});
  Visit("典当铺交互", {"拍卖"});
  // Leaving opens no window, so the titles below come from the five visits before this loop.
  for (const char* command : {"杂货铺交互", "铁匠铺交互", "典当铺交互"}) Visit(command, {"离开"});
  std::vector<std::string> titles;
  for (const auto& window : windows.opened) titles.push_back(window.title);
  EXPECT_THAT(titles, ElementsAre("通用杂货铺", "通用杂货铺", "重铸", "强化", "典当铺"));

  // Forces both dice to six, as draws of 5.5 / 6, which fixes the pay that the dialog offers.
  Throw({6, 6});
  Visit("杂货铺交互", {"打杂"});
  EXPECT_THAT(dialogs.Last().buttons, ElementsAre("获得77金钱"));
}

}  // namespace
}  // namespace kalvor
