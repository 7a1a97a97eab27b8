#pragma once

#include <vector>

#include "config/block_shape.hpp"
#include "data/grid_pos.hpp"
#include "ui/battle/block_ui.hpp"

namespace kalvor {

// Lays cells out in a `CellGrid` item, as large as fit it. A position has the row in x and the column in y, and rows
// count upwards.
class CellGrid {
 public:
  // Cells that are outlined together.
  struct Piece {
    std::vector<GridPos> cells;
    QColor ground;
  };

  CellGrid() = default;
  explicit CellGrid(SceneObject object) : object_(std::move(object)) {}

  const SceneObject& Object() const { return object_; }

  // Replaces all cells by new ones at these positions, centred on the item.
  void Build(const std::vector<GridPos>& positions);
  // Builds the cells of a shape and outlines it.
  void ShowShape(const BlockShape& shape, bool showEmpty);
  void ShowPieces(std::vector<Piece> pieces) const;

  const std::vector<GridPos>& Positions() const { return positions_; }
  // Null where there is none.
  BlockUI* Cell(GridPos position) const;
  // From one cell to the next, in layout units.
  double Pitch() const { return object_.Get("pitch").toDouble(); }
  // Neither needs a cell to be there.
  GridPos PositionAt(QPointF canvasPoint) const;
  QPointF CanvasCenterOf(GridPos position) const;

 private:
  SceneObject object_;
  std::vector<GridPos> positions_;
  std::vector<BlockUI*> cells_;
  GridPos topLeft_;
  int columns_ = 1;
};

}  // namespace kalvor
