/*
 * Exercises the windows shown before a run exists: choosing a hero with attributes and
 * inheritance, then skill bags, then a deck. Each window's state is an object that spends points
 * or enforces limits, reports refusals through dialogs and remembers its choice for the next time
 * it is opened. The last test runs the whole sequence with scripted answers and checks that going
 * back keeps what was chosen.
 */
#include "data/global_save_data.hpp"
#include "engine/core/preferences.hpp"
#include "rules/setup/deck_setup.hpp"
#include "rules/setup/run_setup.hpp"
#include "rules/setup/skill_bag_setup.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

class NewGame : public RulesTest {
 protected:
  NewGame() {
    tables.Add(cfg::InheritItem{.Key = "难度选项1", .Cost = 1});
    tables.Add(cfg::InheritItem{.Key = "难度选项2", .MutexInherit = {"难度选项1"}, .Cost = 2});
    tables.Add(cfg::InheritItem{.Key = "宝物", .Cost = 500});
    tables.Add(cfg::InheritItem{.Key = "未解锁", .Condition = kNever});
    for (const char* key : {"一", "二", "三", "四", "五"}) tables.Row<cfg::SkillBag>(key);
    tables.Add(cfg::SkillBag{.Key = "锁", .UnlockPoint = 5});
    tables.Add(cfg::SkillBag{.Key = "家传", .SpecificRole = kHero});
    tables.Add(cfg::SkillBag{.Key = "别家", .SpecificRole = kEnemy});
    tables.Add(cfg::MapCard{.Key = "贵", .Cost = 7});
    tables.Add(cfg::MapCard{.Key = "少", .Cost = 2, .MaxCount = 1});
    tables.Add(cfg::MapCard{.Key = "废"});
    // Most of these tests start no run, so the tables are installed here, after the last row has
    // been added.
    records = &tables.Install();
  }

  const cfg::InheritItem& Item(const char* key) { return records->TbInheritItem.Get(key); }
  const cfg::SkillBag& Bag(const char* key) { return records->TbSkillBag.Get(key); }
  const cfg::MapCard& Card(const char* key) { return records->TbMapCrad.Get(key); }

  const cfg::Tables* records = nullptr;
};

TEST_F(NewGame, AttributesCostMoreByTiers) {
  constexpr std::size_t kShenfa = 1, kWuxing = 3, kHealth = 5;
  GlobalSaveData::Instance().AddInheritPoints(201);
  HeroSetup setup;
  const auto costOfRaising = [&](std::size_t attribute, int steps) {
    const int before = setup.RemainingPoints();
    for (int i = 0; i < steps; ++i) EXPECT_TRUE(setup.Raise(attribute));
    return before - setup.RemainingPoints();
  };
  EXPECT_EQ(costOfRaising(kWuxing, 6), 21);
  EXPECT_EQ(costOfRaising(kHealth, 6), 7);
  // One point is already spent when the set-up opens, so 201 - 1 - 21 - 7 - 167 leaves 5, too
  // little for the next step.
  EXPECT_EQ(costOfRaising(kShenfa, 41), 167);
  EXPECT_FALSE(setup.Raise(kShenfa));
  EXPECT_EQ(dialogs.Last().text, "传承点数不足");

  while (setup.Lower(kShenfa)) continue;
  EXPECT_EQ(setup.PointsText(), "传承点数：172 总传承点数：201+0");
  EXPECT_EQ(setup.Attributes()[kHealth].text, "BaseHp : 100");
  const HeroChoice choice = setup.Confirm();
  // Six steps give 6 wisdom but 30 health, five for each step. The attribute lowered back to its
  // start leaves no trigger behind.
  EXPECT_THAT(choice.attributeTriggers, ElementsAre(Trigger("悟性加成", "6"), Trigger("最大生命值加成", "30")));
  const HeroSetup again(choice);
  EXPECT_EQ(again.RemainingPoints(), setup.RemainingPoints()) << "a draft is bought again at the same price";
  EXPECT_EQ(again.Confirm().attributeTriggers, choice.attributeTriggers);
}

