#include "map_view/scroll_map/system_panel.hpp"

#include "map_view/hud/menu_panels.hpp"

namespace kalvor {

void SystemPanel::OnSpawn() {
  SystemMenu& menu = *RegisterWidget<SystemMenu>(Part("menu"));
  menu.closesOnLoad = false;
  menu.Open();
  UIExtension::BindButton(Part("close"), [this] { Close(); });
}

}  // namespace kalvor
