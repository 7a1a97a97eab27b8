/*
 * Plays map cards from the hand through MapCardPlay. Pick starts a play: a Self card takes effect
 * at once, an aimed one waits until Confirm names a cell or Cancel drops it. While a play is open
 * the game cannot be saved, and only a card that took effect leaves the hand. The constructor
 * registers the command and fills the tables before it starts the run and deals one card of each
 * sort.
 */
#include "run/run_fixture.hpp"

namespace kalvor {
namespace {

using testing::UnorderedElementsAre;

class MapCardPlayTest : public RunTest {
 protected:
  MapCardPlayTest() {
    CommandManager::Instance().Register({{"升一级", RaiseTarget}});
    tables.Talent("不留余地");
    AddCard("自用", MapCardEffectType::Self, {{"问", {}}, {"升一级", {}}});
    AddCard("点", MapCardEffectType::Point, {{"升一级", {}}});
    AddCard("废牌", MapCardEffectType::Self, {{"拒绝", {}}});
    AddCard("坏牌", MapCardEffectType::Self, {Fails()});
    StartRun();
    StartLoop();
    Deal({"自用", "点", "废牌", "坏牌"});
  }

  // Adds exactly one level, so a cell's Level tells how often a card took effect there. The
  // context must carry a target cell; for a Self card it is the hero's own.
  static Task<bool> RaiseTarget(CommandContext context, CommandArgs) {
    ++context.TargetLocation->Level;
    co_return true;
  }
  void AddCard(std::string key, MapCardEffectType aim, cfg::CommandList commands) {
    tables.Add(cfg::MapCard{.Key = std::move(key), .EffectType = aim, .Commands = std::move(commands)});
  }
  static MapCardInstancePtr Card(std::string_view key) { return Runtime().Zhujue()->GetMapCardInHand(key); }

  // Bound before the constructor body, so before the run starts, and used across loads as well.
  MapCardPlay& play = game.CardPlay();
};

TEST_F(MapCardPlayTest, AnAimedCardActsOnItsCellOnce) {
  const MapCardInstancePtr card = Card("点");
  Finish(play.Pick(card));
  EXPECT_FALSE(game.CanSave());
  play.Cancel();
  // Nothing is picked after Cancel, so even a valid cell is refused.
  EXPECT_FALSE(Finish(play.Confirm(&CellAt(3))));
  Finish(play.Pick(card));
  EXPECT_FALSE(Finish(play.Confirm(Runtime().MapInstance.GetLocationInstance(1, 1))));

  Finish(play.Pick(card));
  EXPECT_TRUE(Finish(play.Confirm(&CellAt(3))));
  EXPECT_FALSE(play.CanPick(card));
  EXPECT_EQ(CellAt(3).Level, 1);
  EXPECT_THAT(hero->DiscardPile, ElementsAre(card));
  EXPECT_TRUE(game.CanSave());
}

TEST_F(MapCardPlayTest, ACardThatRefusesOrFailsStaysInTheHand) {
  EXPECT_FALSE(Finish(play.Pick(Card("废牌"))));
  const ExpectLoggedError expected{"Command 记() failed", "The run goes on after an error: 记()"};
  EXPECT_FALSE(Finish(play.Pick(Card("坏牌"))));
  // One dialog for the card that refuses and one for the card that fails.
  EXPECT_EQ(dialogs.Count("执行失败"), 2);
  EXPECT_EQ(hero->HandCards.size(), 4u);
  EXPECT_FALSE(play.IsInPlay());
}

TEST_F(MapCardPlayTest, WhileACardTakesEffectNoOtherIsPlayedAndTheHeroWaits) {
  dialogs.hold = true;
  play.Pick(Card("自用")).Forget();
  EXPECT_FALSE(play.CanPick(Card("自用")) || play.CanPick(Card("点")) || game.CanSave());
  view.Answer();
  // The roll has been answered, yet the hero must not move while the card's message is still open.
  Finish(Delay(1.0));
  EXPECT_FALSE(view.Saw("MovePlayer"));

  dialogs.Press();
  PlayOn();
  EXPECT_EQ(CellAt(0).Level, 1);
  EXPECT_EQ(hero->MoveSteps, kRingLength);
}

TEST_F(MapCardPlayTest, ALoadEndsThePlay) {
  game.SaveData(0);
  dialogs.hold = true;
  // The first card is caught waiting in its message, the second waiting for its cell. Card looks
  // each one up again, in the hand as it was loaded.
  for (const char* card : {"自用", "点"}) {
    play.Pick(Card(card)).Forget();
    EXPECT_TRUE(play.IsInPlay());
    game.LoadData(0);
    EXPECT_TRUE(game.CanSave());
  }
}

TEST_F(MapCardPlayTest, HoldingNothingBackPaysForAimedCardsAndCostsTheHand) {
  hero->AddTalent("不留余地");
  EXPECT_TRUE(Finish(play.Pick(Card("自用"))));
  EXPECT_FALSE(dialogs.Saw("不留余地"));

  // Fixes the reward so that its text can be compared word for word.
  ToolsShared::Generator().Force({0.3});
  Finish(play.Pick(Card("点")));
  Finish(play.Confirm(&CellAt(1)));
  EXPECT_TRUE(dialogs.Saw("不留余地的效果获得了8经验，身法+2"));
  EXPECT_EQ(hero->GetAdjustAttribute(RoleProperty::Shenfa), 2);

  Deal({"点"});
  Finish(play.Pick(Card("点")));
  // The lap discards the hand while the card is still being aimed, so Confirm has nothing left to
  // play.
  PlayLap();
  EXPECT_TRUE(dialogs.Saw("玩家陆青禾弃掉了所有卡牌!"));
  EXPECT_FALSE(Finish(play.Confirm(&CellAt(1))));
}

TEST_F(MapCardPlayTest, TheAreaFollowsTheEffectType) {
  const auto area = [](MapCardEffectType aim) { return MapCardPlay::AreaOf({.EffectType = aim}, CellAt(1)); };
  EXPECT_THAT(area(MapCardEffectType::Point), ElementsAre(&CellAt(1)));
  EXPECT_THAT(area(MapCardEffectType::Three), UnorderedElementsAre(&CellAt(0), &CellAt(1), &CellAt(2)));
  EXPECT_THAT(area(MapCardEffectType::Street), UnorderedElementsAre(&CellAt(0), &CellAt(1), &CellAt(2), &CellAt(3)));
}

}  // namespace
}  // namespace kalvor
