/*
 * Edits the skills on a hero's board through a BoardWorkbench and keeps the lists and texts beside
 * it in step. Refresh redraws the board and then calls RefreshBesideBoard, which also records in
 * shown_ what was drawn. Update compares that record with the player and refreshes on a
 * difference. Bind has to come before Refresh or Reset, because both work on the editor's player.
 */
#include "ui/battle/xinfa_board_widget.hpp"

#include <algorithm>

#include "data/game_event_id.hpp"
#include "data/map_player.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/map_player_logic.hpp"
#include "ui/battle/hint_box.hpp"

namespace kalvor {

void XinfaBoardWidget::OnSpawn() {
  workbench_ = Object().AddComponent<BoardWorkbench>();
  const auto onPlaced = [this] {
    Refresh();
    AudioManager::Instance().PlayEffect("放入技能.mp3");
  };
  // The second callback leaves the board itself alone and redraws only what lies beside it.
  workbench_->EnableSkillEditing(onPlaced, [this] { RefreshBesideBoard(); });
  workbench_->EnableHoverHints();
  workbench_->EnableCompanionRow();
  UIExtension::BindButton(Part("clearSkillsButton"), [this] { Reset(); });
}

// The hero walks on behind the open panel, and may gain or lose skills, open cells or learn another inner art on the
// way; the expansion window above it may take every skill off the board.
void XinfaBoardWidget::Update() {
  if (IsOutOfDate()) Refresh();
}

bool XinfaBoardWidget::IsOutOfDate() const {
  // Before the first refresh there is nothing to compare, and perhaps no player to dereference
  // below.
  if (!shown_) return false;
  const MapPlayer& player = *workbench_->Editor().Player();
  // Skills A, B match B, A, so a mere reordering causes no redraw. The opened cells are compared
  // in order.
  return !std::ranges::is_permutation(shown_->skills, player.GetAllSkills()) ||
         !std::ranges::is_permutation(shown_->equipped, player.EquippedSkills) ||
         shown_->xinfa != player.Dantian.Xinfa || shown_->opened != player.Dantian.ExpandedBlocksPos;
}

void XinfaBoardWidget::Bind(MapPlayerPtr player) {
  workbench_->Bind(std::move(player));
  Refresh();
}

void XinfaBoardWidget::Reset() {
  workbench_->Editor().Reset();
  Refresh();
}

void XinfaBoardWidget::Refresh() {
  workbench_->RebuildBoard(BattleUIBoard::OperationType::SetSkill);
  RefreshBesideBoard();
  MapPlayerLogic::AnnounceChange(workbench_->Editor().Player());
  // MergeSkills first waits for the next frame, so this refresh is complete before a merge can
  // change the skills.
  RunAsync([this] { return MergeSkills(); });
}

void XinfaBoardWidget::RefreshBesideBoard() {
  const MapPlayer& player = *workbench_->Editor().Player();
  // Recorded on each redraw, or Update would find the same difference again in every frame.
  shown_ = {player.GetAllSkills(), player.EquippedSkills, player.Dantian.Xinfa, player.Dantian.ExpandedBlocksPos};
  RefreshSkillsUI();
  workbench_->RefreshEquippedSkillList();
  RefreshBallInfoList();
  Part("skillLimitCnt").SetText(workbench_->Editor().SkillLimitText());
  Part("costMpText").SetText(workbench_->Editor().PredictedCostText());
}

void XinfaBoardWidget::RefreshSkillsUI() {
  workbench_->RefreshSkillsUI([](const SceneObject& card, const SkillInstancePtr& skill) {
    // Captures the shared pointer by value, so the skill outlives the list it came from for as
    // long as the card can be pressed.
    card.On(PointerEventType::Down, [skill] { BoardWorkbench::LockSkillHint(*skill); });
    BindHoverHint(
        card, [skill] { BoardWorkbench::ShowSkillHint(*skill); },
        [] { EventManager().Send(GameEventID::OnHideHudHintInfo); });
  });
}

void XinfaBoardWidget::RefreshBallInfoList() {
  const SceneObject list = Part("ballInfo");
  list.ClearChildren();
  for (const auto& [word, count] : workbench_->Editor().ElementCounts()) {
    const SceneObject entry = list.Add();
    entry["TypeText"].SetText(word);
    entry["CountText"].SetText(ToText(count));
  }
}

Task<> XinfaBoardWidget::MergeSkills() {
  co_await NextFrame();
  // The new refresh starts another MergeSkills, so a merge that makes a further one possible is
  // followed up. The chain ends when nothing was levelled up.
  if (co_await MapPlayerLogic::AutoLevelUpSkills(workbench_->Editor().Player())) Refresh();
}

}  // namespace kalvor
