/*
 * Checks that an attribute check shows its dice, its sum and its outcome, and that dice land on
 * the faces they are given. Waiting on tasks is mixed with stepping the clock, so that the states
 * in between can be pictured too.
 */
#include "rules/game_windows.hpp"
#include "support/screen/shipped_screen.hpp"
#include "ui/dice/dice_manager.hpp"
#include "ui/dice/dice_roller.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using PropertyCheckTest = ShippedScreenTest;

// Reads the faces from the dice as they lie, in the order of the tray's children, so it means
// something only once they have come to rest.
std::vector<int> TopFaces(const SceneObject& tray) {
  std::vector<int> faces;
  for (const SceneObject& die : tray.Children()) faces.push_back(die.GetComponent<DiceRoller>()->TopFace());
  return faces;
}

// Both outcomes are certain whatever is rolled. Two dice add at least 2, so value + 2 is reached;
// with no dice, the value falls one short of value + 1.
Task<std::vector<bool>> CheckTwice(MapPlayerPtr hero, int value) {
  const bool first = co_await GameWindows::ShowCheck(hero, RoleProperty::Bili, 2, value + 2);
  const bool second = co_await GameWindows::ShowCheck(hero, RoleProperty::Bili, 0, value + 1);
  co_return {first, second};
}

TEST_F(PropertyCheckTest, TwoChecksInARowShowTheirDiceAndOutcomes) {
  const MapPlayerPtr hero = StartRun();
  const int value = hero->GetFinalAttribute(RoleProperty::Bili);
  Task<std::vector<bool>> outcomes = CheckTwice(hero, value);
  Screenshot("PropertyCheckPanel-waiting");
  Click("check");
  // A second click during the roll must not count: two dice lie in the tray afterwards, and the
  // second check still waits to be started.
  Click("check");
  Step(0.2);
  Screenshot("PropertyCheckPanel-tumbling");
  Step(1.1);
  ScreenshotEveryShape("PropertyCheckPanel");
  StepUntil([&] { return ShowsText("检定成功"); });
  Screenshot("PropertyCheckPanel-result");
  EXPECT_FALSE(Find("panel").CanvasRect().intersects(Find("dice").CanvasRect())) << "the message hides the dice";
  const std::vector<int> faces = TopFaces(Find("dice"));
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(Find("currentValue").Text(), Format("当前值：{0} + {1} + 点数调整值：（0）", value, faces[0] + faces[1]));
  ClickText("确认");

  // The second check has no dice to wait for, so its outcome is read right after the tap.
  Tap("check");
  EXPECT_TRUE(ShowsText("检定失败"));
  ClickText("确认");
  EXPECT_THAT(outcomes.Result(), ElementsAre(true, false));
}

TEST_F(PropertyCheckTest, DiceComeToRestOnTheGivenFaces) {
  const SceneObject tray = SceneObject::Create("tray").SetSize({1920, 1080});
  DiceManager& dice = *tray.AddComponent<DiceManager>();
  const Task<> roll = dice.RollDice({1, 2, 3, 4, 5, 6});
  Step(0.5);
  EXPECT_FALSE(roll.IsDone());
  // Half a second is too short for the roll, and the limit keeps a roll that never ends from
  // hanging the test.
  StepUntil([&] { return roll.IsDone(); }, 2);
  Screenshot("Die");
  EXPECT_THAT(TopFaces(tray), ElementsAre(1, 2, 3, 4, 5, 6));

  const ExpectLoggedError expected{"Face number must be between 1 and 6."};
  // A face outside 1 to 6 is logged, and the task is done at once instead of leaving its caller
  // waiting.
  EXPECT_TRUE(dice.RollDice({7}).IsDone());
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Face number must be between 1 and 6.")));
  log.Clear();
  dice.ResetDice();
  EXPECT_TRUE(tray.Children().empty());
}

}  // namespace
}  // namespace kalvor
