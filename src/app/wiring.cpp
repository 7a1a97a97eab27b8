#include "app/wiring.hpp"

#include "ui/art/art.hpp"
#include "ui/dialogs/dialog_windows.hpp"

namespace kalvor {

void RegisterViews() { RegisterArt(); }

void InstallWindows() { UITools::SetDialogs(&DialogWindows::Instance()); }

}  // namespace kalvor
