/*
 * Tests shops from stocking to leaving. GetShopItems and its relatives turn goods or the hero's
 * skills into items that carry their own price and can buy or sell themselves; ShopVisit and
 * PawnshopVisit wrap such lists and add stock, modes, refresh fees and the conditions for leaving.
 * Items may outlive the state they were made from, so several tests change the hero between
 * listing and buying. Money is checked after refusals as well as after sales.
 */
#include "rules/shop/shop_logic.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

using namespace ShopLogic;

class Shops : public RulesTest {
 protected:
  static cfg::Goods Goods(std::string type, std::vector<std::string> arguments, std::string weight = "1") {
    return {.GoodsType = type, .Cnt = 1, .Weight = weight, .Argvs = arguments, .Price = 10};
  }
  static cfg::Goods Fist() { return Goods("skill", {"指定", "直拳"}); }

  ShopItems Stock(std::vector<cfg::Goods> goods, int length = 9, std::string key = "杂货铺") {
    return GetShopItems({.Key = key, .GoodsLength = length, .GoodsList = goods}, hero);
  }
  ShopOffer Offer() {
    return {.buyItems = Stock({Fist()}), .sellItems = GetSellItems(), .getMoney = [this] { return hero->Money(); }};
  }
};

TEST_F(Shops, StockByWeightAndLeaveOutWhatDoesNotExist) {
  StartRun();
  const auto rare = Goods("skill", {"类型", "武器", "1"}, "SkillRare#4#0#10");
  const auto common = Goods("skill", {"指定", "直拳"}, "SkillRare#1#0");
  const auto drawnAt = [&](int xun, double draw) {
    Runtime().CurrentXun = xun;
    ToolsShared::Generator().Force({draw});
    return Stock({rare, common}, 1).at(0)->Key;
  };
  // A draw of 0.0 would take the first entry if it had any weight, so the rare one weighs 0 in the
  // first period. In the third it holds 50 of 75, which puts the border between 0.66 and 0.67. By
  // period 99 the common one no longer gets a share.
  EXPECT_EQ(drawnAt(1, 0.0), "直拳_1");
  EXPECT_EQ(drawnAt(3, 0.66), "铁剑_1");  // 50 against 25
  EXPECT_EQ(drawnAt(3, 0.67), "直拳_1");
  EXPECT_EQ(drawnAt(99, 0.99), "铁剑_1");

  cfg::Goods three = Fist();
  three.Cnt = 3;
  // A rarity without skills and an unknown goods type are left out quietly, while an unknown way
  // of choosing and a named skill that does not exist throw.
  EXPECT_EQ(Stock({three, Goods("skill", {"稀有度", "5"}), Goods("pet", {})}).size(), 3u);
  EXPECT_THROW(Stock({Goods("skill", {"随便"})}), std::runtime_error);
  EXPECT_THROW(Stock({Goods("skill", {"指定", "没这招"})}), std::runtime_error);
}

TEST_F(Shops, PriceByTheBestRateAndThePeriod) {
  StartRun().CurrentXun = 3;
  EXPECT_EQ(Stock({Fist()}, 1, "旬属性商店")[0]->Price, 50);
  hero->AddTriggerForTest({"购买价格倍率", "0.8"});
  hero->AddTriggerForTest({"购买价格倍率", "0.75"});
  // The lowest rate wins and rates are not multiplied: 10 × 0.75 is 7.5, cut to 7, where both
  // together would give 6.
  EXPECT_EQ(Stock({Fist()})[0]->Price, 7);
}

