/*
 * Tests the ladder mode: what a won layer pays and opens, who fights on a layer, how copies of a
 * skill merge, and how the shop trades. The fixture fills the tables and hooks itself in as the
 * mode's UI to record its calls; Start then begins a run and the mode on top of it. Battles, shops
 * and bonus choices go through ScriptedWindows, so a test sets the winner or a callback before it
 * lets the ladder run. The ladder has its own Player and Money, apart from the run's hero.
 */
#include <gmock/gmock.h>

#include "run/rogue_like_manager.hpp"
#include "support/scripted_windows.hpp"
#include "support/small_run.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using Kind = ScriptedWindows::Kind;

class RogueLikeTest : public SmallRunTest, public IRogueLikeUI {
 protected:
  RogueLikeTest() {
    cfg::Role& player = tables.Role("小虾米");
    player.BaseBili = 10;
    player.AddBili = player.AddGengu = 1.5f;
    tables.Row<cfg::Shop>("头一家");
    tables.Row<cfg::Shop>("初级商店").GoodsLength = 9;
    tables.Row<cfg::RoleTrigger>("防御").Desc = "防御+{0}";
    AddBonus("盘缠", 1, 99);
    ladder.InitSkills = ladder.InitSkills2 = {"直拳"};
    ladder.SetUI(this);
  }

  // Both ends of the layer range are included. Every bonus made here holds the same 7 money, so
  // the payout does not depend on which card is chosen.
  void AddBonus(std::string key, int from, int to) {
    tables.Add(cfg::BonusCollection{.Key = key,
                                    .BonusSwitch = {.BonusLvMin = from, .BonusLvMax = to},
                                    .BonusType = "获取所有",
                                    .Container = {{.Bonus = {"金钱", {"7"}}, .Cnt = 1, .Weight = "1"}}});
  }
  // The number of slots is the number of items the row puts up: the sword stocked with 2 is listed
  // twice.
  void Stock(std::string type, std::vector<std::string> arguments, int price, int slots = 1) {
    tables.Row<cfg::Shop>("初级商店")
        .GoodsList.push_back({.GoodsType = type, .Cnt = slots, .Weight = "1", .Argvs = arguments, .Price = price});
  }
  void Start() {
    StartRun();
    ladder.StartGame();
  }
  // Wins a layer without a battle. Layer and money are set first because the payout depends on
  // both.
  void Win(int layer, int money) {
    ladder.CurrentLayer = layer;
    ladder.Money = money;
    Finish(ladder.BattleWin());
  }
  std::vector<int> Stars() const {
    std::vector<int> stars;
    for (const SkillInstancePtr& skill : ladder.Player->GetAllSkills()) stars.push_back(skill->Star);
    return stars;
  }
  bool IsBoardEmpty() const { return ladder.Player->Dantian.GetEmptyBlockCount() == 9; }

  void ShowBoard() override { shown.push_back("board"); }
  void ShowTestTitle() override { shown.push_back("title"); }

  ScriptedWindows windows;
  // Bound before the constructor body, which already sets the ladder's skills and UI.
  RogueLikeManager& ladder = RogueLikeManager::Instance();
  std::vector<std::string> shown;
};

TEST_F(RogueLikeTest, AWinPaysByLayerAndSavingsAndEveryFourthOpensAShop) {
  StartRun();
  Finish(ladder.BattleWin());
  EXPECT_TRUE(windows.opened.empty()) << "the mode has not started";

  ladder.StartGame();
  // The money held before the win counts too: layer 1 pays 5 on nothing saved, while 59 saved on
  // layer 4 bring 12. Layers 4, 8 and 12 end with a shop as the last window, the others with
  // something else.
  const struct {
    int layer, before, after;
    std::string shop;
  } cases[] = {{1, 0, 5, ""},   {3, 30, 40, ""},        {4, 59, 71, "头一家"},
               {6, 70, 85, ""}, {8, 0, 10, "初级商店"}, {12, 100, 120, "初级商店"}};
  for (const auto& [layer, before, after, shop] : cases) {
    Win(layer, before);
    EXPECT_EQ(ladder.Money, after);
    EXPECT_EQ(ladder.CurrentLayer, layer + 1);
    EXPECT_EQ(windows.Last().kind == Kind::Shop ? windows.Last().title : "", shop);
  }
}

