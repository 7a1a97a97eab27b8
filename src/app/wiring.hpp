#pragma once

namespace kalvor {

// Lets each folder of views register what is found by name: its scenes, picture drawers and QML types.
void RegisterViews();

}  // namespace kalvor
