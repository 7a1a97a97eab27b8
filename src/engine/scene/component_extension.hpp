#pragma once

#include "engine/scene/scene_object.hpp"

// Changes to one axis of an object that leave the other alone.
namespace kalvor::ComponentExtension {

// The top left corner, on the canvas.
void SetPositionX(const SceneObject& object, double x);
void SetPositionY(const SceneObject& object, double y);
void AddPositionX(const SceneObject& object, double by);
void AddPositionY(const SceneObject& object, double by);

// The same within the parent.
void SetLocalPositionX(const SceneObject& object, double x);
void SetLocalPositionY(const SceneObject& object, double y);
void AddLocalPositionX(const SceneObject& object, double by);
void AddLocalPositionY(const SceneObject& object, double by);

// A stretch about the middle, on top of the object's even scale.
void SetLocalScaleX(const SceneObject& object, double x);
void SetLocalScaleY(const SceneObject& object, double y);
void AddLocalScaleX(const SceneObject& object, double by);
void AddLocalScaleY(const SceneObject& object, double by);

// Turns the object about its middle so that its right side faces a point of the canvas.
void LookAt2D(const SceneObject& object, QPointF target);

}  // namespace kalvor::ComponentExtension
