#pragma once

#include <map>
#include <string>

#include "data/grid_pos.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// The isometric grid, in the units of the scene's world. x runs up to the right and y up to the left. A tile is raised:
// the top of (x, y) lies one cell height above its cell, over the cell (x + 1, y + 1).
namespace IsoGrid {

inline constexpr QSizeF kCell(224, 112);

// The cell's lowest corner.
QPointF CellToWorld(QPointF cell);
GridPos WorldToCell(QPointF point);

QPointF TopCentre(QPointF cell);
inline QPointF TopCentre(GridPos cell) { return TopCentre(QPointF(cell.x, cell.y)); }
// Where a figure's feet go, a little in front of the middle of the top.
QPointF StandPoint(GridPos cell);
// The tile whose top lies at that point.
GridPos TileAt(QPointF point);

}  // namespace IsoGrid

// One layer of tiles on the grid. A tile is a picture address, shown by the `delegate` of the object.
class TileMap : public Component {
 public:
  void SetTile(GridPos cell, std::string_view tile);
  // Empty where there is none.
  std::string GetTile(GridPos cell) const;
  void ClearAllTiles();

 private:
  std::map<std::pair<int, int>, SceneObject> tiles_;
};

namespace Tiles {
inline constexpr std::string_view kRoad = "Assets/Pictures/Tiles/Road.png";
inline constexpr std::string_view kTown = "Assets/Pictures/Tiles/RoadTown.png";
inline constexpr std::string_view kStart = "Assets/Pictures/Tiles/RoadStart.png";
inline constexpr std::string_view kGrass = "Assets/Pictures/Tiles/Grass.png";
inline constexpr std::string_view kEffectMarker = "Assets/Pictures/Tiles/EffectMarker.png";
inline constexpr std::string_view kSelectMarker = "Assets/Pictures/Tiles/SelectMarker.png";
}  // namespace Tiles

}  // namespace kalvor
