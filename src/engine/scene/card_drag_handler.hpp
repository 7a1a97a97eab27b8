#pragma once

#include "engine/scene/component.hpp"

namespace kalvor {

// Reports the dragging of a card. It does not move the card: a subscriber does, with UpdatePosition.
class CardDragHandler : public Component {
 public:
  void OnBeginDragEvent(PointerListener listener) { Object().On(PointerEventType::BeginDrag, std::move(listener)); }
  void OnDragEvent(PointerListener listener) { Object().On(PointerEventType::Drag, std::move(listener)); }
  void OnEndDragEvent(PointerListener listener) { Object().On(PointerEventType::EndDrag, std::move(listener)); }

  // Puts the middle of the card at a point of the canvas.
  void UpdatePosition(QPointF position) { Object().SetCenter(Object().Parent().FromCanvas(position)); }
};

}  // namespace kalvor