TEST_F(RogueLikeTest, AWinRewardsAndGrowsTheLaddersOwnPlayer) {
  AddBonus("太早", 1, 4);
  AddBonus("正好", 5, 5);
  Start();
  ladder.Player->AddTriggerMap(Trigger("臂力成长加成", "0.25"));
  const int heroMoney = hero->Money(), playerMoney = ladder.Player->Money(), health = ladder.Player->Health;
  // 太早 ends at layer 4, so layer 5 offers only 盘缠 and 正好. One choice pays 7, where granting both
  // would pay 14.
  windows.otherwise = [](const std::vector<BonusCard>& cards) {
    EXPECT_EQ(cards.size(), 2u);
    return 0;
  };
  Win(5, 0);
  EXPECT_EQ(ladder.Player->Money(), playerMoney + 7);
  EXPECT_EQ(hero->Money(), heroMoney);
  // Five gains of 1.5 + 0.25 make 8.75, and 18.75 is shown as 18; without the trigger it would be
  // 17. The 5 in the text is the layer, as the player's Level stays 1.
  EXPECT_THAT(dialogs.Last().text, testing::StartsWith("你升级了，当前等级:5\n臂力:10 -> 18\n身法:"));
  EXPECT_EQ(ladder.Player->Level, 1);
  EXPECT_GT(ladder.Player->MaxHealth(), health);
  EXPECT_NEAR(ladder.Player->Health, health, 1);  // As on the map, growth does not heal; truncation may cost a point.
}

TEST_F(RogueLikeTest, TheLayersTeamIsFoughtAndOnlyAWinGoesUp) {
  tables.Row<cfg::BattleLevel>(1).EnemySets = {{.EnemyKey = kEnemy,
                                                .Level = 3,
                                                .InternalSkill = "基础心法",
                                                .SkillList = {"直拳#2"},
                                                .TriggerList = {{"防御", "4"}}}};
  Start();
  windows.winner = ScriptedWindows::Side::Enemy;
  Finish(ladder.StartBattle(1));
  const MapPlayerPtr enemy = windows.battles.at(0).enemies.at(0);
  // The number after # in the skill list is the star.
  EXPECT_EQ(enemy->EquippedSkills.at(0)->Star, 2);
  EXPECT_EQ(enemy->GetTriggerSumInt("防御"), 4);
  EXPECT_EQ(ladder.CurrentLayer, 1);

  windows.winner = ScriptedWindows::Side::Player;
  Finish(ladder.StartBattle(1));
  EXPECT_EQ(ladder.CurrentLayer, 2);
  // Over the start, the loss and the win, each screen is shown just once.
  EXPECT_THAT(shown, ElementsAre("title", "board"));
}

TEST_F(RogueLikeTest, WhatAWinGrantsIsThereInTheNextBattle) {
  tables.Row<cfg::BattleLevel>(1).EnemySets = {{.EnemyKey = kEnemy, .Level = 1, .InternalSkill = "基础心法"}};
  tables.Row<cfg::BonusCollection>("盘缠").Container = {
      {.Bonus = {"获得队友", {kEnemy, "1", "基础心法", "直拳#1"}}, .Cnt = 1, .Weight = "1"},
      {.Bonus = {"扩展丹田", {"1"}}, .Cnt = 1, .Weight = "1"}};
  Start();
  MapPlayerPtr expanded;
  // Runs while the reward is being granted. If no expansion opens, expanded stays null and the
  // comparison below fails.
  windows.inExpansion = [&](BoardExpansion& expansion) {
    expanded = expansion.Player();
    ScriptedWindows::PlaceAllShapes(expansion);
  };
  Win(1, 0);
  EXPECT_EQ(expanded, ladder.Player);

  Equip(*ladder.Player, "直拳");
  // Stands for a count left over from an earlier fight, which must not be carried on.
  ladder.Player->EquippedSkills.at(0)->SkillCounter = 3;
  windows.winner = ScriptedWindows::Side::Enemy;
  Finish(ladder.StartBattle(1));
  EXPECT_EQ(windows.battles.at(0).players.size(), 2u);
  EXPECT_EQ(ladder.Player->EquippedSkills.at(0)->SkillCounter, 0);
}