TEST_F(NewGame, InheritanceItemsExcludeEachOtherAndNeedPoints) {
  GlobalSaveData::Instance().AddInheritPoints(3);
  HeroSetup setup;
  setup.SetInherit(Item("难度选项2"), true);
  setup.SetInherit(Item("难度选项1"), true);
  setup.SetInherit(Item("宝物"), true);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("互斥传承点已经选择", "互斥传承点已经选择", "传承点数不足"));
  // The first call also reports an exclusion, yet 难度选项2 is the item that ends up chosen: 3 - 2
  // leaves 1. The second call is refused, as is 宝物 at 500.
  EXPECT_EQ(setup.RemainingPoints(), 1);
  EXPECT_EQ(setup.InheritItems()[0].label, "<color=#808080>难度选项1</color>");

  EXPECT_EQ(setup.Back().roleKey, "");
  // Going back still stores the selection, so a new set-up starts with it.
  EXPECT_THAT(HeroSetup().Confirm().inheritItems, ElementsAre("难度选项2"));
}

TEST_F(NewGame, TenClicksOnAHeroGivePointsOnce) {
  HeroSetup setup;
  for (int click = 1; click <= 30; ++click) {
    setup.ClickHero(*HeroSetup::Heroes()[0]);
    // The tenth click adds 10, from -1 to 9; the twentieth and thirtieth add nothing more.
    ASSERT_EQ(setup.RemainingPoints(), click < 10 ? -1 : 9);
  }
}

TEST_F(NewGame, RememberedKeysAreChecked) {
  Preferences::SetString("LastSelectedInheritItems", "宝物,宝物,没有,未解锁");
  EXPECT_THAT(HeroSetup().Confirm().inheritItems, ElementsAre("宝物"));
  Preferences::SetString("LastSelectedSkillBags", "一,一,没有,锁,家传,别家,二");
  // 一 and 二 count. The repeated 一, the unknown 没有, the locked 锁 and another hero's 别家 are dropped,
  // and the hero's own 家传 is not counted among the six.
  EXPECT_EQ(SkillBagSetup(kHero).CountText(), "启用技能卡包数：2/6");
  Preferences::SetString("LastSelectedMapCards", "贵,没有");
  // Here nothing is kept, not even the known card 贵, and the stored text is cleared as well.
  EXPECT_THAT(DeckSetup().Entries(), IsEmpty());
  EXPECT_EQ(Preferences::GetString("LastSelectedMapCards"), "");
}

TEST_F(NewGame, SixBagsAreNeededAndAnUnlockIsSavedAtOnce) {
  SkillBagSetup setup(kHero);
  // Five bags get selected. 家传 comes with the hero and does not fill the sixth place, and 锁 cannot
  // be paid for yet, so Confirm has to refuse.
  for (const char* key : {"一", "二", "三", "四", "五", "家传", "锁"}) setup.Operate(Bag(key));
  EXPECT_FALSE(setup.Confirm());
  EXPECT_THAT(dialogs.Texts(), ElementsAre("成就点数不足", "请选择6个技能卡包"));

  GlobalSaveData::Instance().AchievementPoints = 6;
  setup.Operate(Bag("锁"));
  // Loading again proves that the unlock had already been written before any confirmation: 6 - 5
  // leaves 1 point. Unlocking does not select the bag, which takes another Operate.
  ASSERT_TRUE(GlobalSaveData::TryLoad());
  EXPECT_EQ(GlobalSaveData::Instance().AchievementPoints, 1);
  EXPECT_EQ(setup.OperationText(Bag("锁")), "选中");
  setup.Operate(Bag("锁"));
  EXPECT_THAT(KeysOf(setup.Confirm().value()), ElementsAre("一", "二", "三", "四", "五", "锁", "家传"));
  EXPECT_TRUE(SkillBagSetup(kHero).CanConfirm());
}

