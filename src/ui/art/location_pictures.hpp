#pragma once

#include <QPointF>
#include <QSizeF>
#include <string>
#include <string_view>

#include "config/enums.hpp"

namespace kalvor {

// A raised tile and a building at their natural sizes. Each anchor is the middle of the tile's top.
constexpr QSizeF kTilePictureSize(256, 160);
constexpr QPointF kTileAnchor(128, 64);
constexpr QSizeF kBuildingPictureSize(280, 280);
constexpr QPointF kBuildingAnchor(140, 210);

// The address of what stands on a location, by a word in its name or else by its kind. Open land gets a tree or a
// rock, which `variety` chooses.
std::string BuildingAddress(std::string_view name, LocationType type, unsigned variety = 0);

}  // namespace kalvor
