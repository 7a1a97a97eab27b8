#pragma once

#include <string>

#include "data/fwd.hpp"
#include "map_view/scroll_map/character.hpp"

namespace kalvor {

// A role on the scrolling map, whichever driver its character has. Positions are within the character's parent.
class IScrollMapRoleView : public Component {
 public:
  // Adds the view that suits the character's driver. A character without one is given the humanoid rig.
  static IScrollMapRoleView& AddTo(const SceneObject& character);

  const SceneObject& Transform() const { return Object(); }
  const MapPlayerPtr& Key() const { return mapPlayer_; }
  Figure& GetFigure() const { return Object().GetComponent<CharacterDriver>()->GetFigure(); }
  // Whether a point of the canvas lies in the capsule around the figure.
  bool Covers(QPointF point) const;

  virtual Task<> Init(MapPlayerPtr mapPlayer, QPointF position);
  virtual Task<> PlayAnimation(ScrollMapRoleAnimation animationName) = 0;
  virtual Task<> Speak(std::string) { return {}; }
  virtual Task<> Dead() = 0;
  // Leaves the walking animation on.
  Task<> MoveTo(QPointF position, double time);
  void Destroy() { Object().Destroy(); }

 protected:
  // Turns any role but the hero towards him, and lets the pointer find it.
  void TakeSide();

 private:
  MapPlayerPtr mapPlayer_;
  bool isZhujue_ = false;
  bool hasCollider_ = false;
};

class ScrollMapAnimationRoleView : public IScrollMapRoleView {
 public:
  Task<> Init(MapPlayerPtr mapPlayer, QPointF position) override;
  Task<> PlayAnimation(ScrollMapRoleAnimation animationName) override;
  Task<> Dead() override;

 private:
  HumanoidRig* character_ = nullptr;
};

class ScrollMapSkeletonAnimatorRoleView : public IScrollMapRoleView {
 public:
  Task<> Init(MapPlayerPtr mapPlayer, QPointF position) override;
  Task<> PlayAnimation(ScrollMapRoleAnimation animationName) override;
  // Only the first death is played.
  Task<> Dead() override;

 private:
  SkeletonAnimator* animator_ = nullptr;
  bool isDead_ = false;
};

// Also obeys the keyboard by itself.
class ScrollMapSkeletonRoleView : public IScrollMapRoleView {
 public:
  static std::string_view GetAnimationString(ScrollMapRoleAnimation animation);

  Task<> Init(MapPlayerPtr mapPlayer, QPointF position) override;
  // Completes at once for standing and walking. Any other animation takes its second.
  Task<> PlayAnimation(ScrollMapRoleAnimation animationName) override;
  Task<> Speak(std::string content) override;
  Task<> Dead() override;
  // Without `isLoop` it returns to "idle" after a second, whatever was asked for meanwhile.
  Task<> SetAnimation(std::string animationName, bool isLoop);

 private:
  void Update() override;

  SkeletonAnimation* skeletonAnimation_ = nullptr;
};

}  // namespace kalvor
