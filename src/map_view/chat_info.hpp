#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kalvor {

// A speech bubble that follows a figure for two seconds.
class ChatInfo : public Component {
 public:
  // Makes a bubble and plays it.
  static Task<> Say(SceneObject speaker, std::string text);

  // Completes when the bubble is gone, which is early if the speaker goes first.
  Task<> Play(SceneObject speaker, std::string text);

  QPointF m_Offset{0, -176};  // of the bubble's tip from the speaker's position

 private:
  void LateUpdate() override;

  SceneObject root_;
};

}  // namespace kalvor
