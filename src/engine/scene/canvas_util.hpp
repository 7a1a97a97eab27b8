#pragma once

#include "engine/scene/scene_object.hpp"

namespace kalvor {

namespace TemConfig {
inline constexpr int DesignWidth = 2100;
inline constexpr int DesignHeight = 1080;
}  // namespace TemConfig

// Places an object in its parent. The first two go on following the parent's size.
namespace CanvasUtil {

void SetMax(const SceneObject& rect);
// Centred, 1080 high and 1920 wide, or up to 2100 where the parent has the room.
void SetDesignSize(const SceneObject& rect);

void LeftTop(const SceneObject& rect, double left, double top);
void LeftBottom(const SceneObject& rect, double left, double bottom);
void RightTop(const SceneObject& rect, double right, double top);
void RightBottom(const SceneObject& rect, double right, double bottom);
// Centre from centre.
void SetCenter(const SceneObject& rect, double x, double y);

}  // namespace CanvasUtil
}  // namespace kalvor
