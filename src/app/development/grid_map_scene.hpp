#pragma once

namespace kalvor {

// The scene "GridMap": a walk round the ring by the dice, with no more of a run than the grid prototype can show.
void StartGridMapScene();

}  // namespace kalvor
