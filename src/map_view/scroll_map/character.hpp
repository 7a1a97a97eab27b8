#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "ui/figures/motion.hpp"

// A character is an object that lies between the feet of its figure and carries one of the three drivers below.
namespace kalvor {

class Figure;

inline constexpr double kCharacterHeight = 280;

enum class ScrollMapRoleAnimation { Idle, Walking, Attack, Dead, Jump, BeAttacked, Talk, Dodge };

class CharacterDriver : public Component {
 public:
  Figure& GetFigure() const;
  // Unlike the bare figure, a fallen character gets up for a gesture.
  void Show(Motion motion) const;
};

// Is told its motions directly.
class HumanoidRig : public CharacterDriver {};

// Chooses its motions by a status and triggers.
class SkeletonAnimator : public CharacterDriver {
 public:
  enum class Status { Standing, Walking };
  enum class Trigger { Attack, Dead, Jump, Hit, Dodge };

  void SetStatus(Status status) const;
  void SetTrigger(Trigger trigger) const;
};

// Plays animations by name: "idle", "walk", "attack", "jump", "be attacked" and "dead".
class SkeletonAnimation : public CharacterDriver {
 public:
  const std::string& AnimationName() const { return current_; }
  // An unknown name is logged, changes nothing and yields false.
  bool SetAnimationName(std::string_view name);

  // Call it every frame: the right arrow walks, the space bar attacks and the up arrow jumps. `play` must be safe to
  // call for as long as the character lives.
  void TestKeyboard(const std::function<void(ScrollMapRoleAnimation)>& play) const;

 private:
  void Hop() const;

  std::string current_ = "idle";
};

// A character without a driver yet.
SceneObject CreateCharacter(std::string_view avatar, const SceneObject& parent);
// With the driver that the avatar has on the scrolling map.
SceneObject CreateMapCharacter(std::string_view avatar, const SceneObject& parent);

inline constexpr char kScrollMapHeroAvatar[] = "elingdaoke";

}  // namespace kalvor
