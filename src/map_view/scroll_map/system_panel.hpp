#pragma once

#include "engine/scene/ui_window.hpp"

namespace kalvor {

// The system menu as a window of its own, for the scrolling map. It stays open after a save or a load.
class SystemPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "SystemPanel";

 private:
  void OnSpawn() override;
};

}  // namespace kalvor
