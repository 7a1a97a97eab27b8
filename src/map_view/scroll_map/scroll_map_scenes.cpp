/*
 * Builds two scenes in code by adding components to objects that the scene already has. The
 * scrolling map gets its background and controller on one world object, with speeds and lengths
 * tuned here. The puppet scene gets a stage that makes four characters and sends each button's
 * animation to all of them, so that the different drivers can be compared.
 */
#include "map_view/scroll_map/scroll_map_scenes.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/ui_extension.hpp"
#include "map_view/scroll_map/scroll_background.hpp"
#include "map_view/scroll_map/scroll_map_controller.hpp"
#include "map_view/scroll_map/skeleton_controller.hpp"

namespace kalvor {
namespace {

using Animation = ScrollMapRoleAnimation;

class PuppetStage : public Component {
  void Awake() override {
    skeletonView_ = &AddView<SkeletonAnimation>("skeletonView", "swordswoman");
    animatorView_ = &AddView<SkeletonAnimator>("animatorView", kScrollMapHeroAvatar);
    rigView_ = &AddView<HumanoidRig>("rigView", "bandit");
    // Built by hand, since SkeletonController is no IScrollMapRoleView and so cannot come from
    // AddView.
    const SceneObject character = CreateCharacter("warrior_monk", Part("controller"));
    controller_ = character.AddComponent<SkeletonController>();
    controller_->Init(character.AddComponent<SkeletonAnimation>());

    constexpr std::pair<const char*, Animation> kButtons[] = {
        {"站立", Animation::Idle}, {"行走", Animation::Walking},    {"攻击", Animation::Attack},
        {"跳跃", Animation::Jump}, {"受击", Animation::BeAttacked}, {"闪避", Animation::Dodge},
        {"说话", Animation::Talk}, {"倒下", Animation::Dead}};
    // Captures the animation by value, because the table is gone by the time a button is clicked.
    for (const auto& [label, animation] : kButtons)
      UIExtension::BindButton(Part("actions").Add().SetText(label), [this, animation] { PlayAll(animation); });
  }

  // The two skeletons read the keyboard themselves.
  void Update() override {
    // Covers only the animator and the rig. Walking starts on the press of Right and lasts until
    // its release asks for Idle.
    const auto play = [this](Animation animation) {
      for (IScrollMapRoleView* view : {animatorView_, rigView_}) view->PlayAnimation(animation).Forget();
    };
    if (Input::WasKeyPressed(Qt::Key_Right)) play(Animation::Walking);
    if (Input::WasKeyReleased(Qt::Key_Right)) play(Animation::Idle);
    if (Input::WasKeyPressed(Qt::Key_Space)) play(Animation::Attack);
    if (Input::WasKeyPressed(Qt::Key_Up)) play(Animation::Jump);
  }

  // The driver type is what sets the three stands apart. Init gets a null role, as these puppets
  // belong to no run.
  template <class Driver>
  IScrollMapRoleView& AddView(std::string_view stand, std::string_view avatar) {
    const SceneObject character = CreateCharacter(avatar, Part(stand));
    character.AddComponent<Driver>();
    IScrollMapRoleView& view = IScrollMapRoleView::AddTo(character);
    view.Init(nullptr, {}).Forget();
    return view;
  }

  // Starts everything without waiting, so all the puppets move together. Talk and Dead go through
  // the views' own operations instead of PlayAnimation; Talk also shows the line through the map
  // controller's static ShowTalk, which needs no controller here.
  void PlayAll(Animation animation) {
    constexpr char kLine[] = "久仰！";
    for (IScrollMapRoleView* view : {skeletonView_, animatorView_, rigView_}) {
      if (animation == Animation::Talk) {
        view->Speak(kLine).Forget();
        ScrollMapController::ShowTalk(*view, kLine).Forget();
      } else {
        (animation == Animation::Dead ? view->Dead() : view->PlayAnimation(animation)).Forget();
      }
    }
    // The fourth character takes animation names, not enum values, so whatever has no operation of
    // its own is translated by GetAnimationString.
    switch (animation) {
      case Animation::Attack: return controller_->UseSkill("长拳").Forget();
      case Animation::Talk: return controller_->Speak(kLine).Forget();
      case Animation::Dead: return controller_->Dead().Forget();
      default: return controller_->Play(ScrollMapSkeletonRoleView::GetAnimationString(animation));
    }
  }

  IScrollMapRoleView* skeletonView_ = nullptr;
  IScrollMapRoleView* animatorView_ = nullptr;
  IScrollMapRoleView* rigView_ = nullptr;
  SkeletonController* controller_ = nullptr;
};

}  // namespace

void SetUpScrollMapScene(const SceneObject& root) {
  const SceneObject world = root["World"];
  ScrollBackground& background = *world.AddComponent<ScrollBackground>();
  background.m_FarCSpeed = 0.08f;
  // One pair serves both respawn ranges.
  background.m_RespawnRange = background.m_FrontRespawnRange = {0.12f, 0.9f};
  ScrollMapController& controller = *world.AddComponent<ScrollMapController>();
  controller.moveSpeed = 5;
  // In world units: with 100 canvas units to each, a plain step is 600 long on the canvas. Both
  // values replace the controller's default of 2.
  controller.normalGridLength = 6;
}

void SetUpPuppetScene(const SceneObject& root) { root.AddComponent<PuppetStage>(); }

}  // namespace kalvor
