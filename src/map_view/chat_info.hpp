#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kalvor {

// A speech bubble that follows a figure for two seconds.
class ChatInfo : public Component {
 public:
  // Makes a bubble with its tip `height` above the speaker, and plays it. Without a speaker nothing is said.
  static Task<> Say(SceneObject speaker, std::string text, double height);

  // Completes when the bubble is gone, which is early if the speaker goes first.
  Task<> Play(SceneObject speaker, std::string text);

  QPointF m_Offset;  // of the bubble's tip from the speaker's position

 private:
  void LateUpdate() override;

  SceneObject root_;
};

}  // namespace kalvor
