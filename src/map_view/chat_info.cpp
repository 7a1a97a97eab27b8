/*
 * Shows a speech bubble at a speaker and keeps it there. Say creates it and sets the offset, which
 * Play needs for the first position; Play starts the growth and the two-second timer, and
 * LateUpdate then moves the bubble along.
 */
#include "map_view/chat_info.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/tween.hpp"

namespace kalvor {

Task<> ChatInfo::Say(SceneObject speaker, std::string text, double height) {
  if (!speaker) co_return;
  auto* bubble = ResourceLoader::CreateAssetInstance<ChatInfo>(ResourceLoader::UITemplateAddress("ChatInfo"));
  if (!bubble) co_return;
  bubble->m_Offset = {0, -height};
  co_await bubble->Play(std::move(speaker), std::move(text));
}

Task<> ChatInfo::Play(SceneObject speaker, std::string text) {
  root_ = std::move(speaker);
  const SceneObject bubble = Object();
  bubble.SetParent(root_.Parent()).SetText(text).SetPosition(root_.Position() + m_Offset).SetScale(0.6);
  Tweens::Scale(bubble, 1, 0.2).SetEase(QEasingCurve::OutBack);
  Tweens::After(bubble, 2.0, [bubble] { bubble.Destroy(); });
  // Not the component's own wait, which would be cancelled when the bubble goes.
  return kalvor::WaitUntil([bubble] { return !bubble; });
}

void ChatInfo::LateUpdate() {
  // A speaker that has gone takes the bubble with it, which also ends the wait in Play.
  if (root_)
    Object().SetPosition(root_.Position() + m_Offset);
  else
    Object().Destroy();
}

}  // namespace kalvor
