/*
 * Plays cards on the tile map by mouse, finger and keyboard, and checks which cells are marked and
 * which cell the card's command receives. All four cards, one for each kind of area, run the same
 * command, which adds its target to `targets` and returns `succeeds`. A test can therefore tell
 * whether a card was played, where, and how often. Cells are numbered by their steps ahead of the
 * hero, who stands on 0.
 */
#include "rules/map_card_logic.hpp"
#include "tile_map_fixture.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CardTargetingTest : public TileMapTest {
 protected:
  void SetUp() override {
    CommandManager::Instance().Register({{"记下", [this](CommandContext context, CommandArgs) {
                                            targets.push_back(context.TargetLocation);
                                            // Read at the time of play, so a test can turn to
                                            // refusals after the setup.
                                            return Task<bool>(succeeds);
                                          }}});
    using enum MapCardEffectType;
    const std::pair<const char*, MapCardEffectType> cards[] = {
        {"一点", Point}, {"三格", Three}, {"长街", Street}, {"自用", Self}};
    for (const auto& [key, type] : cards)
      tables.Add(
          cfg::MapCard{.Key = key, .ShowName = key, .EffectType = type, .Desc = "说明", .Commands = {{"记下", {}}}});
    StartRun();
    for (const auto& [key, type] : cards) hero->HandCards.push_back(std::make_shared<MapCardInstance>(key));
    // The hand is filled before the map opens. Tests that change it later call RefreshPlayerInfo
    // to have it shown.
    OpenMap();
  }

  void Aim(std::string_view card, int steps) {
    ClickText(card);
    MoveMouse(PointOf(steps));
    // Outlasts the half second at the start of a play, so that the area is lit when the test goes
    // on.
    Step(0.7);
  }

  std::vector<LocationInstance*> targets;
  bool succeeds = true;
};

TEST_F(CardTargetingTest, TheAreaFollowsTheMouseAndAClickPlaysTheCardOnce) {
  MoveMouse(FindText("三格"));
  EXPECT_EQ(Hint(), "三格\n------------------\n说明");
  Aim("一点", 2);
  EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(2));
  EXPECT_THAT(Marked(Tiles::kEffectMarker), SizeIs(kRingLength - 1));
  Aim("长街", 4);
  // A street aimed at 4 reaches one cell back and two ahead.
  EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(3, 4, 5, 6));
  Aim("三格", 3);
  MoveMouse(PointOf(7));
  Step(0.2);
  EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(6, 7, 8));

  Click(PointOf(7));
  // The second click comes after the card was played and must not play it again, so `targets`
  // holds one cell.
  Click(PointOf(7));
  EXPECT_THAT(targets, ElementsAre(&CellAt(7)));
  EXPECT_THAT(Marked(Tiles::kEffectMarker), IsEmpty());
  EXPECT_FALSE(ShowsText("三格") || Shows("cancel"));
}

TEST_F(CardTargetingTest, AFingerTapsOnceToAimAndAgainToPlay) {
  Tap(FindText("一点"));
  Step(0.6);
  Tap(PointOf(2));
  // A tap on another cell moves the aim from 2 to 5 and plays nothing. Only the next tap on 5
  // confirms it.
  Tap(PointOf(5));
  EXPECT_THAT(targets, IsEmpty());
  EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(5));
  Tap(PointOf(5));
  // This card needs no aim: one tap plays it on the hero's own cell.
  Tap(FindText("自用"));
  EXPECT_THAT(targets, ElementsAre(&CellAt(5), &CellAt(0)));
}

// As when the mouse comes to the cell and clicks within a tenth of a second.
TEST_F(CardTargetingTest, AClickOnACellNotYetLitOnlyLightsIt) {
  Aim("一点", 2);
  HoldFrames(true);
  // With the frames held, the click reaches cell 5 while cell 2 is still the lit one, so it may
  // only move the aim.
  Click(PointOf(5));
  HoldFrames(false);
  StepFrames();
  EXPECT_THAT(targets, IsEmpty());
  EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(5));
  Click(PointOf(5));
  EXPECT_THAT(targets, ElementsAre(&CellAt(5)));
}

