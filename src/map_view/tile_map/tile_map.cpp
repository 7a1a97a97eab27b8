/*
 * Converts between cells and world points, and keeps one picture object for each cell that has a
 * tile.
 */
#include "map_view/tile_map/tile_map.hpp"

#include "engine/core/numbers.hpp"
#include "ui/art/location_pictures.hpp"

namespace kalvor {
namespace IsoGrid {

QPointF CellToWorld(QPointF cell) {
  return {(cell.x() - cell.y()) * kCell.width() / 2, -(cell.x() + cell.y()) * kCell.height() / 2};
}

GridPos WorldToCell(QPointF point) {
  // The inverse of CellToWorld: across is (x - y) / 2 and up is (x + y) / 2, so their sum is x and
  // their difference y. Flooring keeps cells below zero right, where truncation would merge -0.2
  // into cell 0.
  const double across = point.x() / kCell.width(), up = -point.y() / kCell.height();
  return {FloorToInt(up + across), FloorToInt(up - across)};
}

// One cell for the raised top and half a cell to its middle: (0, 0) gives (0, -168).
QPointF TopCentre(QPointF cell) { return CellToWorld(cell + QPointF(1.5, 1.5)); }

QPointF StandPoint(GridPos cell) { return CellToWorld(QPointF(cell.x, cell.y)) - QPointF(0, kCell.height() / 0.75); }

GridPos TileAt(QPointF point) { return WorldToCell(point) + GridPos{-1, -1}; }

}  // namespace IsoGrid

void TileMap::SetTile(GridPos cell, std::string_view tile) {
  SceneObject& object = tiles_[{cell.x, cell.y}];
  if (!object) {
    constexpr double kScale = IsoGrid::kCell.width() / kTilePictureSize.width();
    // Cells with a smaller x + y lie lower on the screen and are drawn over those behind them.
    object = Object().Add().SetSize(kTilePictureSize * kScale).Set("z", -(cell.x + cell.y));
    object.SetPosition(IsoGrid::TopCentre(cell) - kTileAnchor * kScale);
  }
  object.SetPicture(tile);
}

std::string TileMap::GetTile(GridPos cell) const {
  const auto tile = tiles_.find({cell.x, cell.y});
  return tile == tiles_.end() ? "" : tile->second.Get("address").toString().toStdString();
}

void TileMap::ClearAllTiles() {
  for (const auto& [cell, object] : std::exchange(tiles_, {})) object.Destroy();
}

}  // namespace kalvor
