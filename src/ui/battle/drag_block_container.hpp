#pragma once

#include <functional>
#include <optional>

#include "ui/battle/battle_ui_board.hpp"

namespace kalvor {

// The shape in the player's hand. A drag outlives the item it began on, so the pointer is asked for in every frame.
class DragBlockContainer : public Component {
 public:
  explicit DragBlockContainer(BattleUIBoard& board) : board_(board) {}

  // Takes the shape by its cell `grabbed`, by default the central one, which then stays under the pointer. The shape
  // grows from the size at which it was seen, `seenPitch`, or the board's. An expansion shape has no skill.
  void StartDrag(SkillInstancePtr skill, BlockShape shape, std::optional<GridPos> grabbed = {}, double seenPitch = 0);
  bool IsDragging() const { return onDrag_; }

  // Asked for the preview.
  std::function<bool(const SetSkillInfo&)> CanPlace;
  // The shape was let go with its centre on the board's rows and columns, or above or right of them.
  std::function<void(const SetSkillInfo&)> OnSetSkillEvent;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowShape();
  void NotePress();
  void Rotate();
  void FollowPointer();
  void ShowPreview() const;
  void EndDrag();
  SetSkillInfo Request() const;
  std::vector<GridPos> PreviewCells() const;

  BattleUIBoard& board_;
  SceneObject hand_;
  CellGrid piece_;
  SkillInstancePtr skill_;
  BlockShape blockShape_;  // as it is turned now
  int direction_ = 0;
  GridPos selectCellPos_;              // the cell of the shape that is held
  std::optional<GridPos> currentPos_;  // the board position under it
  QPointF startPointer_;
  bool hasMoved_ = false;
  bool onDrag_ = false;
};

}  // namespace kalvor