TEST_F(CardTargetingTest, AimingAtAFigureIsAimingAtItsCell) {
  Map().SpawnMonster(AddEnemy(4)).Forget();
  ClickText("一点");
  // The mouse is over the figure's body and not over a point of the tile.
  MoveMouse("山贼/body");
  Step(0.7);
  EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(4));
}

TEST_F(CardTargetingTest, ACancelEndsThePlayEvenInItsFirstHalfSecond) {
  for (const std::string_view way : {"the button", "the right button", "Escape"}) {
    // No time passes between this click and the cancel. Each round uses the same card, so every
    // cancel must also leave it in the hand.
    ClickText("一点");
    if (way == "the button") Click("cancel");
    if (way == "the right button") Click(PointOf(2), Qt::RightButton);
    if (way == "Escape") {
      KeyDown(Qt::Key_Escape);
      KeyUp(Qt::Key_Escape);
    }
    MoveMouse(PointOf(2));
    // Long enough for any start of the play that survived the cancel to show its marks or take the
    // click below.
    Step(1.0);
    Click(PointOf(2));
    EXPECT_THAT(targets, IsEmpty());
    EXPECT_THAT(Marked(Tiles::kEffectMarker), IsEmpty());
    EXPECT_TRUE(game.CanSave());
  }
}

TEST_F(CardTargetingTest, APressOnTheDisplayNeverConfirms) {
  Aim("一点", 6);
  const SceneObject prompt = Find("targeting");
  // Shifts the prompt until the centre of its cancel button lies on cell 6, the cell aimed at. The
  // click then falls on both, and only the button may answer.
  prompt.SetPosition(prompt.Position() + PointOf(6) - Find("cancel").CanvasRect().center());
  Click("cancel");
  EXPECT_THAT(targets, IsEmpty());
  EXPECT_FALSE(game.CardPlay().IsInPlay());
}

TEST_F(CardTargetingTest, ARefusedCardStaysInTheHandAndItsMarksStayUntilCancelled) {
  succeeds = false;
  for (const bool byButton : {true, false}) {
    Aim("三格", 3);
    Click(PointOf(3));
    EXPECT_TRUE(ShowsText("执行失败"));
    ClickText("确认");
    if (byButton) Screenshot("TileMapHud-refused");
    EXPECT_THAT(Marked(Tiles::kSelectMarker), ElementsAre(2, 3, 4));
    EXPECT_TRUE(Shows("cancel"));
    // After a refusal, a further click on the cell does not try the card again. Each pass adds one
    // target, from the click before the message, which makes 1 and then 2.
    Click(PointOf(3));
    EXPECT_THAT(targets, SizeIs(byButton ? 1 : 2));
    byButton ? Click("cancel") : Click(PointOf(6), Qt::RightButton);
    EXPECT_THAT(Marked(Tiles::kEffectMarker), IsEmpty());
    EXPECT_THAT(Marked(Tiles::kSelectMarker), IsEmpty());
    EXPECT_FALSE(Shows("cancel"));
  }
  EXPECT_THAT(hero->HandCards, SizeIs(4));
}

TEST_F(CardTargetingTest, TheHandRestsWhileTheHeroWalks) {
  hero->HandCards.resize(1);
  Map().RefreshPlayerInfo(hero);
  ClickText("一点");
  ASSERT_TRUE(Shows("cancel"));
  // Rolling ends the open play, and the click on the card after it must not start another while
  // the hero walks.
  Click("roll");
  EXPECT_FALSE(Shows("cancel"));
  ClickText("一点");
  EXPECT_FALSE(Shows("cancel"));
}

TEST_F(CardTargetingTest, TheCardsDrawnAtASettlementAreInTheHandAtTheNextWait) {
  hero->Deck = {hero->HandCards.back()};
  hero->HandCards.pop_back();
  Map().RefreshPlayerInfo(hero);
  MapCardLogic::DrawCard(hero, 1);  // Like the settlement, this tells the view nothing.
  // The view still counts the three cards it was last told of. The drawn one shows only after the
  // lap.
  EXPECT_EQ(Find("hand").Get("count").toInt(), 3);
  WalkALap();
  EXPECT_EQ(Find("hand").Get("count").toInt(), 4);
}

}  // namespace
}  // namespace kalvor
