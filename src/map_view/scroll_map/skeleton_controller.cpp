/*
 * Passes animation names to a skeleton, from calls and from the keyboard; without a skeleton, Play
 * and Update do nothing.
 */
#include "map_view/scroll_map/skeleton_controller.hpp"

#include "engine/core/log.hpp"
#include "map_view/scroll_map/role_views.hpp"

namespace kalvor {

void SkeletonController::Play(std::string_view animationName) {
  if (m_Skeleton) m_Skeleton->SetAnimationName(animationName);
}

Task<> SkeletonController::Speak(std::string content) {
  LogUtils::Log("{0}", content);
  return Delay(1.0);
}

Task<> SkeletonController::Dead() {
  Play("dead");
  return Delay(1.0);
}

// The skill's name is ignored: every skill plays "attack".
Task<> SkeletonController::UseSkill(std::string) {
  Play("attack");
  return Delay(1.0);
}

void SkeletonController::Update() {
  if (!m_Skeleton) return;
  // The callback holds its own guarded pointer instead of this.
  m_Skeleton->TestKeyboard([skeleton = m_Skeleton](ScrollMapRoleAnimation animation) {
    skeleton->SetAnimationName(ScrollMapSkeletonRoleView::GetAnimationString(animation));
  });
}

}  // namespace kalvor
