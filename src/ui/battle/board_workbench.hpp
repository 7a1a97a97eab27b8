#pragma once

#include <functional>
#include <optional>

#include "rules/models/skill_board_editor.hpp"
#include "ui/battle/drag_block_container.hpp"

namespace kalvor {

// What the three board editors share, on a `BoardWorkbench` item: the board, the cards beside it, the shape in the
// hand and the casting order. A long hold on a skill that stays in place shows its information.
class BoardWorkbench : public Component {
 public:
  using CardGestures = std::function<void(const SceneObject& card, const SkillInstancePtr& skill)>;

  // Comes before all that shows a role.
  void Bind(MapPlayerPtr player) { editor_.emplace(std::move(player)); }
  SkillBoardEditor& Editor() { return editor_.value(); }
  BattleUIBoard& Board() const { return *board_; }
  DragBlockContainer& Drag() const { return *drag_; }

  // Lets skills be dropped on the board and lifted off it. The callbacks redraw.
  void EnableSkillEditing(std::function<void()> onPlaced, std::function<void()> onLifted);
  // The skill under the pointer lights up and is described in the hint box.
  void EnableHoverHints();
  // The casting order ends with the attack of the dog that follows.
  void EnableCompanionRow() { showsCompanion_ = true; }

  void RebuildBoard(BattleUIBoard::OperationType type);
  // A card for each skill of the bag; a press takes it in hand.
  void RefreshSkillsUI(const CardGestures& addGestures);
  // Takes the shape drawn on a card in hand, by the cell under the pointer.
  void TakeFromCard(const SceneObject& card, SkillInstancePtr skill, BlockShape shape, QPointF pointer) const;
  void RefreshEquippedSkillList();

  static void ShowSkillHint(const SkillInstance& skill);
  // The same, kept until the drag ends.
  static void LockSkillHint(const SkillInstance& skill);

 protected:
  void Awake() override;

 private:
  Dantian& RoleBoard();
  void Lift(GridPos position, const std::function<void()>& onLifted);
  void EndHover();
  void Highlight(const SkillInstancePtr& skill);
  void AddOrderRow(const SkillInstancePtr& skill, std::string_view place, std::function<void()> up,
                   std::function<void()> down);

  std::optional<SkillBoardEditor> editor_;
  BattleUIBoard* board_ = nullptr;
  DragBlockContainer* drag_ = nullptr;
  SkillInstancePtr lastSkillInstance_;  // the one that is lit
  bool showsCompanion_ = false;
};

}  // namespace kalvor
