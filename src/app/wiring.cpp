#include "app/wiring.hpp"

#include "ui/dialogs/dialog_windows.hpp"

namespace kalvor {

void RegisterViews() {}

void InstallWindows() { UITools::SetDialogs(&DialogWindows::Instance()); }

}  // namespace kalvor
