#pragma once

namespace kalvor {

// The scene "Layers": the layered battle mode, played from its skill board.
void StartLayersScene();

}  // namespace kalvor
