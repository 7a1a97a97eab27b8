/*
 * Plays the Puppet development scene, in which four stands show figures moved by different role
 * views, and checks that the same keys and buttons move them together. Motions() reads the four
 * figures after each input, and time advances only as the test steps it. The second test calls the
 * views directly and checks when their tasks end.
 */
#include "app/development_scenes.hpp"
#include "engine/scene/scene_singletons.hpp"
#include "map_view/scroll_map/role_views.hpp"
#include "map_view/scroll_map/skeleton_controller.hpp"
#include "support/screen/shipped_screen.hpp"
#include "ui/figures/figure.hpp"

namespace kalvor {
namespace {

using testing::Each;
using testing::ElementsAre;

class PuppetSceneTest : public ShippedScreenTest {
 protected:
  void SetUp() override {
    StartDevelopmentScene(*FindDevelopmentScene("Puppet"));
    StepFrames();
  }

  // The cast is unchecked: the stand must have a child named figure whose item is a Figure.
  Figure& FigureAt(const std::string& stand) { return *static_cast<Figure*>(Find(stand + "/figure").Item()); }
  // The order of the stands is fixed, and the expected lists below rely on it.
  std::vector<Motion> Motions() {
    std::vector<Motion> motions;
    for (const char* stand : {"controller", "skeletonView", "animatorView", "rigView"})
      motions.push_back(FigureAt(stand).Showing());
    return motions;
  }
};

TEST_F(PuppetSceneTest, AllFourObeyTheKeyboard) {
  using enum Motion;
  KeyDown(Qt::Key_Right);
  EXPECT_THAT(Motions(), ElementsAre(Walk, Walk, Run, Run));
  KeyUp(Qt::Key_Right);
  EXPECT_THAT(Motions(), Each(Idle));

  KeyDown(Qt::Key_Space);
  Step(kStrikeImpact);
  EXPECT_THAT(Motions(), ElementsAre(Strike, Strike, Strike, Slash));
  Screenshot("Puppet");
  Step(1.0);

  // The second press comes while the feet are still about 100 above the ground, and 0.47 s later
  // they must be between -102 and -98 again. Up is negative y.
  for (int hop = 0; hop < 2; ++hop) {
    KeyDown(Qt::Key_Up);
    KeyUp(Qt::Key_Up);
    Step(0.47);
    EXPECT_NEAR(FigureAt("controller").Feet().y(), -100, 2);
  }
  Step(1.0);
  EXPECT_EQ(FigureAt("skeletonView").Feet(), QPointF());
  EXPECT_THAT(Motions(), Each(Idle));

  ClickText("倒下");
  Step(1.5);
  // Either way of falling will do, and a hit afterwards must show even on a fallen figure.
  EXPECT_THAT(Motions(), Each(testing::AnyOf(FallBack, FallForward)));
  ClickText("受击");
  EXPECT_THAT(Motions(), Each(Flinch));
}

TEST_F(PuppetSceneTest, OnlyWhatIsPlayedTakesItsSecond) {
  auto& skeleton = *FindComponent<ScrollMapSkeletonRoleView>();
  const Task<> attack = skeleton.PlayAnimation(ScrollMapRoleAnimation::Attack);
  // A second attack during the first is done at once, while the first still takes about a second:
  // open at 0.9 s, done at 1.1 s.
  EXPECT_TRUE(skeleton.PlayAnimation(ScrollMapRoleAnimation::Attack).IsDone());
  Step(0.9);
  EXPECT_FALSE(attack.IsDone());
  Step(0.2);
  EXPECT_TRUE(attack.IsDone());

  auto& animator = *FindComponent<ScrollMapSkeletonAnimatorRoleView>();
  EXPECT_FALSE(animator.Dead().IsDone());
  EXPECT_TRUE(animator.Dead().IsDone());

  // Unknown names are logged, and the task for one is already done, so a caller does not wait for
  // it.
  const ExpectLoggedError expected{"Animation fly not found", "Animation swim not found"};
  EXPECT_TRUE(skeleton.SetAnimation("fly", false).IsDone());
  FindComponent<SkeletonController>()->Play("swim");
  EXPECT_THAT(log.Errors(), ElementsAre("Animation fly not found", "Animation swim not found"));
  log.Clear();
}

}  // namespace
}  // namespace kalvor
