/*
 * Lays out cells for a set of board positions and converts between those positions and points on
 * the canvas. Build fixes topLeft_ and columns_, on which the lookups and the outline painter all
 * rest, so it comes before any of them. ShowShape filters a shape's cells, builds them and, for a
 * full piece, paints one silhouette behind them. Rows count upwards while the painter's y runs
 * downwards, so each conversion turns the row's sign.
 */
#include "ui/battle/cell_grid.hpp"

#include <QPainter>
#include <algorithm>

#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

constexpr QRgb kInk = 0x23282D;
// In cells.
constexpr double kOutlineInset = 0.022;
constexpr double kGroundInset = 0.052;
constexpr double kCornerRadius = 0.16;

// Every cell, pair and square of the piece, as rounded boxes of one colour, adds up to its silhouette.
void FillPiece(QPainter& painter, const CellGrid::Piece& piece, const QColor& colour, double inset) {
  // A pair or square counts only when all its cells belong to the piece. The joined boxes then
  // bridge the gaps that the inset leaves between neighbours.
  const auto has = [&](GridPos cell) { return std::ranges::count(piece.cells, cell) > 0; };
  painter.setBrush(colour);
  for (const GridPos cell : piece.cells) {
    for (const GridPos reach : {GridPos{0, 0}, GridPos{0, 1}, GridPos{1, 0}, GridPos{1, 1}}) {
      if (!has(cell + reach) || !has(cell + GridPos{reach.x, 0}) || !has(cell + GridPos{0, reach.y})) continue;
      // The box starts at the upper row, as y runs down: cell {2, 1} with reach {1, 0} gives x 1,
      // y -3, one wide and two tall, which covers rows 3 and 2.
      const QRectF box(cell.y, -cell.x - reach.x, 1 + reach.y, 1 + reach.x);
      // The radius shrinks with the inset, so the corners of the ink and of the ground share their
      // centres.
      painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), kCornerRadius - inset, kCornerRadius - inset);
    }
  }
}

}  // namespace

void CellGrid::Build(const std::vector<GridPos>& positions) {
  object_.ClearChildren();
  cells_.clear();
  positions_ = positions;
  // Clears the old outline even when nothing is built afterwards. It has to come before the early
  // return, and that return before minmax, which needs at least one element.
  ShowPieces({});
  if (positions.empty()) return;
  const auto [bottom, top] = std::ranges::minmax(positions, {}, &GridPos::x);
  const auto [left, right] = std::ranges::minmax(positions, {}, &GridPos::y);
  // Rows 2 to 4 and columns 1 to 3 give topLeft_ {4, 1}; cell {2, 3} then goes 2 down and 2
  // across.
  topLeft_ = {top.x, left.y};
  columns_ = right.y - left.y + 1;
  object_.Set("rows", top.x - bottom.x + 1).Set("columns", columns_);
  for (const GridPos position : positions) {
    const SceneObject cell = object_.Add().SetName(Format("Cell{0}_{1}", position.x, position.y));
    cell.Set("down", topLeft_.x - position.x).Set("across", position.y - topLeft_.y);
    cells_.push_back(cell.AddComponent<BlockUI>());
  }
}

void CellGrid::ShowShape(const BlockShape& shape, bool showEmpty) {
  std::vector<GridPos> drawn;
  for (int row = 0; row < shape.Height(); ++row) {
    for (int column = 0; column < shape.Width(); ++column) {
      // Relies on Locked ranking below Empty, and Empty below the types that fill a cell.
      if (shape.GetBlockType(row, column) > (showEmpty ? BlockType::Locked : BlockType::Empty))
        drawn.push_back({row, column});
    }
  }
  Build(drawn);
  const auto typeAt = [&](GridPos position) { return shape.GetBlockType(position.x, position.y); };
  for (const GridPos position : drawn)
    if (BlockUI* cell = Cell(position)) cell->SetShape(typeAt(position));
  // A board is no piece.
  const auto isEmpty = [&](GridPos position) { return typeAt(position) == BlockType::Empty; };
  if (!drawn.empty() && std::ranges::none_of(drawn, isEmpty))
    ShowPieces({{drawn, BlockUI::GroundOf(typeAt(drawn.front()))}});
}

// The painter keeps its own copies of topLeft_ and columns_, so pieces are to be shown after the
// Build whose positions they use.
void CellGrid::ShowPieces(std::vector<Piece> pieces) const {
  object_["pieces"].SetPainter(
      [pieces = std::move(pieces), topLeft = topLeft_, columns = columns_](QPainter& painter, QSizeF size) {
        const double pitch = size.width() / columns;
        painter.scale(pitch, pitch);
        painter.translate(-topLeft.y, topLeft.x);
        painter.setPen(Qt::NoPen);
        for (const Piece& piece : pieces) {
          // Ink goes first and reaches further out, so a rim of 0.052 - 0.022 = 0.03 cells stays
          // visible around the ground.
          FillPiece(painter, piece, kInk, kOutlineInset);
          FillPiece(painter, piece, piece.ground, kGroundInset);
        }
      });
}

BlockUI* CellGrid::Cell(GridPos position) const {
  const auto found = std::ranges::find(positions_, position);
  // cells_ runs parallel to positions_, so an index into one serves the other.
  return found == positions_.end() || !object_ ? nullptr : cells_[found - positions_.begin()];
}

GridPos CellGrid::PositionAt(QPointF canvasPoint) const {
  const QPointF cells = SceneObject(object_.Container()).FromCanvas(canvasPoint) / Pitch();
  // Floor, unlike truncation, keeps points above or left of the grid outside it: 0.2 cells above
  // row 4 gives -1, hence row 5.
  return {topLeft_.x - FloorToInt(cells.y()), topLeft_.y + FloorToInt(cells.x())};
}

QPointF CellGrid::CanvasCenterOf(GridPos position) const {
  const QPointF cells(position.y - topLeft_.y + 0.5, topLeft_.x - position.x + 0.5);
  return SceneObject(object_.Container()).ToCanvas(cells * Pitch());
}

}  // namespace kalvor
