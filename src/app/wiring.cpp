#include "app/wiring.hpp"

#include "map_view/map_views.hpp"
#include "run/map_game_manager.hpp"
#include "ui/art/art.hpp"
#include "ui/dialogs/dialog_windows.hpp"
#include "ui/screen_windows.hpp"

namespace kalvor {

void RegisterViews() {
  RegisterArt();
  RegisterMapScenes();
}

void InstallWindows() {
  UITools::SetDialogs(&DialogWindows::Instance());
  GameWindows::Install(&ScreenWindows::Instance());
  MapGameManager::Instance().SetMapGameUIOpener(OpenMapView);
}

}  // namespace kalvor
