#pragma once

namespace kalvor {

// Starts a run of the game's own tables on the tile map, at the first wait: the hero has a hand, a task and a buff, and
// enemies, a visitor and a god stand on the road. Needs a Screen.
void OpenBusyMap();

}  // namespace kalvor