TEST_F(Shops, ChargeTheEntrysCurrentPriceAndDeliverEachKind) {
  tables.Talent("明智消费");
  tables.Role(kHero).InitTalents = {"明智消费"};
  tables.Xinfa("高深心法");
  tables.Add(cfg::RoleTrigger{.Key = "连击", .ParamLength = 2, .Desc = "{0}%几率{1}连", .Randomcondition = kNever});
  tables.Add(cfg::Teammate{.Key = kEnemy, .EquipSkills = {{"直拳", 2}}});
  StartRun();
  // The weights are 0, yet all four goods are stocked in their order, as they fit into the length
  // of 9.
  const ShopItems items = Stock({Goods("skill", {"稀有度", "1", "", "2"}, "0"), Goods("trigger", {"连击", "30,2"}, "0"),
                                 Goods("replaceInternalSkill", {"高深心法"}, "0"), Goods("teammate", {kEnemy}, "0")});
  EXPECT_EQ(items[1]->Info, "30%几率2连");

  hero->SetMoney(3);
  EXPECT_FALSE(items[0]->Buy());
  EXPECT_EQ(dialogs.Last().text, "金钱不足");
  items[0]->Price = 4;
  // Exactly 4 + 10 + 10 + 10. The first item has to charge the price it holds now, not the one it
  // was created with.
  hero->SetMoney(34);
  for (const ShopItemPtr& item : items) EXPECT_TRUE(item->Buy());

  EXPECT_EQ(hero->Money(), 0);
  EXPECT_EQ(hero->Exp, 6);
  ASSERT_EQ(hero->Skills.size(), 1u);
  EXPECT_EQ(hero->Skills[0]->GetTriggerCount(), 2);
  EXPECT_TRUE(hero->HasTrigger("连击", "30,2"));
  EXPECT_EQ(hero->EquippedXinfa->Key, "高深心法");
  EXPECT_FALSE(Runtime().MarkTeamMatePrepared(Runtime().TeamMates.at(0)));
}

TEST_F(Shops, BuyAnEquippedSkillOnceAndItsBonusGoes) {
  StartRun();
  hero->SetMoney(0);
  Equip(*hero, "铁剑", 3);
  const ShopItemPtr sword = GetSellItems().at(0);
  EXPECT_TRUE(sword->Sell());
  // The item still points to a skill that is gone, so a second sale must fail and leave the money
  // at 90.
  EXPECT_FALSE(sword->Sell());
  EXPECT_EQ(hero->Money(), 90);
  EXPECT_EQ(hero->Weapon, nullptr);
  EXPECT_FALSE(hero->HasTrigger("增加攻击"));
}

TEST_F(Shops, TheSmithReforgesByTheRoomLeftAndReinforcesInPlace) {
  StartRun();
  hero->SetMoney(100);
  const SkillInstancePtr sword = Equip(*hero, "铁剑");
  EXPECT_EQ(GetChongzhuShopItems(hero)[0]->Price, 30);
  EXPECT_TRUE(GetReinforceSkillShopItems(hero)[0]->Buy());
  EXPECT_EQ(dialogs.Last().text, "强化成功,增加新词条：防御+4");
  EXPECT_EQ(hero->GetTriggerSumInt("防御"), 4);

  EXPECT_TRUE(GetChongzhuShopItems(hero)[0]->Buy());
  EXPECT_EQ(hero->Money(), 70);
  EXPECT_THAT(Named(hero->Skills), ElementsAre("铁剑1"));
  // Reinforcing adds an affix to the same instance; reforging swaps the instance for a new one
  // with the same key and star. The affix goes with the old sword, and whoever keeps a pointer to
  // it holds a skill the hero no longer has.
  EXPECT_FALSE(hero->HasSkill(sword));
  EXPECT_FALSE(hero->HasTrigger("防御"));
}

TEST_F(Shops, TheSmithRefusesAFullOrVanishedSkillWithoutCharge) {
  StartRun();
  hero->SetMoney(100);
  const SkillInstancePtr skill = hero->AddSkill("直拳", 1);
  // Both items are taken while the skill still has room. Three affixes fill it, so Buy has to look
  // at the skill again instead of relying on the state at listing time.
  const ShopItemPtr reforge = GetChongzhuShopItems(hero)[0];
  const ShopItemPtr reinforce = GetReinforceSkillShopItems(hero)[0];
  for (const char* key : {"一", "二", "三"}) skill->Triggers.Add({key, "1"});
  EXPECT_THAT(GetChongzhuShopItems(hero), IsEmpty());
  EXPECT_FALSE(reinforce->Buy());

  hero->RemoveSkill(skill);
  EXPECT_FALSE(reforge->Buy());
  EXPECT_EQ(hero->Money(), 100);
  EXPECT_THAT(hero->Skills, IsEmpty());
}

