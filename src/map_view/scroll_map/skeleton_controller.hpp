#pragma once

#include <string>

#include "map_view/scroll_map/character.hpp"

namespace kalvor {

// Drives a skeleton by the names of its animations, and by the keyboard. It is no role view, and none of its
// operations returns to "idle" by itself.
class SkeletonController : public Component {
 public:
  void Init(SkeletonAnimation* skeleton) { m_Skeleton = skeleton; }
  void Play(std::string_view animationName);

  // Each takes a second.
  Task<> Speak(std::string content);
  Task<> Dead();
  Task<> UseSkill(std::string skillName);

  QPointer<SkeletonAnimation> m_Skeleton;

 private:
  void Update() override;
};

}  // namespace kalvor
