/*
 * Card commands are run by name on a small map, and their return value, dialogs, log lines and
 * effects on the hero, the cells and other roles are checked. The fixture fills the tables, a test
 * may add rows before StartRun builds the run, and cards are then played for the hero or on a cell
 * counted in steps from the start. Where a card is held, success uses it up and a refusal leaves
 * it in the bag. Dialog and window answers are queued before the play that consumes them.
 */
#include <set>

#include "engine/core/text.hpp"
#include "support/small_game.hpp"

namespace kalvor {
namespace {

using Texts = std::vector<std::string>;

// The cells 3 to 6 steps from the start form the street through steps 4 and 5.
class CardCommandsTest : public SmallGameTest {
 protected:
  static constexpr char kElite[] = "融合精英";

  CardCommandsTest() {
    for (const char* key :
         {"老千", "中建一局", "人情世故", "大雁功", "请神上身", "武侯真经上", "武侯真经中", "武侯真经下"}) {
      tables.Row<cfg::Card>(key);
    }
    for (const int id : {24, 26, 27, 28, 29}) tables.Add(cfg::Location{.Id = id, .Type = LocationType::EmptyLand});
    tables.Role(kElite).RoleType = RoleType::EliteEnemy;
    tables.Add(cfg::MapEnemy{.Key = kElite, .NeedBattle = true});
  }