TEST_F(Shops, AVisitCountsStockAndRefreshesForAFee) {
  StartRun();
  hero->SetMoney(49);
  ShopOffer offer = Offer();
  offer.refreshBuyItems = [&] { return Stock({Fist(), Fist()}); };
  offer.refreshSellItems = GetSellItems;
  ShopVisit shop(offer);

  const ShopItemPtr fist = shop.Listed().at(0);
  EXPECT_TRUE(shop.Buy(fist));
  EXPECT_FALSE(shop.Buy(fist));
  EXPECT_THAT(shop.Listed(), IsEmpty());
  shop.SetMode(ShopVisit::OperationType::Sell);
  // The sell list was empty when the offer was made, so the purchase must have refreshed it.
  EXPECT_EQ(shop.Listed().size(), 1u);

  // The fee is 20: 49 - 10 - 20 leaves 19, one short of another refresh. Refreshing also returns
  // to the buying list, seen by its two items, as the hero owns a single skill.
  EXPECT_TRUE(shop.Refresh());
  EXPECT_EQ(shop.Listed().size(), 2u);
  EXPECT_FALSE(shop.Refresh());
  EXPECT_EQ(shop.MoneyText(), "金钱:19");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("物品已售罄", "金钱不足"));
  EXPECT_THROW(ShopVisit({.currency = "贝壳"}), std::out_of_range);
}

TEST_F(Shops, AnOverFullBagHoldsTheHeroOnlyWhereHeCanSell) {
  StartRun().SkillBagSize = 1;
  Give("直拳", 1, 2);
  ShopOffer noSwitch = Offer();
  noSwitch.canSwitch = false;
  EXPECT_TRUE(ShopVisit(noSwitch).TryLeave());
  EXPECT_TRUE(ShopVisit({}).TryLeave());

  ShopVisit shop(Offer());
  EXPECT_FALSE(shop.TryLeave());
  shop.SetMode(ShopVisit::OperationType::Sell);
  shop.Sell(shop.Listed().at(0));
  EXPECT_TRUE(shop.TryLeave());

  // The last skill on the list is merged away, and others fill the bag.
  hero->Skills.clear();
  Give("铁剑", 1, 2);
  // The list still shows the old 直拳, which the hero no longer has. The failed sale removes it, and
  // with nothing left to sell the hero may go although his bag is over full again.
  EXPECT_FALSE(shop.Sell(shop.Listed().at(0)));
  EXPECT_TRUE(shop.TryLeave());
}

TEST_F(Shops, PreviewOnlyShapesThatHaveARecord) {
  tables.Skill("Special_直拳").Shape = BlockShape("火,火");
  StartRun();
  using enum ShopItem::ItemType;
  EXPECT_EQ(GetShapePreview({.Key = "Special_直拳_1", .Type = Skill})->shape.Width(), 2);
  EXPECT_FALSE(GetShapePreview({.Key = "Special_直拳_2", .Type = Skill}));
  EXPECT_TRUE(GetShapePreview({.Key = "基础心法", .Type = ReplaceInternalSkill})->showEmpty);
  // The key exists, but without a type that stands for a skill there is no preview.
  EXPECT_FALSE(GetShapePreview({.Key = "直拳_1"}));
}

TEST_F(Shops, ThePawnshopAllowsThreeGamblesAtARisingPrice) {
  tables.Row<cfg::Card>("符");
  StartRun();
  PawnshopVisit pawnshop("典当铺", GetDiandangpuShopItems(hero), hero);
  hero->SetMoney(49);
  EXPECT_FALSE(pawnshop.Gamble());
  hero->SetMoney(1000);
  while (pawnshop.Gamble()) continue;
  // The three prices add up to 300, as 50, 100 and 150 do, and the next would be 200. The loop
  // ends because the attempts are used up, not for lack of money.
  EXPECT_EQ(hero->Money(), 700);
  EXPECT_EQ(pawnshop.GambleText(), "赌一把！\n(剩余次数:0)\n价格:200");
  EXPECT_EQ(pawnshop.Listed().size(), 1u);
  // Each gamble hands out one thing, either a skill or the card.
  EXPECT_EQ(std::ssize(hero->Skills) + hero->GetCardCount("符"), 3);
}

}  // namespace
}  // namespace kalvor
