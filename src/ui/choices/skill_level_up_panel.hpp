#pragma once

#include <memory>

#include "engine/scene/ui_window.hpp"

namespace kalvor {

class SkillMerge;

// The choice between the variants of a skill's third star.
class SkillLevelUpPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "SkillLevelUpPanel";

  // Completes, with the window closed, once one is chosen.
  Task<> ShowBonus(std::shared_ptr<SkillMerge> merge);
};

}  // namespace kalvor
