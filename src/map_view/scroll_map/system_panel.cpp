/*
 * Fills the window with the system menu and binds its way out.
 */
#include "map_view/scroll_map/system_panel.hpp"

#include "map_view/hud/menu_panels.hpp"

namespace kalvor {

void SystemPanel::OnSpawn() {
  RegisterWidget<SystemMenu>(Part("menu"))->closesOnLoad = false;
  UIExtension::BindWayOut(Part("close"), [this] { Close(); });
}

}  // namespace kalvor
