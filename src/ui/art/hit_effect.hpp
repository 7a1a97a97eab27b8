#pragma once

#include <string_view>

#include "engine/scene/scene_object.hpp"

namespace kalvor {

constexpr double kHitEffectSeconds = 0.45;

// Shows the effect of Assets/SFX that a skill's `Animation` names, or the plain hit for an empty name, centred on a
// point of the parent. It removes itself.
SceneObject PlayHitEffect(std::string_view name, const SceneObject& parent, QPointF centre, bool towardsLeft = false);

}  // namespace kalvor
