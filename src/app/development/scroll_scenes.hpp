#pragma once

namespace kalvor {

// The scene "ScrollMap": a new run on the scrolling map. Leaving it leads to the game's own title.
void StartScrollMapScene();

void StartPuppetScene();

}  // namespace kalvor
