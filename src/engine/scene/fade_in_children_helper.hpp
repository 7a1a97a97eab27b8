#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/tween.hpp"

namespace kalvor {

// Fades the children of its object in, one after another.
class FadeInChildrenHelper : public Component {
 public:
  void BeginFadeIn() {
    int index = 0;
    for (const SceneObject& child : Object().Children())
      Tweens::Fade(child.SetOpacity(0), 1, duration).SetDelay(delay * index++);
  }

  double delay = 0.1;
  double duration = 0.5;
  bool autoFadeIn = true;

 protected:
  void Start() override {
    if (autoFadeIn) BeginFadeIn();
  }
};

}  // namespace kalvor
