#pragma once

#include "engine/scene/scene_object.hpp"

namespace kalvor {

inline constexpr char kTileMapScene[] = "TileMap";

// Paints the road from the map board, lays the lake inside it and points the camera at it.
void SetUpTileMapScene(const SceneObject& root);

}  // namespace kalvor
