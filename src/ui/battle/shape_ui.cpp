/*
 * Draws a shape through a CellGrid created inside the item, and finds which of its cells a press
 * has taken.
 */
#include "ui/battle/shape_ui.hpp"

#include <algorithm>
#include <stdexcept>

#include "data/skill_instance.hpp"
#include "engine/scene/resource_loader.hpp"

namespace kalvor {

ShapeUI& ShapeUI::Of(const SceneObject& item) {
  auto* shape = item.GetOrAddComponent<ShapeUI>();
  if (!shape) throw std::invalid_argument("A shape needs an item to be drawn in.");
  return *shape;
}

void ShapeUI::Awake() {
  grid_ = CellGrid(ResourceLoader::CreateAssetInstance("Assets/BuildSource/Prefabs/Battle/CellGrid.prefab", Object()));
}

void ShapeUI::SetBlockShape(const SkillInstance& skill) {
  Object().Find("text").SetText(skill.GetShowName());
  SetBlockShape(skill.Shape());
}

std::optional<GridPos> ShapeUI::CellAt(QPointF canvasPoint) const {
  const std::vector<GridPos>& cells = grid_.Positions();
  if (cells.empty()) return std::nullopt;
  const GridPos under = grid_.PositionAt(canvasPoint);
  const auto [bottom, top] = std::ranges::minmax(cells, {}, &GridPos::x);
  const auto [left, right] = std::ranges::minmax(cells, {}, &GridPos::y);
  // The bounding box decides what is outside, so a hole or notch within it still yields a cell.
  if (under.x < bottom.x || under.x > top.x || under.y < left.y || under.y > right.y) return std::nullopt;
  const auto distance = [&](GridPos cell) {
    const QPointF apart = grid_.CanvasCenterOf(cell) - canvasPoint;
    return QPointF::dotProduct(apart, apart);
  };
  // Compares squared distances to the cell centres, which order as the distances do. With cells
  // {0, 0}, {0, 1} and {1, 0}, a point low in the gap at {1, 1} takes {0, 1}.
  return std::ranges::min(cells, {}, distance);
}

}  // namespace kalvor
