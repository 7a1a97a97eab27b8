/*
 * Runs a board expansion: the player drags shapes from cards onto the board until the expansion is
 * finished or the player goes back. Pressing a card stores its index in currentShape_, and the
 * drop passes that index to the expansion. Show drives the whole course, and each change of a
 * role's attributes redraws the window.
 */
#include "ui/battle/expand_xinfa_panel.hpp"

#include "data/game_event_id.hpp"
#include "data/map_player.hpp"
#include "ui/battle/hint_box.hpp"
#include "ui/battle/skill_items.hpp"

namespace kalvor {

void ExpandXinfaPanel::OnSpawn() {
  BoardWindow::OnSpawn();
  Workbench().EnableHoverHints();
  // Set before Show supplies expansion_; the callbacks read it only when a drag calls them.
  Workbench().Drag().CanPlace = [this](const SetSkillInfo& info) { return expansion_->CanPlace(info); };
  Workbench().Drag().OnSetSkillEvent = [this](const SetSkillInfo& info) { expansion_->Place(currentShape_, info); };
}

Task<> ExpandXinfaPanel::Show(std::shared_ptr<BoardExpansion> expansion) {
  expansion_ = std::move(expansion);
  Workbench().Bind(expansion_->Player());
  if (auto* hints = RegisterWidget<HintBox>(Part("hintBox"))) hints->Bind(expansion_->Player());
  // Cells are opened here, and also in another such window above this one.
  AddUIEvent(GameEventID::OnPlayerAttributeChanged, this, &ExpandXinfaPanel::OnPlayerAttrChange);
  Refresh();
  // OnBack only sets the flag, so going back also ends through this wait. The announcement is then
  // skipped, but the window still closes.
  co_await WaitUntil([this] { return hasLeft_ || expansion_->IsFinished(); });
  if (!hasLeft_) co_await WhileAlive(expansion_->Announce());
  Close();
}

void ExpandXinfaPanel::Refresh() {
  Workbench().RebuildBoard(BattleUIBoard::OperationType::Expand);
  MarkCellsInReach();
  RefreshSkillsUI();
  RefreshUnlockEffectsUI();
  Workbench().RefreshEquippedSkillList();
}

void ExpandXinfaPanel::MarkCellsInReach() const {
  const BattleUIBoard& board = Workbench().Board();
  const BlockShape oneCell("X");
  for (const GridPos position : board.Grid().Positions()) {
    if (!board.IsPositionEmpty(position)) continue;
    // Tests the cell with a shape of one cell, so the mark tells where an opening may begin, not
    // that a larger shape fits there.
    const bool inReach = expansion_->CanPlace({position, nullptr, oneCell});
    board.Grid().Cell(position)->Object().Set("inviting", inReach).Set("faint", !inReach);
  }
}

void ExpandXinfaPanel::RefreshSkillsUI() {
  const SceneObject list = Part("skillContainer");
  list.ClearChildren();
  for (std::size_t index = 0; index < expansion_->Shapes().size(); ++index) {
    const SceneObject card = list.Add();
    card.AddComponent<SkillItemUINew>()->Bind(expansion_->Shapes()[index]);
    card.On(PointerEventType::Down, [this, card, index](const PointerEvent& press) {
      // The drag carries no skill, so the index is what tells the drop which shape it was. It
      // refers to the list as it stood when the cards were drawn.
      currentShape_ = index;
      Workbench().TakeFromCard(card, nullptr, expansion_->Shapes()[index], press.position);
    });
  }
}

}  // namespace kalvor
