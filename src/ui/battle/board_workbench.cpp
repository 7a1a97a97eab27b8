/*
 * Joins the board, the drag container and the skill lists to the editor that works on the player's
 * layout. Awake makes the parts, the Enable methods set the listeners, and RebuildBoard makes and
 * fills the cells. A press on a card or a hold on a cell starts a drag, whose placement goes back
 * through the editor. lastSkillInstance_ remembers the lit skill, which hovering and lifting both
 * have to dim.
 */
#include "ui/battle/board_workbench.hpp"

#include "config/records.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "data/map_player.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_extension.hpp"
#include "ui/battle/shape_ui.hpp"
#include "ui/battle/skill_items.hpp"

namespace kalvor {
namespace {

constexpr double kCoachSeconds = 2.4;

}  // namespace

void BoardWorkbench::Awake() {
  board_ = Part("board").AddComponent<BattleUIBoard>();
  // The container is given this board, so the board has to exist first.
  drag_ = Part("dragBlockContainer").AddComponent<DragBlockContainer>(*board_);
  board_->OnClickBlockUI = [this](GridPos position) {
    if (const SkillInstancePtr skill = Editor().SkillAt(position.x, position.y))
      RunAsync([&] { return UITools::ShowSkillInfoAsync(skill); });
  };
  Tweens::To(Part("coach"), "progress", 1.0, kCoachSeconds).SetEase(QEasingCurve::Linear).SetLoops(Tween::kForever);
  const SceneObject order = Part("orderPanel");
  UIExtension::BindButton(Part("orderButton"), [order] { order.SetActive(!order.IsActive()); });
  UIExtension::BindWayOut(Part("closeOrder"), [order] { order.SetActive(false); });
}

Dantian& BoardWorkbench::RoleBoard() { return Editor().Player()->Dantian; }

void BoardWorkbench::EnableSkillEditing(std::function<void()> onPlaced, std::function<void()> onLifted) {
  drag_->CanPlace = [this](const SetSkillInfo& info) { return Editor().CanPlace(info); };
  drag_->OnSetSkillEvent = [this, onPlaced = std::move(onPlaced)](const SetSkillInfo& info) {
    // A refused placement leaves the lists as they are. Stamp follows onPlaced, so that it still
    // moves the right cells if onPlaced rebuilds them.
    if (!Editor().Place(info)) return;
    onPlaced();
    board_->Stamp(RoleBoard(), *info.skill);
  };
  board_->OnDragBlockUI = [this, onLifted = std::move(onLifted)](GridPos position) { Lift(position, onLifted); };
}

// The skill comes up as it lay and by the cell that is held, so that letting go at once puts it back.
void BoardWorkbench::Lift(GridPos position, const std::function<void()>& onLifted) {
  const SkillInstancePtr skill = Editor().SkillAt(position.x, position.y);
  if (!skill) return;
  // Must be read before the editor takes the skill off the board. The highlight has to go before
  // that too, as its cells are found through the layout.
  const std::optional<SetSkillInfo> lay = Editor().PlacementOf(skill);
  Highlight(nullptr);
  Editor().Lift(position.x, position.y);
  board_->RefreshCD(RoleBoard());
  onLifted();
  LockSkillHint(*skill);
  if (!lay) return drag_->StartDrag(skill, skill->Shape());
  const auto center = lay->blockShape.GetCenterPos();
  // lay->pos is where the shape's centre lies. Holding {4, 5} with the centre {1, 1} at {3, 5}
  // gives {2, 1}, the held cell within the shape.
  drag_->StartDrag(skill, lay->blockShape, position + -lay->pos + GridPos{center.row, center.column});
}

void BoardWorkbench::EnableHoverHints() {
  board_->OnPointEnterBlockUI = [this](GridPos position) {
    // A skill lifted for dragging has locked its hint, and the cells it passes must not replace
    // it.
    if (drag_->IsDragging()) return;
    const SkillInstancePtr skill = Editor().SkillAt(position.x, position.y);
    if (!skill) return EndHover();
    ShowSkillHint(*skill);
    Highlight(skill);
  };
  // Leaving the lit skill's cell for no other cell hides its hint alone: it stays lit until another cell is entered.
  board_->OnPointLeaveBlockUI = [this](GridPos position) {
    const SkillInstancePtr skill = Editor().SkillAt(position.x, position.y);
    if (skill && skill == lastSkillInstance_) return GameEventManager::Instance().Send(GameEventID::OnHideHudHintInfo);
    EndHover();
  };
}

void BoardWorkbench::EndHover() {
  // With nothing lit no event is sent, so a hint that was opened elsewhere is left alone.
  if (lastSkillInstance_) GameEventManager::Instance().Send(GameEventID::OnHideHudHintInfo);
  Highlight(nullptr);
}

void BoardWorkbench::Highlight(const SkillInstancePtr& skill) {
  // The old skill is dimmed first, so entering another cell of the same skill ends with it lit.
  // Either may be null.
  board_->ResetHighLight(RoleBoard(), std::exchange(lastSkillInstance_, skill));
  board_->HighLightSkill(RoleBoard(), skill);
}

void BoardWorkbench::ShowSkillHint(const SkillInstance& skill) {
  GameEventManager::Instance().Send(GameEventID::OnShowHudHintInfo, skill.GetShowName(), skill.GetSkillDesc());
}

void BoardWorkbench::LockSkillHint(const SkillInstance& skill) {
  ShowSkillHint(skill);
  GameEventManager::Instance().Send(GameEventID::OnLockHudHintInfo, true);
}

void BoardWorkbench::RebuildBoard(BattleUIBoard::OperationType type) {
  // The lit cells are about to be replaced, so there is nothing to dim. RefreshCD has to follow
  // BindDantian, as it visits only existing cells.
  lastSkillInstance_ = nullptr;
  Part("xinfaNameText").SetText(Editor().Player()->EquippedXinfa->Data().Name);
  board_->BindDantian(RoleBoard(), type);
  board_->RefreshCD(RoleBoard());
}

void BoardWorkbench::RefreshSkillsUI(const CardGestures& addGestures) {
  const SceneObject list = Part("skillContainer");
  list.ClearChildren();
  for (const SkillInstancePtr& skill : Editor().Player()->Skills) {
    const SceneObject card = list.Add();
    auto* item = card.AddComponent<SkillItemUINew>();
    item->Bind(*skill);
    item->ShowBlock();
    card.On(PointerEventType::Down, [this, card, skill](const PointerEvent& press) {
      TakeFromCard(card, skill, skill->Shape(), press.position);
    });
    addGestures(card, skill);
  }
  // True with three skills owned and none equipped, false for a role that owns none.
  Object().Set("isBare", Editor().Player()->EquippedSkills.empty() && !Editor().Player()->Skills.empty());
}

void BoardWorkbench::TakeFromCard(const SceneObject& card, SkillInstancePtr skill, BlockShape shape,
                                  QPointF pointer) const {
  // A card whose shape is not drawn gives no held cell and a pitch of 0.
  const auto* drawn = card["shape"].GetComponent<ShapeUI>();
  drag_->StartDrag(std::move(skill), std::move(shape), drawn ? drawn->CellAt(pointer) : std::nullopt,
                   drawn ? drawn->Pitch() : 0);
}

void BoardWorkbench::RefreshEquippedSkillList() {
  Part("equipSkill").ClearChildren();
  const auto move = [this](auto step, const SkillInstancePtr& skill) {
    return [=, this] {
      (Editor().*step)(skill);
      // The numbers on the cells follow the order of the equipped skills, so the board is redrawn
      // together with the list.
      board_->RefreshCD(RoleBoard());
      RefreshEquippedSkillList();
    };
  };
  int place = 0;
  for (const SkillInstancePtr& skill : Editor().CastOrder())
    AddOrderRow(skill, ToText(++place), move(&SkillBoardEditor::MoveUp, skill),
                move(&SkillBoardEditor::MoveDown, skill));
  // The companion's skill is listed after the numbered ones, and its row gets no number and no
  // handlers to move it.
  if (const SkillInstancePtr dog = showsCompanion_ ? Editor().CompanionSkill() : nullptr)
    AddOrderRow(dog, "汪", {}, {});
}

void BoardWorkbench::AddOrderRow(const SkillInstancePtr& skill, std::string_view place, std::function<void()> up,
                                 std::function<void()> down) {
  auto* row = ResourceLoader::CreateAssetInstance<SkillItemUI>(SkillItemUI::kTemplate, Part("equipSkill"));
  if (!row) return;
  row->Object().Set("place", place);
  row->Bind(Editor().Player(), skill, std::move(up), std::move(down));
}

}  // namespace kalvor
