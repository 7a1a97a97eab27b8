#pragma once

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

class IScrollMapRoleView;

// The hero's map cards on the scrolling map. They can be dragged onto the road, but no card takes effect here.
class ScrollCardHand : public UIWindowWidget {
 public:
  static bool IsValidDropPosition(QPointF position);

  void RefreshCardInfo(const MapPlayer& player);

 private:
  void OnDespawn() override { SetTarget(nullptr); }

  void AddCard(const MapCardInstancePtr& card, QPointF place);
  void OnCardBeginDrag(const SceneObject& item);
  void OnCardDrag(QPointF pointer);
  Task<> OnCardEndDrag(MapCardInstancePtr card, QPointF place, QPointF pointer);
  Task<> PlayCardAnimation(SceneObject item);
  void SetTarget(IScrollMapRoleView* view);

  SceneObject draggingCard_;
  QPointer<Component> targetRoleView_;
};

}  // namespace kalvor
