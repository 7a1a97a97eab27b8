#include "app/wiring.hpp"

#include "ui/art/art.hpp"
#include "ui/dialogs/dialog_windows.hpp"
#include "ui/screen_windows.hpp"

namespace kalvor {

void RegisterViews() { RegisterArt(); }

void InstallWindows() {
  UITools::SetDialogs(&DialogWindows::Instance());
  GameWindows::Install(&ScreenWindows::Instance());
}

}  // namespace kalvor
