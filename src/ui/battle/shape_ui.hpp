#pragma once

#include <optional>

#include "data/fwd.hpp"
#include "ui/battle/cell_grid.hpp"

namespace kalvor {

// A still picture of a shape, centred in any item and as large as fits it:
//   ShapeUI::Of(Part("shape")).SetBlockShape(skill.Shape);
class ShapeUI : public Component {
 public:
  // The one on that item, which must exist.
  static ShapeUI& Of(const SceneObject& item);

  // Also writes the skill's name into the item's part "text", if it has one.
  void SetBlockShape(const SkillInstance& skill);
  // An inner art's board is drawn with `showEmpty`.
  void SetBlockShape(const BlockShape& shape, bool showEmpty = false) { grid_.ShowShape(shape, showEmpty); }
  void Clear() { grid_.Build({}); }

  // The drawn cell under a point of the canvas, or the nearest one where the point falls between cells; nothing
  // outside the shape.
  std::optional<GridPos> CellAt(QPointF canvasPoint) const;
  // From one cell to the next, in layout units.
  double Pitch() const { return grid_.Pitch(); }

 protected:
  void Awake() override;

 private:
  CellGrid grid_;
};

}  // namespace kalvor
