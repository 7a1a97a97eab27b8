/*
 * Checks how figures are drawn, how their gestures follow the game clock and where they can be
 * pointed at. Pictures of the stage are compared as a whole, so a test that expects an unchanged
 * picture first has to keep the figure still.
 */
#include "ui/figures/figure.hpp"

#include <QImage>

#include "engine/core/game_clock.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

class FigureTest : public ScreenTest {
 protected:
  Figure& Stand(std::string_view avatar, QPointF feet = {900, 700}, double height = 300) {
    auto* figure = new Figure(avatar, height, stage_.Item());
    figure->SetFeet(feet);
    return *figure;
  }

  SceneObject stage_ = SceneObject::Create("figures");
};

TEST_F(FigureTest, EveryAvatarWearsPartsThatExist) {
  ASSERT_FALSE(Avatars::All().empty());
  int place = 0;
  for (const Avatar& avatar : Avatars::All()) {
    const PartSheet sheet(avatar, 1);
    for (const auto& [slot, choice] : avatar.choices)
      EXPECT_TRUE(sheet.Has((slot == "sleeve" ? "arm" : slot) + "-" + choice)) << avatar.name << ": " << slot;
    // Twelve figures to a row: number 13, counting from 0, stands in column 1 of row 1, at 90 +
    // 158 = 248 across and 205 + 212 = 417 down.
    Stand(avatar.name, QPointF(90 + place % 12 * 158, 205 + place / 12 * 212), 165);
    ++place;
  }
  Screenshot("Avatars");
}

TEST_F(FigureTest, AnUnknownNameAlwaysGetsTheSameLook) {
  EXPECT_EQ(DrawStanding(Avatars::Get("路人甲"), 128), DrawStanding(Avatars::Get("路人甲"), 128));
  EXPECT_NE(DrawStanding(Avatars::Get("路人甲"), 128), DrawStanding(Avatars::Get("路人乙"), 128));
}

TEST_F(FigureTest, AGestureRunsOnTheGameClockAndGivesWayToTheState) {
  Figure& figure = Stand("swordsman");
  figure.setProperty("still", true);
  const QImage atRest = Grab();

  figure.Play(Motion::Strike);
  Step(kStrikeImpact);
  const QImage striking = Grab();
  EXPECT_NE(striking, atRest);

  // With the scale at 0, a second of stepping must not move the gesture on, so the picture stays
  // that of the blow. The scale goes back to 1 before the rest is played.
  GameClock::SetTimeScale(0);
  Step(1.0);
  EXPECT_EQ(Grab(), striking);

  GameClock::SetTimeScale(1);
  Step(Duration(Motion::Strike));
  EXPECT_EQ(Grab(), atRest);
}

TEST_F(FigureTest, TheFallenStayDownAndArePointedAtWhereTheyLie) {
  Figure& figure = Stand("swordsman");
  Grab();
  EXPECT_TRUE(figure.contains(figure.Face()));
  EXPECT_FALSE(figure.contains({figure.width(), 0}));

  figure.Play(Motion::FallBack);
  // A later gesture must not replace the fall.
  figure.Play(Motion::Flinch);
  EXPECT_EQ(figure.Showing(), Motion::FallBack);
  Step(2.0);
  Grab();
  // The hit area follows the pose: the place of the standing face is empty, and the lower left is
  // now covered.
  EXPECT_FALSE(figure.contains(figure.Face()));
  EXPECT_TRUE(figure.contains({0, figure.height() - 20}));
}

}  // namespace
}  // namespace kalvor
