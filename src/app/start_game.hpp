#pragma once

#include <memory>

namespace kalvor {

class ISetupWindows;

// Connects the layers of the logic and loads the first scene, whose first frame leads to the title.
void StartGame(std::shared_ptr<ISetupWindows> setupWindows);

}  // namespace kalvor
