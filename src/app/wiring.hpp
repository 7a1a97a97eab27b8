#pragma once

namespace kalvor {

// Lets each folder of views register what is found by name: its scenes, picture drawers and QML types.
void RegisterViews();

// Puts the windows behind the interfaces through which the game's logic reaches the player.
void InstallWindows();

}  // namespace kalvor
