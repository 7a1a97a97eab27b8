#pragma once

#include "engine/scene/scene_object.hpp"

namespace kalvor {

inline constexpr char kScrollMapScene[] = "ScrollMap";
inline constexpr char kPuppetScene[] = "Puppet";

void SetUpScrollMapScene(const SceneObject& root);

// The three kinds of role view and the skeletal controller side by side, under the keyboard and a row of buttons.
void SetUpPuppetScene(const SceneObject& root);

}  // namespace kalvor
