#pragma once

#include <memory>

#include "engine/scene/ui_window.hpp"

namespace kalvor {

class PropertyCheck;

// An attribute check. It has a dice tray of its own, so it works in any scene, and no way out but to roll.
class PropertyCheckPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "PropertyCheckPanel";

  bool AllowMultiInstance() const override { return true; }

  Task<> ShowCheck(std::shared_ptr<PropertyCheck> check);
};

}  // namespace kalvor
