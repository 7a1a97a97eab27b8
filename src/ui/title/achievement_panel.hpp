#pragma once

#include "engine/scene/ui_window.hpp"

namespace kalvor {

namespace cfg {
struct Achievement;
}

// Lists the achievements, and marks those finished in any run.
class AchievementPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "AchievementPanel";

 private:
  void OnSpawn() override;
  void Describe(const cfg::Achievement& achievement, const SceneObject& entry);
};

}  // namespace kalvor
