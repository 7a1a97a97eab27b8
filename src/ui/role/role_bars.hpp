#pragma once

#include <limits>

#include "data/experience.hpp"
#include "data/map_player.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene_object.hpp"

namespace kalvor {

inline void ShowOnBar(const SceneObject& bar, int value, int maximum) {
  bar.Set("value", value).Set("maximum", maximum).SetText(Format("{0}/{1}", value, maximum));
}

// Into the parts "hpBar" and "mpBar" of the layout.
inline void ShowHealthAndMp(const SceneObject& layout, const MapPlayer& role) {
  ShowOnBar(layout["hpBar"], role.Health, role.MaxHealth());
  ShowOnBar(layout["mpBar"], role.Mp, role.MaxMp());
}

// Into the part "expBar", which is full at the highest level.
inline void ShowExperience(const SceneObject& layout, const MapPlayer& role) {
  const int needed = Helpers::GetExperienceToNextLevel(role.Level, role);
  if (needed == std::numeric_limits<int>::max())
    layout["expBar"].Set("value", 1).Set("maximum", 1).SetText("MAX");
  else
    ShowOnBar(layout["expBar"], role.Exp, needed);
}

}  // namespace kalvor
