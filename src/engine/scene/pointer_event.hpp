#pragma once

#include <QPointF>
#include <functional>

namespace kalvor {

enum class PointerEventType {
  Enter,  // a finger enters as it touches and leaves as it lifts
  Exit,
  Down,
  Up,
  Cancel,  // in place of Up, when a scrolling list takes the press over
  Click,   // left button or finger, released inside without a drag
  RightClick,
  BeginDrag,
  Drag,
  EndDrag,
};

struct PointerEvent {
  QPointF position;  // on the canvas
  bool isTouch = false;
  bool isDoubleClick = false;  // the second press, and what follows it, of a double click or a double tap
};

using PointerListener = std::function<void(const PointerEvent&)>;

}  // namespace kalvor
