#pragma once

#include <functional>

#include "data/dantian.hpp"
#include "ui/battle/cell_grid.hpp"

namespace kalvor {

// Shows a role's skill board on a `CellGrid` item and reports gestures on its cells. It never changes the board.
// Positions have the row in x and the column in y.
class BattleUIBoard : public Component {
 public:
  enum class OperationType { SetSkill, Expand };
  using CellEvent = std::function<void(GridPos)>;

  // Makes the cells anew: the open ones, and in Expand mode also those that can still be opened.
  void BindDantian(const Dantian& dantian, OperationType type);
  // Shows what lies on each cell.
  void RefreshCD(const Dantian& dantian);

  void HighLightSkill(const Dantian& dantian, const SkillInstancePtr& skill) const;
  void ResetHighLight(const Dantian& dantian, const SkillInstancePtr& skill) const;
  // Lets the cells of a skill that was just placed settle.
  void Stamp(const Dantian& dantian, const SkillInstance& skill) const;

  const CellGrid& Grid() const { return grid_; }
  GridPos GetCellIndexPos(QPointF canvasPoint) const { return grid_.PositionAt(canvasPoint); }
  // The middle of the cell under the point, on the canvas; nothing off the board.
  std::optional<QPointF> GetNearestCellPosition(QPointF canvasPoint) const;
  bool IsPositionValid(GridPos position) const { return grid_.Cell(position) != nullptr; }
  // Whether a dragged shape may take the cell.
  bool IsPositionEmpty(GridPos position) const;
  void SetCellColor(GridPos position, bool fits) const;
  // The index of the picture that the cell shows; empty off the board.
  std::string GetCellColor(GridPos position) const;
  void ResetCellColor(GridPos position) const;
  void ResetColor() const;

  bool IsDraggable() const { return canDrag_; }
  void SetEnableTouch(bool enable) { canDrag_ = enable; }

  // Each board has its own listeners, so two open editors never hear of each other's cells.
  CellEvent OnPointEnterBlockUI;
  CellEvent OnPointLeaveBlockUI;
  CellEvent OnDragBlockUI;   // held briefly, or pulled
  CellEvent OnClickBlockUI;  // held long

 protected:
  void Awake() override { grid_ = CellGrid(Object()); }

 private:
  void BindGestures(const SceneObject& cell, GridPos position);
  void ShowSkills(const Dantian& dantian) const;
  std::vector<BlockUI*> CellsOf(const Dantian& dantian, const SkillInstance* skill) const;

  CellGrid grid_;
  OperationType operationType_ = OperationType::SetSkill;
  bool canDrag_ = true;
};

}  // namespace kalvor
