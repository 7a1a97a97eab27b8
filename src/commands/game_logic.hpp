#pragma once

namespace kalvor {

// Ties the layers together: sets the hooks by which the data calls up into the rules, and registers every command and
// condition. Call it at start-up, before the first role is made, and again after ResetProcessState.
void InstallGameLogic();

}  // namespace kalvor
