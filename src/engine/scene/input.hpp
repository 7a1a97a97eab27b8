#pragma once

#include <QPointF>
#include <span>

class QEvent;

namespace kalvor {

class PointerArea;

struct Touch {
  int fingerId = 0;
  QPointF position;
  bool began = false;  // in this frame
  bool ended = false;  // in this frame; the touch is listed for the last time
};

// What the whole window has seen, whichever item took the events: for code that asks once a frame, such as a drag
// that outlives the item it began on. Positions are on the canvas. "Was…" means since the previous frame.
namespace Input {

// The mouse, or the first finger if a finger came last.
QPointF PointerPosition();
bool IsTouch();

// The first finger counts as the left button.
bool IsPointerDown(Qt::MouseButton button = Qt::LeftButton);
bool WasPointerPressed(Qt::MouseButton button = Qt::LeftButton);
bool WasPointerReleased(Qt::MouseButton button = Qt::LeftButton);

// In the order in which the fingers came down.
std::span<const Touch> Touches();

// In notches, positive away from the player.
double WheelDelta();

// Any key, button or finger.
bool IsAnythingDown();
bool IsKeyDown(Qt::Key key);
bool WasKeyPressed(Qt::Key key);
bool WasKeyReleased(Qt::Key key);

// For the stage and its pointer areas.
void Observe(const QEvent& event, double canvasScale);
void NoteTouched(PointerArea& area);
void EndFrame();
void Reset();

}  // namespace Input
}  // namespace kalvor
