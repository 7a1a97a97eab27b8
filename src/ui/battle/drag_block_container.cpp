#include "ui/battle/drag_block_container.hpp"

#include <algorithm>

#include "data/game_event_id.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/tween.hpp"

namespace kalvor {
namespace {

// A finger would hide the shape, so that rides above it and to the right.
constexpr QPointF kTouchOffset(100, -100);
// A finger that stays within this has tapped, and leaves the shape where it took it.
constexpr double kTapSlack = 16;
constexpr double kTurnSeconds = 0.12;

bool WantsRotation() {
  const auto touches = Input::Touches();
  return Input::WasPointerReleased(Qt::RightButton) || Input::WasKeyReleased(Qt::Key_T) ||
         (touches.size() == 2 && touches[1].ended && !touches[0].ended);
}

GridPos CenterOf(const BlockShape& shape) { return {shape.GetCenterPos().row, shape.GetCenterPos().column}; }

}  // namespace

void DragBlockContainer::Awake() {
  hand_ = Part("hand");
  piece_ = CellGrid(Part("piece"));
}

void DragBlockContainer::StartDrag(SkillInstancePtr skill, BlockShape shape, std::optional<GridPos> grabbed,
                                   double seenPitch) {
  skill_ = std::move(skill);
  blockShape_ = std::move(shape);
  selectCellPos_ = grabbed.value_or(CenterOf(blockShape_));
  direction_ = 0;
  NotePress();
  hasMoved_ = false;
  onDrag_ = true;
  Object().Set("dragging", true);
  ShowShape();
  // Every cell lies over the one that it would take; the preview shows around the cells' rims.
  const double pitch = board_.Grid().Pitch();
  Tweens::Scale(hand_.SetScale(seenPitch > 0 && pitch > 0 ? seenPitch / pitch : 1), 1, kTurnSeconds);
  FollowPointer();
}

// The held cell lies on the hand's origin, about which the shape grows and turns.
void DragBlockContainer::ShowShape() {
  const double pitch = board_.Grid().Pitch();
  const SceneObject& piece = piece_.Object();
  piece.Set("maxPitch", pitch).SetSize(QSizeF(blockShape_.Width(), blockShape_.Height()) * pitch);
  piece_.ShowShape(blockShape_, false);
  piece.SetPosition(-piece.FromCanvas(piece_.CanvasCenterOf(selectCellPos_)));
  currentPos_.reset();
}

// A skill comes off the board some time after the press.
void DragBlockContainer::NotePress() {
  if (Input::WasPointerPressed()) startPointer_ = Input::PointerPosition();
}

void DragBlockContainer::Update() {
  NotePress();
  if (!onDrag_) return;
  if (WantsRotation()) Rotate();
  FollowPointer();
  if (!Input::IsPointerDown()) EndDrag();
}

void DragBlockContainer::Rotate() {
  direction_ = (direction_ + 1) % 4;
  selectCellPos_ = {selectCellPos_.y, blockShape_.Height() - 1 - selectCellPos_.x};
  blockShape_ = blockShape_.Rotate(1);
  ShowShape();
  Tweens::To(hand_.SetRotation(90), "rotation", 0.0, kTurnSeconds);
}

void DragBlockContainer::FollowPointer() {
  QPointF pointer = Input::PointerPosition();
  hasMoved_ = hasMoved_ || (pointer - startPointer_).manhattanLength() > kTapSlack;
  if (Input::IsTouch() && hasMoved_) pointer += kTouchOffset;
  hand_.SetPosition(Object().FromCanvas(pointer));
  const GridPos position = board_.GetCellIndexPos(pointer);
  if (std::exchange(currentPos_, position) != position) ShowPreview();
}

void DragBlockContainer::ShowPreview() const {
  board_.ResetColor();
  const std::vector<GridPos> cells = PreviewCells();
  const auto isFree = [this](GridPos cell) { return board_.IsPositionEmpty(cell); };
  const bool refused = !cells.empty() && CanPlace && !CanPlace(Request());
  hand_.Set("refused", refused);
  // A refusal that no one cell is to blame for, such as reaching over the edge, marks them all.
  const bool refusedWhole = refused && std::ranges::all_of(cells, isFree);
  for (const GridPos cell : cells) board_.SetCellColor(cell, isFree(cell) && !refusedWhole);
}

void DragBlockContainer::EndDrag() {
  onDrag_ = false;
  Object().Set("dragging", false);
  board_.ResetColor();
  GameEventManager::Instance().Send(GameEventID::OnLockHudHintInfo, false);
  // A shape whose centre would lie left of or below the board was let go beside it.
  const SetSkillInfo request = Request();
  if (OnSetSkillEvent && request.pos.x >= 0 && request.pos.y >= 0) OnSetSkillEvent(request);
}

SetSkillInfo DragBlockContainer::Request() const {
  return {*currentPos_ + -selectCellPos_ + CenterOf(blockShape_), skill_, blockShape_, direction_};
}

// Only those that the board has. An empty cell of the shape is neither drawn in the hand nor filled by a drop, yet
// it shows where it would lie.
std::vector<GridPos> DragBlockContainer::PreviewCells() const {
  std::vector<GridPos> cells;
  for (int row = 0; row < blockShape_.Height(); ++row) {
    for (int column = 0; column < blockShape_.Width(); ++column) {
      if (blockShape_.GetBlockType(row, column) == BlockType::Locked) continue;
      const GridPos onBoard = *currentPos_ + GridPos{row, column} + -selectCellPos_;
      if (board_.IsPositionValid(onBoard)) cells.push_back(onBoard);
    }
  }
  return cells;
}

}  // namespace kalvor
