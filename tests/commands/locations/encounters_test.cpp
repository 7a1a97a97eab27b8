/*
 * Covers one-time figures met on the road, each offering a menu of trades, tests of an attribute,
 * or fights. Meet reports whether the figure is gone afterwards, so many checks are about which
 * answers use up an encounter and which leave it for later. Dialog answers, window picks, dice and
 * random draws are prepared before each call. Money, skills, cards and attributes persist within a
 * test, so the expected numbers often include the effect of earlier meetings.
 */
#include "commands/locations/scene_test.hpp"
#include "rules/map_card_logic.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor {
namespace {

using enum RoleProperty;

// Provides the card rows that the encounters here refer to and a way to put such cards into the
// hero's hand.
class EncounterTest : public SceneTest {
 protected:
  // The fixture is built before the test body runs, so these rows are in place when StartRun is
  // called.
  EncounterTest() {
    for (const char* key : {"回血卡", "高级回血卡", "究极回血卡", "永久回血卡", "战斗卡"})
      tables.Row<cfg::MapCard>(key);
  }
  // Held cards are permanent, which lets a test tell them from the temporary ones that an
  // encounter gives out.
  void Hold(std::initializer_list<const char*> cards) {
    for (const char* card : cards) MapCardLogic::AddCardToHand(hero, card, MapCardInitType::Permanent);
  }
};

TEST_F(EncounterTest, WalkingAwayLeavesTheFigure) {
  StartRun();
  // Without a scripted answer the last button is taken, which in these menus is the way out.
  dialogs.otherwise = [](const ScriptedDialogs::Shown& menu) { return CountOf(menu.buttons) - 1; };
  for (const char* command :
       {"健忘的老妪事件", "飞天大盗事件", "受排挤的学徒事件", "镇远镖局的货物", "悬赏令事件", "悬赏令战斗事件",
        "机关实验1事件", "机关实验2事件", "街头卖艺事件", "另一个我事件", "比美大会事件"}) {
    EXPECT_FALSE(Meet(command)) << command;
  }
  // Checked before the two figures below, who leave even when the hero turns them down.
  EXPECT_THAT(windows.opened, IsEmpty());
  EXPECT_TRUE(Meet("悠闲的欧冶子事件"));
  EXPECT_TRUE(Meet("传功的逍遥子事件"));
}

TEST_F(EncounterTest, OutsideAMeetingNobodyIsRemoved) {
  StartRun();
  // Visit runs the command with no figure present. The blessing still takes effect, but there is
  // nobody to destroy on the map.
  Visit("转世金蝉事件", {"无视"});
  EXPECT_EQ(Attribute(Fuyuan), 12);
  EXPECT_FALSE(view.Saw("DestroyMonster"));
}

TEST_F(EncounterTest, AGatekeeperStaysThroughAnEncounter) {
  tables.Gatekeeper("关主");
  StartRun();
  const MapPlayerPtr gatekeeper = AddEnemy(1, "关主");
  dialogs.otherwise = [](const ScriptedDialogs::Shown& menu) { return CountOf(menu.buttons) - 1; };
  // Declining this event normally removes the figure, and the call still returns true here, but a
  // gatekeeper has to stay on the map.
  EXPECT_TRUE(ExecuteMeeting(gatekeeper, "传功的逍遥子事件"));
  EXPECT_TRUE(Runtime().HasPlayer(gatekeeper));
}

TEST_F(EncounterTest, TheOldLadyRewardsEachDish) {
  StartRun();
  Hold({"回血卡", "战斗卡", "高级回血卡", "究极回血卡", "回血卡"});
  EXPECT_TRUE(Meet("健忘的老妪事件", {"东坡肉"}));
  // The hand lacks the 永久回血卡 that pays for the fish, which leaves three dishes and the way out.
  EXPECT_EQ(dialogs.shown[0].buttons.size(), 4u);
  EXPECT_TRUE(dialogs.Saw("陆青禾获得了312经验"));
  EXPECT_EQ(hero->GetTriggerSumInt("根骨成长加成"), 2);

  Meet("健忘的老妪事件", {"小笼包"});
  EXPECT_TRUE(dialogs.Saw("悟性增加了3点")) << "it wins a tie";
  Meet("健忘的老妪事件", {"把子肉"});
  EXPECT_TRUE(dialogs.Saw("经验\n获得了战斗卡，回血卡"));
  // Five cards minus three spent on dishes plus two received makes 4. The new ones are added at
  // the end and are temporary.
  ASSERT_EQ(hero->HandCards.size(), 4u);
  EXPECT_EQ(hero->HandCards.back()->CardType, MapCardInitType::Temporary);
}

TEST_F(EncounterTest, TheFishIsSpentOnlyOnAChoice) {
  StartRun();
  Hold({"永久回血卡", "战斗卡"});
  // The closed window belongs to the first meeting and pick 0 to the second. The card must not be
  // discarded before a choice is made, so the first meeting leaves both hand and discard pile as
  // they were.
  windows.Pick({ScriptedWindows::kClose, 0});
  EXPECT_FALSE(Meet("健忘的老妪事件", {"醋鱼"}));
  EXPECT_EQ(hero->HandCards.size(), 2u);
  EXPECT_THAT(hero->DiscardPile, IsEmpty());
  EXPECT_TRUE(Meet("健忘的老妪事件", {"醋鱼"}));
  EXPECT_EQ(dialogs.Last().text, "战斗卡×5加入抽牌堆");
  EXPECT_EQ(hero->Deck.size(), 5u);
  EXPECT_EQ(hero->DiscardPile.size(), 1u);
}

TEST_F(EncounterTest, TheThiefIsGoneHoweverItEnds) {
  tables.Role(kHero).BaseShenfa = 30;
  AddFoe("飞天大盗");
  StartRun();
  // A 5 misses the thief and changes nothing; the 6 further down catches him and raises 身法 from 30
  // to 37. Both attempts use up the encounter.
  windows.Throw({5});
  EXPECT_TRUE(Meet("飞天大盗事件", {"追踪"}));
  EXPECT_EQ(Attribute(Shenfa), 30);
  windows.Throw({6});
  ToolsShared::Generator().Force({0.999});
  EXPECT_TRUE(Meet("飞天大盗事件", {"追踪"}));
  EXPECT_EQ(Attribute(Shenfa), 37);
  EXPECT_TRUE(dialogs.Saw("获得了105金钱"));

  Hold({"战斗卡"});
  windows.winner = Side::Enemy;
  EXPECT_TRUE(Meet("飞天大盗事件", {"缉拿"}));
  // Losing the fight costs the hero the card he held. Of the three meetings this is the one that
  // led to a battle.
  EXPECT_THAT(hero->HandCards, IsEmpty());
  EXPECT_EQ(windows.battles.size(), 1u);
}

TEST_F(EncounterTest, RescuingTheDogBringsAThugWhereThereIsRoom) {
  AddFoe("流氓");
  tables.Talent("小狗跟随");
  tables.Talent("凶狠");
  tables.Skill("小狗跟随");
  StartRun();
  hero->SetLevelAttribute(7);
  EXPECT_TRUE(Meet("受伤的小狗事件", {"救助"}));
  EXPECT_THAT(Owned(), ElementsAre("小狗跟随1"));
  EXPECT_TRUE(Runtime().GetTask("小狗跟随"));
  EXPECT_EQ(Newest()->Level, 6);

  // With the road full the dog can still be helped, but no second thug is placed, so the spawn
  // count stays at 1. Repeating the rescue logs that its task already exists.
  FillTheRoad();
  const ExpectLoggedError expected{"任务小狗跟随已经存在"};
  for (const char* option : {"救助", "恐吓", "打狗"}) EXPECT_TRUE(Meet("受伤的小狗事件", {option}));
  EXPECT_EQ(view.Count("SpawnMonster"), 1);
  EXPECT_TRUE(hero->HasTalent("凶狠"));
  EXPECT_EQ(hero->HandCards.size(), 2u);
}

TEST_F(EncounterTest, TheSmithChargesOnlyForAStarThatHeCanGive) {
  AddSkill("孤本", 1);
  StartRun();
  hero->SetMoney(101);
  hero->AddSkill("直拳", 1);
  Equip(*hero, "孤本");
  // The worn 孤本 has no second star, so there is nothing to offer and the smith stays.
  EXPECT_FALSE(Meet("悠闲的欧冶子事件", {"升星"}));
  Equip(*hero, "铁剑");
  // One queue serves two meetings: the first closes the window and costs nothing, the second picks
  // and pays 50, taking 101 to 51.
  windows.Pick({ScriptedWindows::kClose, 0});
  Meet("悠闲的欧冶子事件", {"升星"});
  EXPECT_EQ(hero->Money(), 101);
  EXPECT_EQ(Owned().size(), 3u);

  EXPECT_TRUE(Meet("悠闲的欧冶子事件", {"升星"}));
  EXPECT_EQ(hero->Money(), 51);
  // Of the three skills held before, 铁剑 comes back with two stars and 直拳 is gone. The raised sword
  // is no longer worn, so its attack bonus is gone too.
  EXPECT_THAT(Owned(), ElementsAre("铁剑2", "孤本1"));
  EXPECT_EQ(hero->Weapon, nullptr);
  EXPECT_EQ(hero->GetTriggerSumInt("增加攻击"), 0);
}

TEST_F(EncounterTest, TheSmithConvertsTheBagDownAndTheBoardUp) {
  AddSkill("名招", 1, 2);
  StartRun();
  hero->AddSkill("直拳", 2);
  // With 直拳 as his one skill the hero is refused both kinds of conversion.
  EXPECT_FALSE(Meet("悠闲的欧冶子事件", {"同一个"}));
  EXPECT_FALSE(Meet("悠闲的欧冶子事件", {"随机转换"}));
  hero->AddSkill("名招", 1);
  Equip(*hero, "直拳");
  ToolsShared::Generator().Force({0.999});
  EXPECT_TRUE(Meet("悠闲的欧冶子事件", {"同一个"}));
  EXPECT_TRUE(Meet("悠闲的欧冶子事件", {"随机转换"}));
  EXPECT_THAT(Owned(), ElementsAre("铁剑2", "铁剑2", "名招1"));
}

TEST_F(EncounterTest, AMastersPerformanceAlwaysScoresSixty) {
  cfg::Role& role = tables.Role(kHero);
  role.BaseShenfa = role.MaxShenfa = 130;
  role.BaseGengu = 3;
  StartRun();
  // A score of 60 is worth 600 money at 10 a point, or 480 experience at 8 a point, and breaking
  // stones costs 60% of the maximum health.
  EXPECT_TRUE(Meet("街头卖艺事件", {"碎大石"}));
  EXPECT_TRUE(dialogs.Saw("最高属性为身法：130"));
  EXPECT_TRUE(dialogs.Saw(Format("失去{0}点生命值，获得600金钱", hero->MaxHealth() * 6 / 10)));
  Meet("街头卖艺事件", {"跳火圈"});
  EXPECT_TRUE(dialogs.Saw("身法提高3点\n根骨降低3点"));
  // 根骨 started at 3, so the loss of 3 brings it exactly to 0.
  EXPECT_EQ(Attribute(Gengu), 0);
  Meet("街头卖艺事件", {"诗词"});
  EXPECT_TRUE(dialogs.Saw("获得480点经验值"));
}

TEST_F(EncounterTest, TheMonkTakesOnlyWhatTheHeroHas) {
  tables.Role(kHero).AddHp = 20;
  StartRun();
  hero->SetMoney(0);
  EXPECT_TRUE(Meet("转世金蝉事件", {"舍弃金钱"}));
  EXPECT_TRUE(Meet("转世金蝉事件", {"舍弃经验"}));
  // Giving up what he does not have is accepted and ends the meeting, but no attribute rises.
  EXPECT_EQ(Attribute(Fuyuan) + Attribute(Wuxing), 20);

  hero->SetMoney(5);
  EXPECT_FALSE(Meet("转世金蝉事件", {"舍弃金钱", "取消"}));
  EXPECT_TRUE(Meet("转世金蝉事件", {"舍弃金钱", "确定"}));
  EXPECT_EQ(hero->Money(), 0);

  for (int level = 1; level < 9; ++level) hero->LevelUp();
  // Health is filled at level 9. After the fall to level 1 it must equal the maximum of that
  // level, so the surplus has to be cut.
  hero->Health = hero->MaxHealth();
  ASSERT_EQ(Runtime().PendingLevelUps, 8);
  EXPECT_TRUE(Meet("转世金蝉事件", {"舍弃经验", "确定"}));
  EXPECT_EQ(hero->Level, 1);
  EXPECT_EQ(Attribute(Wuxing), 25);
  EXPECT_EQ(hero->Health, hero->MaxHealth());
  // Level-ups still waiting to be handled have to go along with the levels that caused them.
  EXPECT_EQ(Runtime().PendingLevelUps, 0);
}

TEST_F(EncounterTest, TheOtherSelfStaysUntilHeHasGivenSomething) {
  tables.Add(cfg::MapEnemy{.Key = kHero});
  tables.Talent("另一个我");
  StartRun();
  windows.winner = Side::Enemy;
  // A lost challenge gives nothing, so the figure stays; befriending him or beating him gives
  // something and ends the meeting.
  EXPECT_FALSE(Meet("另一个我事件", {"挑战"}));
  EXPECT_EQ(windows.battles.at(0).enemies.at(0)->Level, 3);
  EXPECT_FALSE(hero->HasTalent("另一个我"));
  EXPECT_TRUE(Meet("另一个我事件", {"结交"}));
  EXPECT_EQ(hero->GetTriggerSumInt("福缘成长加成"), 2);
  hero->Exp = 0;
  MapPlayerLogic::ChangeExp(hero, 5);
  // Friendship also speeds up learning: 5 experience arrive as 6.
  EXPECT_EQ(hero->Exp, 6);
  windows.winner = Side::Player;
  EXPECT_TRUE(Meet("另一个我事件", {"挑战"}));
  EXPECT_TRUE(hero->HasTalent("另一个我"));
  // The opponent shares the hero's key, so this makes sure that the run still points to the real
  // hero.
  EXPECT_EQ(Runtime().Zhujue(), hero);
}

TEST_F(EncounterTest, TheBeautiesWhoAreSlightedFight) {
  for (const char* key : {"美人AC", "美人ABC"}) AddFoe(key);
  StartRun();
  EXPECT_TRUE(Meet("比美大会事件", {"乙美人"}));
  EXPECT_TRUE(dialogs.Saw("乙美人欣喜地说"));
  windows.winner = Side::Enemy;
  EXPECT_TRUE(Meet("比美大会事件", {"最美"}));
  EXPECT_TRUE(dialogs.Saw("不自量力"));
}

TEST_F(EncounterTest, LuckLeadsOutOfTheValley) {
  StartRun();
  StandAt(1);
  // These draws come from EngineRandom, not from the ToolsShared generator that other tests force.
  // They give 7 where 8 is needed, so the hero loses 30 health, 20% of 150.
  EngineRandom::Generator().Force({0.4, 0.2});
  EXPECT_TRUE(Meet("空谷幽兰事件", {"出路"}));
  EXPECT_TRUE(dialogs.Saw("需要：8 实际：7"));
  EXPECT_EQ(dialogs.Last().text, "你在谷中休息了一会。\n失去30点生命值(20%)，获得60点经验");
  // Just 9 points are missing, and the recovery must stop at the maximum.
  hero->Health = hero->MaxHealth() - 9;
  Meet("空谷幽兰事件", {"睡觉"});
  EXPECT_TRUE(dialogs.Saw("恢复了9点"));
  EngineRandom::Generator().Force({0.6});
  EXPECT_TRUE(Meet("空谷幽兰事件", {"出路"}));
  // Finding the way out moves the hero from cell 1 to cell 0.
  EXPECT_EQ(hero->CurrentLocation, CellAt(0).Position);
}

TEST_F(EncounterTest, TheOldMasterRemakesEverySkill) {
  AddPrize("逍遥子接受扳指奖励");
  StartRun();
  EXPECT_FALSE(Meet("传功的逍遥子事件", {"传功"}));
  // The ring's prize supplies the 直拳1 that appears in the list below.
  EXPECT_TRUE(Meet("传功的逍遥子事件", {"扳指"}));
  Equip(*hero, "铁剑", 2);
  EXPECT_FALSE(Meet("传功的逍遥子事件", {"传功", "放弃"}));
  EXPECT_TRUE(Meet("传功的逍遥子事件", {"传功", "接受"}));
  EXPECT_THAT(Owned(), ElementsAre("直拳1", "铁剑2"));
  EXPECT_EQ(hero->Skills.back()->GetTriggersInt("锋芒", 0), 4 * 12) << "four affixes, at their best for two stars";
  // A remade weapon keeps its key and stars but has to be put on again.
  EXPECT_EQ(hero->Weapon, nullptr);
  EXPECT_EQ(Runtime().GetKeyValue("逍遥子传功时间"), "1");
}

TEST_F(EncounterTest, TheCaveRewardsWhatWasFoundBeforeGettingLost) {
  // The two rows match the two searches that pay: one that is lost after its first find and one
  // that reaches the end.
  for (const char* key : {"仙人洞府词条奖励1", "仙人洞府词条奖励4"}) AddPrize(key);
  tables.Role(kHero).MaxWuxing = 99;
  StartRun();
  EXPECT_FALSE(Meet("仙人洞府事件", {"领悟"}));
  EXPECT_TRUE(Meet("仙人洞府事件", {"搜寻"}));
  EXPECT_EQ(windows.Count(Kind::Bonus), 0);

  // 领悟 was refused above; ten more points of 悟性 are enough for it.
  hero->AdjustAttribute(Wuxing, 10);
  EXPECT_TRUE(Meet("仙人洞府事件", {"领悟"}));
  EXPECT_EQ(Owned().size(), 1u);
  windows.Throw({4, 3, 3});
  Meet("仙人洞府事件", {"搜寻", "继续"});
  EXPECT_EQ(windows.Count(Kind::Bonus), 1);

  hero->AdjustAttribute(Wuxing, 70);
  Meet("仙人洞府事件", {"搜寻", "继续", "继续", "继续"});
  EXPECT_TRUE(dialogs.Saw("绝世的武学秘籍"));
  EXPECT_THAT(dialogs.Last().buttons, ElementsAre("结束寻找"));
  EXPECT_EQ(dialogs.Last().wayOut, std::nullopt) << "the last manual's one answer leads on to the reward";
  EXPECT_EQ(windows.Count(Kind::Bonus), 2);
}

}  // namespace
}  // namespace kalvor
