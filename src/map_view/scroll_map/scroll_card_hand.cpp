/*
 * Lays out the hand and leads one card through a drag. Beginning a drag sets draggingCard_, moving
 * needs it and ending takes it away. A release in the upper half flies the card to the middle,
 * destroys it and then raises the error of ReadyForApplyMapCard; elsewhere the card slides home.
 * The role under the pointer is only highlighted and has no say in the drop.
 */
#include "map_view/scroll_map/scroll_card_hand.hpp"

#include <stdexcept>

#include "config/records/map.hpp"
#include "data/map_player.hpp"
#include "engine/scene/card_drag_handler.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/tween.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "map_view/scroll_map/role_views.hpp"
#include "ui/choices/card_item_ui.hpp"
#include "ui/figures/figure.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

constexpr double kRestingScale = 0.7;
constexpr double kWidestPitch = 114;

// Where capsules overlap, the first view in the stage's component order wins.
IScrollMapRoleView* RoleViewAt(QPointF point) {
  for (Component* component : Stage::Instance().Components()) {
    if (auto* view = dynamic_cast<IScrollMapRoleView*>(component); view && view->Covers(point)) return view;
  }
  return nullptr;
}

Task<> ReadyForApplyMapCard(MapCardInstancePtr card) {
  throw std::out_of_range(Format("The card {0} has no effect on the scrolling map.", card->Data().ShowName));
  // Never reached, but it makes this a coroutine, so the exception passes through the task instead
  // of leaving the call directly.
  co_return;
}

}  // namespace

bool ScrollCardHand::IsValidDropPosition(QPointF position) { return position.y() < Stage::Instance().Height() / 2; }

void ScrollCardHand::RefreshCardInfo(const MapPlayer& player) {
  SetTarget(nullptr);
  HintPanel::SendHide();  // A card that goes from under the pointer never hears of its leaving.
  Object().ClearChildren();
  const auto count = static_cast<double>(player.HandCards.size());
  // With a width of 1000, ten cards stand 100 apart, while five would get 200 and are held to 114.
  // The lower bound of 1 keeps an empty hand from dividing by zero.
  const double pitch = std::min(kWidestPitch, Object().Size().width() / std::max(count, 1.0));
  double x = 0;
  for (const MapCardInstancePtr& card : player.HandCards) {
    AddCard(card, {x, 0});
    x += pitch;
  }
}

void ScrollCardHand::AddCard(const MapCardInstancePtr& card, QPointF place) {
  const CardItemUI* view =
      UITools::CreateCardItemUI(card->Data(), [this, card] { RunAsync([&] { return ReadyForApplyMapCard(card); }); });
  if (!view) return;
  const SceneObject item = view->Object().SetParent(Object()).SetPosition(place).SetScale(kRestingScale);
  CardDragHandler& drag = *item.AddComponent<CardDragHandler>();
  drag.OnBeginDragEvent([this, item](const PointerEvent&) { OnCardBeginDrag(item); });
  drag.OnDragEvent([this](const PointerEvent& event) { OnCardDrag(event.position); });
  drag.OnEndDragEvent([this, card, place](const PointerEvent& event) {
    RunAsync([&] { return OnCardEndDrag(card, place, event.position); });
  });
  HintPanel::Explain(item, card->Data().ShowName, card->Data().Desc);
}

void ScrollCardHand::OnCardBeginDrag(const SceneObject& item) {
  // A slide home from an earlier release may still be running and would pull the card away from
  // the pointer.
  Tweens::Kill(item);
  draggingCard_ = item.SetOpacity(0.8).Set("z", 1);
  Tweens::Scale(item, 1, 0.2);
}

void ScrollCardHand::OnCardDrag(QPointF pointer) {
  if (!draggingCard_) return;
  draggingCard_.GetComponent<CardDragHandler>()->UpdatePosition(pointer);
  SetTarget(RoleViewAt(pointer));
}

void ScrollCardHand::SetTarget(IScrollMapRoleView* view) {
  // Runs on every drag event, so it acts only when the target changes.
  if (view && view != targetRoleView_) {
    LogUtils::Log("射线检测到角色");
    LogUtils::Log("{0}", view->Object().Name());
    UITools::ShowTarget(&view->GetFigure());
  } else if (!view && targetRoleView_) {
    UITools::HideTarget();
  }
  targetRoleView_ = view;
}

Task<> ScrollCardHand::OnCardEndDrag(MapCardInstancePtr card, QPointF place, QPointF pointer) {
  // Cleared before the first wait, so that a second end finds no card and returns.
  const SceneObject item = std::exchange(draggingCard_, {});
  if (!item) co_return;
  SetTarget(nullptr);
  if (IsValidDropPosition(pointer)) {
    co_await PlayCardAnimation(item);
    co_await ReadyForApplyMapCard(card);
  } else {
    Tweens::Scale(item, kRestingScale, 0.2);
    // Opacity and height are restored only on arrival, which keeps the card above its neighbours
    // on the way.
    Tweens::Move(item, place, 0.3).OnComplete([item] { item.SetOpacity(1).Set("z", 0); });
  }
}

Task<> ScrollCardHand::PlayCardAnimation(SceneObject item) {
  const QPointF middle = Object().FromCanvas(Stage::Instance().Canvas().CanvasRect().center());
  item.SetEnabled(false);
  HintPanel::SendHide();
  // Not awaited: it grows during the move and is done 0.1 seconds before the shrinking starts.
  Tweens::Scale(item, 1.5, 0.2);
  // Shifts by the gap between the two centres: at x 100 with its centre at 150 and the middle at
  // 500, the card goes to 450.
  co_await Tweens::Move(item, item.Position() + middle - item.Center(), 0.3);
  co_await Tweens::Scale(item, 0.1, 0.1);
  item.Destroy();
}

}  // namespace kalvor