  static Texts Keys(const std::vector<MapCardInstancePtr>& pile) {
    Texts keys;
    for (const MapCardInstancePtr& card : pile) keys.push_back(card->CardId);
    return keys;
  }
  // Marks come in their stored order and with duplicates, which the tests on piling up rely on.
  static Texts MarksAt(int steps) {
    Texts marks;
    for (const LocationTriggerInstance& mark : CellAt(steps).TriggersMap) marks.push_back(mark.Key);
    return marks;
  }
  static MapPlayerPtr RoleAt(int steps) { return MapGameManager::GetPlayerInLocation(&CellAt(steps), false); }
};

TEST_F(CardCommandsTest, MapCardsAreAddedReplacedAndDealtAgain) {
  for (const char* key : {"甲", "乙"}) tables.Row<cfg::MapCard>(key);
  StartRun();
  EXPECT_TRUE(Execute("牌组加入卡片", {"乙", "2", "false"}));
  EXPECT_TRUE(Execute("手牌加入卡片", {"乙"}));
  // The first key is the new card and the second the one it replaces. One copy in each pile
  // changes: the deck goes from 乙, 乙 to 甲, 乙 and the hand from 乙 to 甲.
  EXPECT_TRUE(Execute("卡组替换卡片", {"甲", "乙"}));
  EXPECT_EQ(Keys(hero->Deck), (Texts{"甲", "乙"}));
  EXPECT_EQ(Keys(hero->HandCards), Texts{"甲"});

  hero->DiscardPile.push_back(std::make_shared<MapCardInstance>("甲"));
  // True gathers hand, deck and discard pile and deals again: 1 + 2 + 1 cards and the new one make
  // 5, of which one is dealt to the hand and four stay in the deck.
  EXPECT_TRUE(Execute("牌组加入卡片", {"乙", "1", "True"}));
  EXPECT_EQ(hero->HandCards.size(), 1u);
  EXPECT_EQ(hero->Deck.size(), 4u);
  EXPECT_TRUE(hero->DiscardPile.empty());
}

TEST_F(CardCommandsTest, TheBagTakesWhatFits) {
  tables.Row<cfg::Card>("老千").MaxCount = 2;
  StartRun();
  // Five are asked for but the limit is two. A partial gain still succeeds, and only a full bag
  // refuses.
  EXPECT_TRUE(Execute("获得卡牌", {"老千", "5"}));
  const ExpectLoggedError expected{"获得卡牌失败，卡牌数量超过上限"};
  EXPECT_FALSE(Execute("获得卡牌", {"老千", "1"}));
  EXPECT_TRUE(Execute("使用老千"));
  EXPECT_EQ(Runtime().GetCounter("老千"), 1);
  EXPECT_EQ(hero->GetCardCount("老千"), 1);
  EXPECT_TRUE(Execute("移除卡牌", {"老千", "3"}));
  EXPECT_TRUE(hero->CardList.empty());
}

TEST_F(CardCommandsTest, RefusalsAreLoggedWithoutADialog) {
  StartRun();
  const struct {
    std::string name;
    Args args;
    std::string line;
  } cases[] = {
      {"牌组加入卡片", {"甲", "1"}, "牌组加入卡片参数错误"},
      {"手牌加入卡片", {"甲"}, "获得卡牌甲失败，卡牌不存在"},
      {"使用地雷卡", {}, "使用地雷卡失败，卡牌不存在"},
      {"使用武侯真经中", {}, "武侯真经中失败，卡牌不存在"},
      {"使用商店卡", {}, "使用商店卡失败，地点上有其他角色"},
      {"使用战斗卡", {}, "使用战斗卡失败，地点上有其他角色"},
      {"使用角色升级卡", {}, "使用角色升级卡失败，地点上没有角色"},
      {"使用处决卡", {}, "使用处决卡失败，目标角色不存在"},
      {"使用飞龙探云手", {}, "使用飞龙探云手失败，目标角色不存在"},
      {"使用复制卡", {}, "使用复制卡失败，没有技能"},
  };
  // The cards are played on the hero's own cell. He counts as the other role there for the shop
  // and fight cards, while the cards that need a target find none.
  for (const auto& [name, args, line] : cases) {
    log.Clear();
    const ExpectLoggedError refused{line};
    EXPECT_FALSE(Execute(name, args)) << name;
    EXPECT_EQ(log.Errors(), Texts{"CardCommandsCollection:" + line});
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CardCommandsTest, CardsRefuseAContextWithoutRoleOrCell) {
  StartRun();
  const std::set<std::string> needNeither = {"使用不许动！", "使用地震卡", "使用死亡赌约"};
  const ExpectLoggedError expected{"失败，玩家不存在"};
  // Walking the registered names covers a newly registered card without a change here; one that
  // works without role and cell has to be listed in needNeither.
  for (const std::string& name : CommandManager::Instance().Names()) {
    if (name.starts_with("使用")) EXPECT_EQ(ExecuteIn({}, name), needNeither.contains(name)) << name;
  }
}

TEST_F(CardCommandsTest, BuildingCardIsKeptWhenDeclined) {
  StartRun();
  hero->CardList["中建一局"] = 1;
  const int level = CellAt(0).Level;
  dialogs.Answer({"取消", "确认"});
  EXPECT_FALSE(Execute("使用中建一局"));
  EXPECT_TRUE(Execute("使用中建一局"));
  EXPECT_EQ(CellAt(0).Level, level + 3);
  EXPECT_EQ(Runtime().GetCounter("中建一局"), 1);
  EXPECT_TRUE(hero->CardList.empty());
}

TEST_F(CardCommandsTest, MovementCardsFollowTheOrderOfNeighbours) {
  StartRun();
  hero->CardList = {{"人情世故", 1}, {"大雁功", 2}};
  // Answers are button positions from 0: the 1 picks "1,0", and the 2 then picks "0,2", the
  // farthest of three cells that lead back through the start.
  dialogs.Answer({1, 2});
  EXPECT_TRUE(Execute("使用人情世故"));
  EXPECT_EQ(dialogs.Last().buttons, (Texts{"0,1", "1,0"}));
  EXPECT_TRUE(Execute("使用大雁功"));
  EXPECT_EQ(dialogs.Last().buttons, (Texts{"0,0", "0,1", "0,2"}));
  EXPECT_EQ(hero->CurrentLocation, (GridPos{0, 2}));

  hero->CurrentLocationInstance()->Neighbors.clear();
  EXPECT_FALSE(Execute("使用大雁功"));
  EXPECT_EQ(hero->CardList, (OrderedMap<std::string, int>{{"大雁功", 1}}));
}

TEST_F(CardCommandsTest, SummoningTakesTheNearestGodAndIsKeptWithoutOne) {
  for (const char* god : {"财神", "福神"}) tables.Row<cfg::God>(god).Time = 5;
  StartRun();
  hero->CardList["请神上身"] = 1;
  CellAt(3).God = LocationGod{"财神", 3};
  const ExpectLoggedError expected{"使用请神上身失败，无小神仙"};
  EXPECT_FALSE(Execute("使用请神上身"));
  CellAt(2).God = std::exchange(CellAt(3).God, std::nullopt);
  // Cell 11 is the last of the loop, one step back from the start, and so nearer than cell 2,
  // which is two steps ahead.
  CellAt(11).God = LocationGod{"福神", 3};
  EXPECT_TRUE(Execute("使用请神上身"));
  EXPECT_EQ(hero->GetGodsRoundLeft("福神"), 4);
  EXPECT_FALSE(CellAt(11).God);
  EXPECT_TRUE(hero->CardList.empty());
}

TEST_F(CardCommandsTest, ScripturePiecesJoinOnlyWhenAllAreHeld) {
  for (const char* key : {"武侯真经", "武侯真经下"}) tables.Skill(key);
  StartRun();
  hero->CardList = {{"武侯真经上", 1}, {"武侯真经中", 1}, {"武侯真经下", 2}};
  // The first play finds all three pieces and spends one of each on the whole scripture. 上 and 中
  // are gone by the second, so the remaining 下 gives its own skill.
  EXPECT_TRUE(Execute("使用武侯真经下"));
  EXPECT_TRUE(Execute("使用武侯真经下"));
  EXPECT_EQ(dialogs.Texts(), (Texts{"获得技能武侯真经", "获得技能武侯真经下"}));
  EXPECT_EQ(hero->Skills.size(), 2u);
  EXPECT_TRUE(hero->CardList.empty());
}

TEST_F(CardCommandsTest, MarksPileUpOnACellOrAlongAStreet) {
  StartRun();
  for (const char* card : {"使用回血卡", "使用究极回血卡", "使用街道收益卡"}) EXPECT_TRUE(ExecuteAt(4, card));
  EXPECT_EQ(CellAt(4).GetTriggerSumInt("恢复最大生命值百分比"), 25 + 50 - 5);
  EXPECT_EQ(MarksAt(6), (Texts{"收租", "脑白金", "微不足道的陷阱"}));
  EXPECT_TRUE(MarksAt(7).empty());
  // One call for each of the two single-cell cards, and one for each of the street's four cells,
  // however many marks are laid there.
  EXPECT_EQ(view.Count("AddTriggerToLocation"), 2 + 4);
}

TEST_F(CardCommandsTest, OnlyAdvancedTrapsPileUp) {
  StartRun();
  EXPECT_TRUE(ExecuteAt(3, "使用陷阱卡"));
  EXPECT_FALSE(ExecuteAt(3, "使用陷阱卡"));
  // The street card skips cells that already hold a trap, plain or advanced. Of cells 3 to 5 only
  // 5 gains one, yet the card succeeds.
  for (const char* card : {"使用高级陷阱卡", "使用高级陷阱卡", "使用街道陷阱卡"}) EXPECT_TRUE(ExecuteAt(4, card));
  EXPECT_EQ(MarksAt(3), Texts{"陷阱"});
  EXPECT_EQ(MarksAt(4), (Texts{"高级陷阱", "高级陷阱"}));
  EXPECT_EQ(MarksAt(5), Texts{"陷阱"});
  EXPECT_TRUE(CellAt(5).TriggersMap.at(0).TriggerParseToEnemy);
}

TEST_F(CardCommandsTest, ConversionsSpareTheInitialLocation) {
  StartRun();
  // Moves the hero off the start cell, where his presence would be a reason of its own to refuse
  // the shop card.
  hero->CurrentLocation = CellAt(1).Position;
  const std::pair<const char*, int> cards[] = {
      {"使用奇遇卡", 24}, {"使用商店卡", 26}, {"使用老友商店", 27}, {"使用天使商店", 28}, {"使用魔王商店", 29}};
  const ExpectLoggedError expected{"失败，不能改变初始点"};
  for (const auto& [card, locationId] : cards) {
    EXPECT_FALSE(ExecuteAt(0, card)) << card;
    EXPECT_TRUE(ExecuteAt(4, card)) << card;
    EXPECT_EQ(CellAt(4).LocationId, locationId);
  }
  EXPECT_EQ(CellAt(0).LocationType(), LocationType::InitialLocation);
}

TEST_F(CardCommandsTest, FightCardCallsAnEnemyAboveTheUsersLevel) {
  tables.Role("江湖刀客");
  tables.Add(cfg::MapEnemy{.Key = "江湖刀客", .NeedBattle = true});
  StartRun();
  ExecuteAt(4, "使用战争律动");
  ToolsShared::Generator().Force({0});
  EXPECT_TRUE(ExecuteAt(5, "使用战斗卡"));
  EXPECT_EQ(dialogs.Last().text, "生成了一个江湖刀客");
  EXPECT_EQ(RoleAt(5)->Level, hero->Level + 2);
}

TEST_F(CardCommandsTest, RemovalAndExecutionSpareElitesAndThePeaceful) {
  StartRun();
  AddEnemy(4, kElite);
  AddEnemy(3, kPasserBy);
  AddEnemy(5);
  AddEnemy(6);
  EXPECT_TRUE(ExecuteAt(4, "使用移除战斗卡"));
  // Elite, plain enemy and passer-by each draw their own answer. Two plain enemies stand on the
  // street, but this play removes just one.
  EXPECT_EQ(dialogs.Texts(), (Texts{"精英怪无法被移除", "移除了一个敌人", "你怎么能对手无寸铁的小人儿下手呢！"}));
  EXPECT_EQ(Runtime().GetXunTriggersSumInt("金钱收益百分比"), -20);

  const int money = hero->Money();
  EXPECT_FALSE(ExecuteAt(3, "使用处决卡"));
  EXPECT_FALSE(ExecuteAt(4, "使用处决卡"));
  EXPECT_TRUE(ExecuteAt(5, "使用处决卡"));
  EXPECT_EQ(hero->Money(), money);
  EXPECT_TRUE(ExecuteAt(6, "使用处决卡"));
  EXPECT_GT(hero->Money(), money);
  EXPECT_TRUE(RoleAt(3) && RoleAt(4) && !RoleAt(5) && !RoleAt(6));
}

TEST_F(CardCommandsTest, DerangementMovesAtMostTheUsersWuxing) {
  StartRun();
  const MapPlayerPtr enemy = AddEnemy(4);
  enemy->AdjustAttribute(RoleProperty::Bili, 20);
  ToolsShared::Generator().Force({0});
  EXPECT_TRUE(ExecuteAt(4, "使用错乱卡"));
  // Of the enemy's 20 extra points at most 10 move: 20 - 10 = 10 remain in one attribute and 0 +
  // 10 arrive in the other, so the total is kept.
  EXPECT_EQ(dialogs.Last().text, "山贼的臂力降低了10，身法增加了10");
  EXPECT_EQ(enemy->GetAdjustAttribute(RoleProperty::Bili), 10);
  EXPECT_EQ(enemy->GetAdjustAttribute(RoleProperty::Shenfa), 10);
}

TEST_F(CardCommandsTest, TheftSucceedsAtMostFourTimesInFive) {
  StartRun();
  const MapPlayerPtr victim = AddEnemy(4);
  const ExpectLoggedError expected{"使用飞龙探云手失败，目标角色没有技能"};
  EXPECT_FALSE(ExecuteAt(4, "使用飞龙探云手"));
  victim->AddSkill("直拳", 2);
  hero->AdjustAttribute(RoleProperty::Shenfa, 10);
  // One draw lies on either side of the 0.8 ceiling. Both plays count as carried out, since a
  // failed theft still returns true and costs the thief 15 life.
  for (const double draw : {0.795, 0.805}) {
    EngineRandom::Generator().Force({draw});
    EXPECT_TRUE(ExecuteAt(4, "使用飞龙探云手"));
  }
  EXPECT_EQ(dialogs.Texts(),
            (Texts{"目标角色没有技能可偷", "成功偷取了技能 直拳！", "偷取失败被发现，受到 15 点伤害！"}));
  EXPECT_EQ(hero->Skills.at(0)->Star, 2);
  EXPECT_EQ(hero->Health, 135);
  // The victim keeps his skill; the thief gains one with the same stars.
  EXPECT_EQ(victim->Skills.size(), 1u);
}

TEST_F(CardCommandsTest, UpgradeTradesForTheNextRarityOfTheSameType) {
  tables.Skill("铁剑").Rare = 2;
  tables.Skill("崩拳").Rare = 2;
  tables.Row<cfg::SkillBag>(kSkillBag).Skills.push_back("崩拳");
  StartRun();
  // Held by value, so that the comparison at the end shows whether the copy or the trade altered
  // the run's pool.
  const auto pool = Runtime().GetCanGetSkills();
  Equip(*hero, "直拳");
  // The only skill is on the board, which the card does not trade. The copy made next goes to the
  // bag and can be traded.
  EXPECT_FALSE(Execute("使用技能升级卡"));
  EXPECT_TRUE(Execute("使用复制卡"));
  windows.Pick({ScriptedWindows::kClose});
  EXPECT_FALSE(Execute("使用技能升级卡"));
  EXPECT_TRUE(Execute("使用技能升级卡"));
  EXPECT_FALSE(Execute("使用技能升级卡"));
  EXPECT_EQ(dialogs.Last().text, "没有可升级的技能！");
  ASSERT_EQ(hero->Skills.size(), 1u);
  EXPECT_EQ(hero->Skills[0]->Key, "崩拳");
  EXPECT_EQ(Runtime().GetCanGetSkills(), pool);
}

TEST_F(CardCommandsTest, FusionAveragesAttributesAndKeepsTheBestStars) {
  StartRun();
  const MapPlayerPtr first = AddEnemy(3);
  first->AddSkill("直拳", 3);
  const ExpectLoggedError expected{"使用融合失败，街道上没有足够的敌人可以融合"};
  EXPECT_FALSE(ExecuteAt(4, "使用融合"));
  const MapPlayerPtr second = AddEnemy(6, kPasserBy);
  second->AddSkill("直拳", 1);
  second->AdjustAttribute(RoleProperty::Bili, 1);
  first->Level = 3;
  second->Level = 4;
  EXPECT_TRUE(ExecuteAt(4, "使用融合"));

  // The hero and the fused enemy are left. Both sources are gone, and the fused one stands on the
  // cell the card was played on.
  ASSERT_EQ(Runtime().Players.size(), 2u);
  const MapPlayerPtr fused = RoleAt(4);
  EXPECT_EQ(fused->Level, 4);
  EXPECT_EQ(fused->GetAdjustAttribute(RoleProperty::Bili), 12);
  ASSERT_EQ(fused->Skills.size(), 1u);
  EXPECT_EQ(fused->Skills[0]->Star, 3);
}

TEST_F(CardCommandsTest, NoCardTakesAGatekeeperOffTheMap) {
  // Not an elite: only his battle's penalty makes him one whose defeat the run needs.
  tables.Gatekeeper("关主");
  StartRun();
  const MapPlayerPtr gatekeeper = AddEnemy(4, "关主");
  AddEnemy(3);
  const ExpectLoggedError refused{"使用融合失败，街道上没有足够的敌人可以融合"};
  // The gatekeeper is on the street but is not counted, which leaves one enemy where two are
  // needed.
  EXPECT_FALSE(ExecuteAt(4, "使用融合"));
  EXPECT_EQ(dialogs.Last().text, "街道上没有足够的敌人可以融合（至少需要2个敌人）");
  AddEnemy(6);
  EXPECT_TRUE(ExecuteAt(4, "使用融合"));
  EXPECT_EQ(dialogs.Last().text, "成功将2个敌人融合为一个更强大的敌人！");

  EXPECT_FALSE(ExecuteAt(4, "使用处决卡"));
  EXPECT_EQ(dialogs.Last().text, "这样强大的敌人是你无法处决的！");
  EXPECT_TRUE(ExecuteAt(5, "使用移除战斗卡"));
  EXPECT_TRUE(dialogs.Saw("精英怪无法被移除"));
  EXPECT_TRUE(Runtime().HasPlayer(gatekeeper));
  EXPECT_EQ(RoleAt(4), gatekeeper);
}

TEST_F(CardCommandsTest, PushFillsTrapsFirstAndReportsThoseThatMoved) {
  StartRun();
  // Passers-by fill these cells to leave few places to go, and the trap on 10 is taken ahead of
  // other cells. The second enemy keeps his cell and is not in the count of those moved.
  for (const int steps : {1, 2, 7, 8, 9}) AddEnemy(steps, kPasserBy);
  ExecuteAt(10, "使用陷阱卡");
  const MapPlayerPtr first = AddEnemy(4);
  const MapPlayerPtr second = AddEnemy(5);
  EXPECT_TRUE(ExecuteAt(4, "使用推斥"));
  EXPECT_EQ(RoleAt(10), first);
  EXPECT_EQ(RoleAt(5), second);
  EXPECT_EQ(dialogs.Last().text, "成功将1个敌人推斥至其他位置，其中1个传送至陷阱点！");
}

TEST_F(CardCommandsTest, PushAndEarthquakeSkipARoleThatAMeetingRemoved) {
  // A win makes the elite vanish, so he is gone from the run before his own turn to be moved. The
  // loop adds a new one for each card because the last was removed that way.
  tables.Row<cfg::MapEnemy>(kElite).MapNpcBattleType = {.BattleType = "停留", .WinNpcInfluence = "消失"};
  StartRun();
  windows.winner = ScriptedWindows::Side::Player;
  hero->CurrentLocation = CellAt(5).Position;
  const MapPlayerPtr first = AddEnemy(4);
  for (const char* card : {"使用推斥", "使用地震卡"}) {
    // Placing the first has the hero fight the elite on his own cell.
    const MapPlayerPtr elite = AddEnemy(5, kElite);
    EXPECT_TRUE(ExecuteAt(4, card));
    EXPECT_FALSE(Runtime().HasPlayer(elite)) << card;
  }
  EXPECT_EQ(view.Count("MovePlayer 山贼"), 2);
  EXPECT_EQ(view.Count("MovePlayer 融合精英"), 0);
  EXPECT_TRUE(dialogs.Saw("成功将1个敌人推斥至其他位置！"));
}

TEST_F(CardCommandsTest, MirrorsStandNearbyAndOwnTheirSkills) {
  StartRun();
  const MapPlayerPtr source = AddEnemy(4);
  source->AddSkill("直拳", 1);
  AddEnemy(3, kPasserBy);
  AddEnemy(2, kPasserBy);
  const ExpectLoggedError expected{"使用镜像卡失败，目标位置没有敌人", "使用镜像卡失败，没有可用的位置生成镜像"};
  EXPECT_FALSE(ExecuteAt(3, "使用镜像卡"));
  EXPECT_TRUE(ExecuteAt(4, "使用镜像卡"));
  // Cells 2 and 3 are taken, so the two mirrors land on 5 and 6. After that nothing within two
  // steps of the source is free, and the last play is refused.
  for (const int steps : {5, 6}) {
    const MapPlayerPtr mirror = RoleAt(steps);
    ASSERT_TRUE(mirror);
    // Distinct instances are required, since with a shared one a change to the mirror would reach
    // its source.
    EXPECT_NE(mirror->Skills.at(0), source->Skills[0]);
    EXPECT_NE(mirror->EquippedXinfa, source->EquippedXinfa);
  }
  EXPECT_FALSE(ExecuteAt(4, "使用镜像卡"));
  EXPECT_EQ(dialogs.Last().text, "没有可用的位置生成镜像");
}

}  // namespace
}  // namespace kalvor
