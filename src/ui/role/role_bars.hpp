#pragma once

#include <limits>
#include <string>
#include <vector>

#include "config/records/roles.hpp"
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

// What a display of the hero shows of him, to tell when it has fallen behind: most commands change him without a word
// to the views.
struct RoleGlance {
  std::string avatar;
  std::string name;
  int level = 0;
  int money = 0;
  std::vector<int> attributes;
  int health = 0;
  int maxHealth = 0;
  int mp = 0;
  int maxMp = 0;
  int exp = 0;
  int expNeeded = 0;

  static RoleGlance Of(const MapPlayer& role) {
    RoleGlance glance{.avatar = role.Data().Avatar,
                      .name = role.PlayerName,
                      .level = role.Level,
                      .money = role.Money(),
                      .health = role.Health,
                      .maxHealth = role.MaxHealth(),
                      .mp = role.Mp,
                      .maxMp = role.MaxMp(),
                      .exp = role.Exp,
                      .expNeeded = Helpers::GetExperienceToNextLevel(role.Level, role)};
    for (const RoleProperty property : kAttributes) glance.attributes.push_back(role.GetFinalAttribute(property));
    return glance;
  }
  bool operator==(const RoleGlance&) const = default;
};

}  // namespace kalvor