TEST_F(RogueLikeTest, TriplesMergeUpToTheHighestStarAndKeepTheirPlace) {
  Start();
  Equip(*ladder.Player, "直拳");
  Finish(ladder.AutoLevelUpSkills());
  // InitSkills and InitSkills2 gave one 直拳 each and Equip a third. The three become one of star 2,
  // which takes the place of the equipped copy on the board.
  EXPECT_THAT(Stars(), ElementsAre(2));
  EXPECT_EQ(dialogs.Last().text, "自动升级技能:直拳到2级");
  ASSERT_EQ(ladder.Player->EquippedSkills.size(), 1u);
  EXPECT_EQ(ladder.Player->EquippedSkills[0]->Star, 2);
  EXPECT_FALSE(IsBoardEmpty());

  // Seven of star 1 make two of star 2 and leave one over. Those two and the star 2 already there
  // make a star 3. With the two added here that is three of star 3, which stay apart because no
  // higher star exists.
  for (const int star : {1, 1, 1, 1, 1, 1, 1, 3, 3}) ladder.Player->AddSkill("直拳", star);
  Finish(ladder.AutoLevelUpSkills());
  EXPECT_THAT(Stars(), ElementsAre(1, 3, 3, 3));
}

TEST_F(RogueLikeTest, TheShopTradesForTheLaddersMoney) {
  Stock("skill", {"指定", "铁剑"}, 8, 2);
  Stock("trigger", {"防御", "3"}, 12);
  Stock("skill", {"稀有度", "5"}, 1);  // nothing is that rare
  Stock("skill", {"指定", "失传的绝学"}, 1);
  Stock("teammate", {kEnemy}, 1);
  tables.Skill("直拳", 2).Rare = 2;
  Start();
  Equip(*ladder.Player, "直拳", 2);
  windows.inShop = [this](ShopVisit& shop) {
    EXPECT_EQ(shop.Customer(), ladder.Player);
    ShopItems goods = shop.Listed();
    // Two swords and one trigger: the rows for the rare skill, the lost skill and the teammate
    // yield no item and do not stop the shop.
    ASSERT_EQ(goods.size(), 3u);
    std::ranges::sort(goods, {}, &ShopItem::Price);
    EXPECT_FALSE(shop.Buy(goods[0]));
    EXPECT_TRUE(dialogs.Saw("金钱不足"));

    shop.SetMode(ShopVisit::OperationType::Sell);
    // The last entry for sale is the equipped skill, and selling it also clears the board, as the
    // end of the test checks.
    EXPECT_TRUE(shop.Sell(shop.Listed().back()));
    EXPECT_EQ(shop.MoneyText(), "金钱:19");
    // Exactly 8 + 12, so the sword and the trigger leave nothing.
    ladder.Money = 20;
    EXPECT_EQ(goods[2]->Info, "防御+3");
    EXPECT_TRUE(shop.Buy(goods[0]) && shop.Buy(goods[2]));
  };
  Win(4, 0);
  EXPECT_EQ(ladder.Money, 0);
  EXPECT_EQ(ladder.Player->Skills.back()->Key, "铁剑");
  EXPECT_TRUE(ladder.Player->HasTrigger("防御", "3"));
  EXPECT_TRUE(IsBoardEmpty());
}

}  // namespace
}  // namespace kalvor
