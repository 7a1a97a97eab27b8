/*
 * Draws a skill board as a grid of cells and turns pointer events on each cell into listener
 * calls. BindDantian has to come first: it builds the cells that the other methods look up by
 * position, and RefreshCD then fills them from the board's data. Previews and highlights change
 * how a cell looks and leave its type alone.
 */
#include "ui/battle/battle_ui_board.hpp"

#include "data/map_player.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/tween.hpp"
#include "ui/battle/hint_box.hpp"

namespace kalvor {
namespace {

using enum PointerEventType;

constexpr double kDragHoldSeconds = 0.1;
constexpr double kClickHoldSeconds = 0.5;

// A block with X 3 and Y 1 gives the position {1, 3}, so the letters must not be matched by name.
GridPos PositionOf(const DantianBlockInstance& block) { return {block.Y, block.X}; }

void Raise(const BattleUIBoard::CellEvent& event, GridPos position) {
  if (event) event(position);
}

}  // namespace

void BattleUIBoard::BindDantian(const Dantian& dantian, OperationType type) {
  operationType_ = type;
  std::vector<GridPos> shown;
  for (const auto& row : dantian.dantian) {
    for (const DantianBlockInstance& block : row) {
      // Xinfa must be set in either mode, as the shape is asked about each block. A locked
      // extension block gets a cell in Expand mode and none in SetSkill mode.
      const bool isExtension = dantian.Xinfa->DantianShape().GetBlockType(block.Y, block.X) == BlockType::Extention;
      if (block.Status != BLOCK_STATUS_TYPE::LOCKED || (type == OperationType::Expand && isExtension))
        shown.push_back(PositionOf(block));
    }
  }
  grid_.Build(shown);
  for (const GridPos position : shown) BindGestures(grid_.Cell(position)->Object(), position);
}

void BattleUIBoard::BindGestures(const SceneObject& cell, GridPos position) {
  struct Holds {
    Tween drag, click;
  };
  // The handlers share one pair of timers, so a release can kill what the press started.
  const auto holds = std::make_shared<Holds>();
  const auto raiseHeld = [this, position](const CellEvent& event) {
    if (canDrag_) Raise(event, position);
  };
  const auto letGo = [holds] {
    holds->drag.Kill();
    holds->click.Kill();
  };
  BindHoverHint(
      cell, [this, position] { Raise(OnPointEnterBlockUI, position); },
      [this, position] { Raise(OnPointLeaveBlockUI, position); });
  cell.On(Down, [=, this] {
    holds->drag = Tweens::After(cell, kDragHoldSeconds, [=, this] { raiseHeld(OnDragBlockUI); });
    holds->click = Tweens::After(cell, kClickHoldSeconds, [=, this] { raiseHeld(OnClickBlockUI); });
  });
  // A pull after 0.05 seconds raises the drag at once instead of waiting for 0.1; after 0.3
  // seconds it has been raised already, and only the long hold is dropped. The timer must be asked
  // before letGo kills it.
  cell.On(BeginDrag, [=, this] {
    const bool wasWaiting = holds->drag.IsRunning();
    letGo();
    if (wasWaiting) raiseHeld(OnDragBlockUI);
  });
  cell.On(Up, letGo).On(Cancel, letGo);
}

void BattleUIBoard::RefreshCD(const Dantian& dantian) {
  for (const GridPos position : grid_.Positions()) {
    const DantianBlockInstance& block = dantian.GetBlock(position.x, position.y);
    BlockUI& cell = *grid_.Cell(position);
    // ShowSkills writes numbers but never removes one, so the old ones go first.
    cell.SetEffect("");
    switch (block.Status) {
      case BLOCK_STATUS_TYPE::LOCKED: cell.SetLocked(); break;
      case BLOCK_STATUS_TYPE::FILLED: cell.SetShape(block.Type); break;
      case BLOCK_STATUS_TYPE::EMPTY: cell.SetShape(BlockType::Empty); break;
    }
  }
  ShowSkills(dantian);
}

// Outlines each skill, and numbers those that are cast in the order of their casting.
void BattleUIBoard::ShowSkills(const Dantian& dantian) const {
  std::vector<CellGrid::Piece> pieces;
  int place = 0;
  for (const SkillInstancePtr& skill : dantian.Owner->EquippedSkills) {
    // Counted before the check for cells, so an active skill without any still uses up a number.
    if (!skill->IsPassive()) ++place;
    const Dantian::Blocks blocks = dantian.GetSkillBlocks(*skill);
    if (blocks.empty()) continue;
    CellGrid::Piece& piece = pieces.emplace_back();
    piece.ground = BlockUI::GroundOf(blocks.front()->Type);
    for (const DantianBlockInstance* block : blocks) piece.cells.push_back(PositionOf(*block));
    // The greatest row wins, and the first listed among equals: {0, 0}, {1, 0}, {1, 1} gives {1,
    // 0}.
    BlockUI* topLeft = grid_.Cell(std::ranges::max(piece.cells, {}, &GridPos::x));
    if (topLeft && !skill->IsPassive()) topLeft->SetEffect(ToText(place));
  }
  grid_.ShowPieces(std::move(pieces));
}

std::vector<BlockUI*> BattleUIBoard::CellsOf(const Dantian& dantian, const SkillInstance* skill) const {
  std::vector<BlockUI*> cells;
  if (!skill) return cells;
  for (const DantianBlockInstance* block : dantian.GetSkillBlocks(*skill))
    if (BlockUI* cell = grid_.Cell(PositionOf(*block))) cells.push_back(cell);
  return cells;
}

void BattleUIBoard::HighLightSkill(const Dantian& dantian, const SkillInstancePtr& skill) const {
  for (BlockUI* cell : CellsOf(dantian, skill.get())) cell->SetHighlight(true);
}

// The cells are found through the board's present layout, so this must run while the skill still
// lies there. A null skill does nothing.
void BattleUIBoard::ResetHighLight(const Dantian& dantian, const SkillInstancePtr& skill) const {
  for (BlockUI* cell : CellsOf(dantian, skill.get())) cell->SetHighlight(false);
}

void BattleUIBoard::Stamp(const Dantian& dantian, const SkillInstance& skill) const {
  for (const BlockUI* cell : CellsOf(dantian, &skill))
    Tweens::Scale(cell->Object().SetScale(1.16), 1, 0.22).SetEase(QEasingCurve::OutBack);
}

std::optional<QPointF> BattleUIBoard::GetNearestCellPosition(QPointF canvasPoint) const {
  const GridPos position = GetCellIndexPos(canvasPoint);
  return IsPositionValid(position) ? std::optional(grid_.CanvasCenterOf(position)) : std::nullopt;
}

// A preview changes the picture and not the type, so the answer stays the same while a shape
// hovers.
bool BattleUIBoard::IsPositionEmpty(GridPos position) const {
  const BlockUI* cell = grid_.Cell(position);
  return cell && cell->Type() == (operationType_ == OperationType::Expand ? BlockType::Locked : BlockType::Empty);
}

void BattleUIBoard::SetCellColor(GridPos position, bool fits) const {
  if (BlockUI* cell = grid_.Cell(position)) cell->ShowPreview(fits);
}

std::string BattleUIBoard::GetCellColor(GridPos position) const {
  const BlockUI* cell = grid_.Cell(position);
  return cell ? cell->ImageIndex() : "";
}

void BattleUIBoard::ResetCellColor(GridPos position) const {
  if (BlockUI* cell = grid_.Cell(position)) cell->ResetInitStatus();
}

void BattleUIBoard::ResetColor() const {
  for (const GridPos position : grid_.Positions()) ResetCellColor(position);
}

}  // namespace kalvor
