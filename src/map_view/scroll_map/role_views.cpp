/*
 * Translates the map's one set of animations into whatever driver a character carries: rig
 * motions, animator triggers or animations named by string. AddTo picks the view by the driver it
 * finds. Init has to run before any animation is asked for, since it fetches the driver pointer
 * that PlayAnimation uses unchecked. Walking is shared: MoveTo plays the walk of the concrete view
 * and then moves the character itself.
 */
#include "map_view/scroll_map/role_views.hpp"

#include <QLineF>
#include <cmath>

#include "data/game_runtime_data.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/tween.hpp"
#include "map_view/scroll_map/scroll_world.hpp"
#include "ui/figures/figure.hpp"

namespace kalvor {

using Animation = ScrollMapRoleAnimation;

IScrollMapRoleView& IScrollMapRoleView::AddTo(const SceneObject& character) {
  if (character.GetComponent<SkeletonAnimation>()) return *character.AddComponent<ScrollMapSkeletonRoleView>();
  if (character.GetComponent<SkeletonAnimator>()) return *character.AddComponent<ScrollMapSkeletonAnimatorRoleView>();
  return *character.AddComponent<ScrollMapAnimationRoleView>();
}

Task<> IScrollMapRoleView::Init(MapPlayerPtr mapPlayer, QPointF position) {
  mapPlayer_ = std::move(mapPlayer);
  // The hero is recognised by identity, not by key. Without a current run no role counts as the
  // hero.
  isZhujue_ = GameRuntimeData::Current() && mapPlayer_ == GameRuntimeData::Instance().Zhujue();
  Object().SetPosition(position);
  return {};
}

void IScrollMapRoleView::TakeSide() {
  GetFigure().FaceLeft(!isZhujue_);
  hasCollider_ = true;
}

// The capsule is all that lies within a unit of the line from the feet to two units above them.
bool IScrollMapRoleView::Covers(QPointF point) const {
  // The canvas grows downwards, so the body lies at negative y. A point at (0.5, -2.5) is measured
  // against (0, -2), about 0.71 away, and is inside; (0.5, -3) is about 1.12 away and outside.
  const QPointF local = Object().FromCanvas(point) / ScrollWorld::kUnit;
  return hasCollider_ && Object() && QLineF(local, {0, std::clamp(local.y(), -2.0, 0.0)}).length() <= 1;
}

Task<> IScrollMapRoleView::MoveTo(QPointF position, double time) {
  // Each view completes the walking animation at once, so this wait does not hold up the move.
  co_await PlayAnimation(Animation::Walking);
  if (time <= 0) {
    Object().SetPosition(position);
    co_return;
  }
  Tweens::Move(Object(), position, time);
  // The wait is cut to whole milliseconds: 0.3337 seconds wait 0.333, so the tween may have a
  // sliver left when the caller goes on.
  co_await Delay(std::trunc(time * 1000) / 1000);
}

// --- The humanoid rig

Task<> ScrollMapAnimationRoleView::Init(MapPlayerPtr mapPlayer, QPointF position) {
  co_await IScrollMapRoleView::Init(std::move(mapPlayer), position);
  // AddTo also gives this view to a character without a driver, hence the adding. It must precede
  // TakeSide, which reaches the figure through the driver.
  character_ = Object().GetOrAddComponent<HumanoidRig>();
  TakeSide();
}

Task<> ScrollMapAnimationRoleView::PlayAnimation(Animation animationName) {
  switch (animationName) {
    case Animation::Idle: character_->Show(Motion::Idle); break;
    case Animation::Walking: character_->Show(Motion::Run); break;
    case Animation::Attack: character_->Show(Motion::Slash); break;
    case Animation::Dead: character_->Show(RandomFall()); break;
    case Animation::Jump:
    case Animation::Dodge: character_->Show(Motion::Thrust); break;
    case Animation::BeAttacked: character_->Show(Motion::Flinch); break;
    case Animation::Talk: break;
  }
  return {};
}

Task<> ScrollMapAnimationRoleView::Dead() {
  co_await PlayAnimation(Animation::Dead);
  co_await Delay(1.0);
}

// --- The animator

Task<> ScrollMapSkeletonAnimatorRoleView::Init(MapPlayerPtr mapPlayer, QPointF position) {
  // Lets a view that is set up again play a death once more.
  isDead_ = false;
  co_await IScrollMapRoleView::Init(std::move(mapPlayer), position);
  animator_ = Object().GetComponent<SkeletonAnimator>();
  TakeSide();
}

Task<> ScrollMapSkeletonAnimatorRoleView::PlayAnimation(Animation animationName) {
  using Trigger = SkeletonAnimator::Trigger;
  switch (animationName) {
    case Animation::Idle: animator_->SetStatus(SkeletonAnimator::Status::Standing); break;
    case Animation::Walking: animator_->SetStatus(SkeletonAnimator::Status::Walking); break;
    case Animation::Attack: animator_->SetTrigger(Trigger::Attack); break;
    case Animation::Dead:
      animator_->SetTrigger(Trigger::Dead);
      // Noted here and not in Dead(), so that a death played directly through PlayAnimation also
      // makes a later Dead() return at once.
      isDead_ = true;
      break;
    case Animation::Jump: animator_->SetTrigger(Trigger::Jump); break;
    case Animation::BeAttacked: animator_->SetTrigger(Trigger::Hit); break;
    case Animation::Dodge: animator_->SetTrigger(Trigger::Dodge); break;
    case Animation::Talk: break;
  }
  return {};
}

Task<> ScrollMapSkeletonAnimatorRoleView::Dead() {
  if (isDead_) co_return;
  co_await PlayAnimation(Animation::Dead);
  co_await Delay(1.0);
}

// --- The skeleton

std::string_view ScrollMapSkeletonRoleView::GetAnimationString(Animation animation) {
  // Dead and Talk have no name of their own here and yield "idle". The "dead" animation is asked
  // for by name in Dead().
  switch (animation) {
    case Animation::Walking: return "walk";
    case Animation::Attack: return "attack";
    case Animation::Jump:
    case Animation::Dodge: return "jump";
    case Animation::BeAttacked: return "be attacked";
    default: return "idle";
  }
}

Task<> ScrollMapSkeletonRoleView::Init(MapPlayerPtr mapPlayer, QPointF position) {
  skeletonAnimation_ = Object().GetComponent<SkeletonAnimation>();
  return IScrollMapRoleView::Init(std::move(mapPlayer), position);
}

Task<> ScrollMapSkeletonRoleView::PlayAnimation(Animation animationName) {
  const std::string name(GetAnimationString(animationName));
  // An animation already on is not restarted: a second attack during "attack" completes at once,
  // without waiting out the first.
  if (name == skeletonAnimation_->AnimationName()) return {};
  switch (animationName) {
    case Animation::Idle:
    case Animation::Walking: return SetAnimation(name, true);
    case Animation::Attack:
    case Animation::Dead:
    case Animation::Jump:
    case Animation::BeAttacked:
    case Animation::Dodge: return SetAnimation(name, false);
    default: return {};
  }
}

Task<> ScrollMapSkeletonRoleView::SetAnimation(std::string animationName, bool isLoop) {
  // A looping animation ends here, and so does an unknown name, which changed nothing and needs no
  // return to "idle".
  if (!skeletonAnimation_->SetAnimationName(animationName) || isLoop) co_return;
  co_await Delay(1.0);
  skeletonAnimation_->SetAnimationName("idle");
}

Task<> ScrollMapSkeletonRoleView::Speak(std::string content) {
  LogUtils::Log("{0}", content);
  return Delay(1.0);
}

Task<> ScrollMapSkeletonRoleView::Dead() {
  skeletonAnimation_->SetAnimationName("dead");
  return Delay(1.0);
}

void ScrollMapSkeletonRoleView::Update() {
  // The view joins the character in AddTo, so a frame may come before Init has fetched the driver.
  if (!skeletonAnimation_) return;
  skeletonAnimation_->TestKeyboard([this](Animation animation) { RunAsync([&] { return PlayAnimation(animation); }); });
}

}  // namespace kalvor
