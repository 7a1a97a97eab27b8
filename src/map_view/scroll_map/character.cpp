/*
 * Builds characters and translates statuses, triggers and animation names into motions of their
 * figure. CreateCharacter puts a named Figure under the character's object, and the drivers find
 * it by that name and play motions through Show. CreateMapCharacter also adds the component that
 * drives the character.
 */
#include "map_view/scroll_map/character.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/tween.hpp"
#include "map_view/scroll_map/scroll_world.hpp"
#include "ui/figures/figure.hpp"

namespace kalvor {
namespace {

constexpr char kFigure[] = "figure";
constexpr int kSortingOrder = 5;

constexpr std::pair<std::string_view, Motion> kAnimations[] = {
    {"idle", Motion::Idle}, {"walk", Motion::Walk},          {"attack", Motion::Strike},
    {"jump", Motion::Jump}, {"be attacked", Motion::Flinch}, {"dead", Motion::FallBack},
};

}  // namespace

// The cast is unchecked: the part of this name must be a Figure, as CreateCharacter makes it.
Figure& CharacterDriver::GetFigure() const { return *static_cast<Figure*>(Part(kFigure).Item()); }

void CharacterDriver::Show(Motion motion) const {
  if (!Object()) return;
  Figure& figure = GetFigure();
  // A figure that has fallen is set to Idle first, so that a gesture does not play from the fallen
  // state.
  if (IsGesture(motion) && IsFall(figure.State())) figure.Play(Motion::Idle);
  figure.Play(motion);
}

void SkeletonAnimator::SetStatus(Status status) const { Show(status == Status::Walking ? Motion::Run : Motion::Idle); }

void SkeletonAnimator::SetTrigger(Trigger trigger) const {
  // Indexed by the trigger's value, so the order must follow the enumerators of Trigger.
  constexpr Motion kMotions[] = {Motion::Strike, Motion::FallBack, Motion::Jump, Motion::Flinch, Motion::Dodge};
  Show(kMotions[static_cast<int>(trigger)]);
}

bool SkeletonAnimation::SetAnimationName(std::string_view name) {
  const auto* animation = std::ranges::find(kAnimations, name, &std::pair<std::string_view, Motion>::first);
  // An unknown name is logged and leaves both current_ and the running motion as they were.
  if (animation == std::end(kAnimations)) {
    LogUtils::LogError("Animation {0} not found", name);
    return false;
  }
  current_ = name;
  if (IsGesture(animation->second)) Show(Motion::Idle);  // A skeleton plays one animation at a time.
  Show(animation->second);
  return true;
}

void SkeletonAnimation::TestKeyboard(const std::function<void(ScrollMapRoleAnimation)>& play) const {
  using enum ScrollMapRoleAnimation;
  const auto playForASecond = [&](ScrollMapRoleAnimation animation) {
    play(animation);
    // Runs after this function has returned, so `play` is captured by copy.
    Tweens::After(Object(), 1.0, [play] { play(Idle); });
  };
  if (Input::WasKeyPressed(Qt::Key_Right)) play(Walking);
  if (Input::WasKeyReleased(Qt::Key_Right)) play(Idle);
  if (Input::WasKeyPressed(Qt::Key_Space)) playForASecond(Attack);
  if (Input::WasKeyPressed(Qt::Key_Up)) {
    playForASecond(Jump);
    Hop();
  }
}

// The figure hops and not the character, so a hop begun in mid-air still ends on the ground.
void SkeletonAnimation::Hop() const {
  Tweens::Run(Object(), 1.0, [figure = &GetFigure()](double t) {
    // A parabola: 0 at t = 0, 0.75 units up at 0.25, one unit at 0.5 and 0 again at 1. Linear
    // easing keeps t in step with time; another curve would distort the arc.
    figure->SetFeet({0, -4 * t * (1 - t) * ScrollWorld::kUnit});
  }).SetEase(QEasingCurve::Linear);
}

SceneObject CreateCharacter(std::string_view avatar, const SceneObject& parent) {
  const SceneObject character = SceneObject::Create(avatar, parent).Set("z", kSortingOrder);
  auto* figure = new Figure(avatar, kCharacterHeight, character.Item());
  figure->setObjectName(kFigure);
  // Feet at the origin are the resting place from which Hop starts and to which it returns.
  figure->SetFeet({});
  return character;
}

SceneObject CreateMapCharacter(std::string_view avatar, const SceneObject& parent) {
  const SceneObject character = CreateCharacter(avatar, parent);
  // The hero's avatar is driven by the skeleton animator, other avatars by the humanoid rig.
  if (avatar == kScrollMapHeroAvatar)
    character.AddComponent<SkeletonAnimator>();
  else
    character.AddComponent<HumanoidRig>();
  return character;
}

}  // namespace kalvor
