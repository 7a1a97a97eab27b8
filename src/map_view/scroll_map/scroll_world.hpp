#pragma once

#include <QPointF>

#include "engine/scene/scene_object.hpp"
#include "engine/scene/stage.hpp"

// Distances on the scrolling map are in world units. The camera never moves: x = 0 is the middle of the screen, where
// the scene's "World" lies.
namespace kalvor::ScrollWorld {

inline constexpr double kUnit = 100;  // on the canvas

inline float ToUnits(double length) { return static_cast<float>(length / kUnit); }

// For a child of the world.
inline float X(const SceneObject& object) { return ToUnits(object.Position().x()); }

inline float LeftEdge() { return -ToUnits(Stage::Instance().Width() / 2); }

}  // namespace kalvor::ScrollWorld
