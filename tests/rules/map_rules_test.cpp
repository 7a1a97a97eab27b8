/*
 * Tests the rules around the map: the piles of map cards, cell upgrades and enemy placement, the
 * commands a talent runs, and the report at the end of a run. The card tests move cards between
 * deck, hand and discard pile and compare the piles as joined ids, so both content and order
 * count. The others set up a cell, a command or a publisher and check what reached it.
 */
#include "engine/core/publisher.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/add_talent_logic.hpp"
#include "rules/location_logic.hpp"
#include "rules/map_card_logic.hpp"
#include "rules/user_data_collect_logic.hpp"
#include "rules_fixture.hpp"

namespace kalvor {
namespace {

using namespace MapCardLogic;

class Deck : public RulesTest {
 protected:
  Deck() {
    for (const char* key : {"甲", "乙", "丙"}) tables.Row<cfg::MapCard>(key);
    StartRun();
  }

  static std::string Ids(const std::vector<MapCardInstancePtr>& pile) {
    std::string ids;
    for (const MapCardInstancePtr& card : pile) ids += card->CardId;
    return ids;
  }
};

TEST_F(Deck, DrawsThroughTheDiscardPileAndStopsWhenAllIsDrawn) {
  // Discarding sends the permanent 乙 to the discard pile, but the temporary 丙 disappears. A draw
  // of 5 therefore finds 甲甲 in the deck, then 乙 from the discard pile, and stops at three cards.
  AddCardToHand(hero, "乙", MapCardInitType::Permanent);
  AddCardToHand(hero, "丙", MapCardInitType::Temporary);
  while (!hero->HandCards.empty()) DiscardCard(hero, hero->HandCards.front());
  AddCardToDeck(hero, "甲", 2);

  DrawCard(hero, 5);
  EXPECT_EQ(Ids(hero->HandCards), "甲甲乙");
  EXPECT_EQ(Ids(hero->Deck) + Ids(hero->DiscardPile), "");
}

TEST_F(Deck, ACardThatHasLeftTheHandIsNotDiscardedAsWell) {
  AddCardToHand(hero, "甲", MapCardInitType::Permanent);
  const MapCardInstancePtr played = hero->HandCards.front();
  ResetDeckWithHand(hero);
  // The card is back in the deck by now. Discarding it without checking the hand would leave it in
  // two piles at once.
  DiscardCard(hero, played);
  EXPECT_EQ(Ids(hero->Deck), "甲");
  EXPECT_THAT(hero->DiscardPile, IsEmpty());
}

TEST_F(Deck, ReplacesTheFirstCopyInEachPile) {
  for (const char* key : {"甲", "乙", "甲"}) {
    AddCardToDeck(hero, key, 1);
    AddCardToHand(hero, key, MapCardInitType::Permanent);
  }
  ReplaceCardInDeckAndHand(hero, "甲", "丙");
  // In the deck the new card takes the place of the old one, while in the hand the old one is
  // removed and the new one goes to the end. Later copies stay in both piles.
  EXPECT_EQ(Ids(hero->Deck), "丙乙甲");
  EXPECT_EQ(Ids(hero->HandCards), "乙甲丙");
  EXPECT_THAT(hero->DiscardPile, IsEmpty());
}

using Locations = RulesTest;

TEST_F(Locations, LevelUpNeedsConsentAndThePrice) {
  StartRun();
  LocationInstance& cell = CellAt(1);
  cell.Level = 2;
  dialogs.Answer({"取消", "确认", "确认"});
  // At 39 the player could pay but cancels; at 38 he agrees but is one short. Money must stay
  // untouched both times. The question is asked before the money is checked, which is why it
  // appears three times in all.
  for (const int money : {39, 38}) {
    hero->SetMoney(money);
    Finish(BuildingLogic::LevelUpBuilding(cell, hero));
    EXPECT_EQ(hero->Money(), money);
  }
  hero->SetMoney(39);
  Finish(BuildingLogic::LevelUpBuilding(cell, hero));
  EXPECT_EQ(cell.Level, 3);
  EXPECT_EQ(hero->Money(), 0);
  EXPECT_EQ(dialogs.Count("官道当前等级：2，升级需要39金钱，是否升级？"), 3);
  EXPECT_EQ(dialogs.Count("金钱不足！"), 1);
}

TEST_F(Locations, EnemiesPreferAFreeLuredCell) {
  StartRun();
  CellAt(5).AddTrigger({.Key = "敌人优先出现", .Triggers = {{"敌人优先出现", ""}}});
  const GridPos asked = CellAt(2).Position;
  EXPECT_EQ(MapLocationLogic::GetMapEnemyGeneratePos(asked, true), &CellAt(5));
  EXPECT_EQ(MapLocationLogic::GetMapEnemyGeneratePos(asked, false), &CellAt(2));
  AddEnemy(5);
  // The enemy just added stands on the luring cell, so the search falls back to the cell that was
  // asked for.
  EXPECT_EQ(MapLocationLogic::GetMapEnemyGeneratePos(asked, true), &CellAt(2));
}

using Talents = RulesTest;

TEST_F(Talents, RunTheirCommandsForTheirHolderWhereHeStands) {
  tables.Talent("奇遇").AddCommands = {{"记下", {}}};
  StartRun();
  CommandContext seen;
  const auto note = [&](CommandContext context, CommandArgs) {
    seen = context;
    return Task<bool>(true);
  };
  CommandManager::Instance().Register({{"记下", note}});
  const MapPlayerPtr enemy = AddEnemy(3);
  Finish(AddTalentLogic::PostProcessTalent(enemy, &ConfigTables::Tables().TbTalent.Get("奇遇")));
  EXPECT_EQ(seen.SourcePlayer, enemy);
  // An enemy holds the talent here, so a command run for the hero or at his cell would be noticed.
  EXPECT_EQ(seen.TargetLocation, &CellAt(3));
}

using Analytics = RulesTest;

TEST_F(Analytics, ReportsTheEndOfARunAsThreeTexts) {
  struct Recorder : LocalPublisher {
    void ReportEvent(const std::string& name, const std::string& properties) override { seen = name + properties; }
    std::string seen;
  };
  const auto recorder = std::make_shared<Recorder>();
  Publisher::Install(recorder);
  UserDataCollectLogic::RecordFinishGame(false, 7, true);
  // Numbers and flags are sent as quoted text, with True and False capitalised. A change to the
  // bare JSON forms would alter what the receiver gets.
  EXPECT_EQ(recorder->seen, R"(#finish_game{"#is_win":"False","#round":"7","#inherit":"True"})");
}

}  // namespace
}  // namespace kalvor