TEST_F(NewGame, TheDeckKeepsToSizeCostAndCopies) {
  DeckSetup setup;
  const auto addAll = [&](const char* key) {
    int added = 0;
    while (setup.Add(Card(key))) ++added;
    return added;
  };
  EXPECT_EQ(addAll("少"), 1);
  // One 少 costs 2 and four 贵 cost 28, which meets the limit of 30 exactly. 废 costs nothing, so
  // five of them bring the deck to its ten cards, and Confirm wants all ten.
  EXPECT_EQ(addAll("贵"), 4);
  EXPECT_FALSE(setup.Confirm());
  EXPECT_EQ(addAll("废"), 5);
  EXPECT_TRUE(setup.Confirm());

  DeckSetup again;
  again.Remove(Card("贵"));
  EXPECT_EQ(again.LimitText(), "牌组上限: 9/10\n费用上限: 23/30");
  EXPECT_EQ(again.Entries()[1].count, 3);
}

// Confirms ('+') or goes back ('-') at each window, and notes which window that was.
struct ScriptedSetup : ISetupWindows {
  explicit ScriptedSetup(std::string buttons) : presses(std::move(buttons)) {}

  bool GoesOn(char window) {
    visited += window;
    // Each window shown uses up one press, and at() throws if the sequence shows more windows than
    // the script expects.
    return presses.at(visited.size() - 1) == '+';
  }
  // Going back, the window holds what it would have gone on with.
  template <class T>
  Task<SetupAnswer<T>> Answer(char window, std::vector<const T*> choice, const SetupDraft<T>& draft) {
    drafts += draft ? '*' : '.';
    return Task<SetupAnswer<T>>(SetupAnswer<T>{GoesOn(window), std::move(choice)});
  }
  Task<HeroChoice> WaitSelectRole(std::optional<HeroChoice> draft) override {
    drafts += draft ? '*' : '.';
    return Task<HeroChoice>(GoesOn('H') ? HeroChoice{SmallRun::kHero, {"宝物"}, {{"最大生命值加成", "30"}}}
                                        : HeroChoice{});
  }
  Task<SetupAnswer<cfg::SkillBag>> WaitSelectSkillCards(std::string, SetupDraft<cfg::SkillBag> draft) override {
    return Answer('B', std::vector{&ConfigTables::Tables().TbSkillBag.Get("一")}, draft);
  }
  Task<SetupAnswer<cfg::MapCard>> WaitSelectCards(SetupDraft<cfg::MapCard> draft) override {
    return Answer('D', DeckSetup::Offered(), draft);
  }

  std::string presses;
  std::string visited;
  std::string drafts;  // for each window shown: '*' when it was handed what it held last, '.' when not
};

TEST_F(NewGame, GoesBackWindowByWindowAndCreatesTheRunAtTheEnd) {
  // Read press by press: hero on, bags on, deck back, bags on, deck back, bags back, hero on, bags
  // back, hero back and out. The bag and deck windows get a draft after they were left by going
  // back, not after going on; the hero window gets its earlier choice whenever it is shown again.
  ScriptedSetup leaver("++-+--+--");
  EXPECT_FALSE(Finish(SetUpNewRun(leaver)));
  EXPECT_EQ(leaver.visited, "HBDBDBHBH");
  EXPECT_EQ(leaver.drafts, "....*.***") << "a window starts from what it held when it was left in the same set-up";
  EXPECT_EQ(GameRuntimeData::Current(), nullptr);

  ScriptedSetup player("+++");
  EXPECT_TRUE(Finish(SetUpNewRun(player)));
  // The hero's usual 150 plus the 30 bought in the set-up. Health must be filled up after the
  // trigger is applied, or it would stay at 150.
  EXPECT_EQ(Runtime().Zhujue()->MaxHealth(), 180);
  EXPECT_EQ(Runtime().Zhujue()->Health, 180);
  EXPECT_EQ(Runtime().Zhujue()->Deck.size(), 3u);
  EXPECT_THAT(Runtime().UnLockedSkillCardPackages, ElementsAre("一"));
  EXPECT_THAT(Runtime().GetAllInherit(), ElementsAre("宝物"));
}

}  // namespace
}  // namespace kalvor
