/*
 * Keeps one shared record of pointer, finger, wheel and key state that other code can poll.
 * Observe updates it as Qt events arrive, and EndFrame clears what was true for one frame only, so
 * EndFrame has to come after that frame's polling. The first finger also works the left button.
 * Areas passed to NoteTouched are told at the end of a frame once that button is up.
 */
#include "engine/scene/input.hpp"

#include <QPointer>
#include <QSet>
#include <QTouchEvent>
#include <algorithm>
#include <vector>

#include "engine/scene/pointer_area.hpp"

namespace kalvor::Input {
namespace {

// Mouse buttons or keys.
struct Switches {
  // What is held now, and what changed in this frame. A tap that begins and ends within one frame
  // is in both pressed and released, but not in down.
  QSet<int> down, pressed, released;

  void Set(int code, bool isDown) {
    // A repeated report of the same state is no change, and must not count as a new press.
    if (down.contains(code) == isDown) return;
    (isDown ? pressed : released).insert(code);
    if (isDown)
      down.insert(code);
    else
      down.remove(code);
  }
  void ReleaseAll() { released.unite(std::exchange(down, {})); }
  void EndFrame() {
    pressed.clear();
    released.clear();
  }
};

struct State {
  QPointF position;
  bool isTouch = false;
  // The id of the finger that acts as the mouse, or -1 for none.
  int firstFinger = -1;
  double wheel = 0;
  Switches buttons, keys;
  std::vector<Touch> touches;
  // An area may be deleted before the finger lifts; its pointer then turns null.
  std::vector<QPointer<PointerArea>> touchedAreas;
};

State& Current() {
  static State state;
  return state;
}

void ObserveMouse(State& state, const QMouseEvent& event, double scale) {
  // Qt can make mouse events out of touches. Counting them would clear isTouch and report the
  // finger twice.
  if (event.source() != Qt::MouseEventNotSynthesized) return;
  state.isTouch = false;
  // At a scale of 0.5, a click at 400 in the window is at 800 on the canvas.
  state.position = event.position() / scale;
  // A move carries no button of its own to record.
  if (event.type() != QEvent::MouseMove) state.buttons.Set(event.button(), event.type() != QEvent::MouseButtonRelease);
}

void ObserveFinger(State& state, const QEventPoint& point, double scale) {
  const auto isDown = [](const Touch& touch) { return !touch.ended; };
  auto touch =
      std::ranges::find_if(state.touches, [&](const Touch& t) { return isDown(t) && t.fingerId == point.id(); });
  if (touch == state.touches.end()) {
    // Asked before the new touch is inserted. A finger leads only if no other is down: when the
    // first lifts and a second stays, neither the second nor a third takes over.
    if (std::ranges::none_of(state.touches, isDown)) state.firstFinger = point.id();
    // The search ended at the end of the list, so this appends and keeps the order of landing.
    touch = state.touches.insert(touch, Touch{.fingerId = point.id(), .position = {}, .began = true});
  }
  touch->position = point.position() / scale;
  touch->ended = point.state() == QEventPoint::Released;
  if (point.id() != state.firstFinger) return;
  state.position = touch->position;
  state.buttons.Set(Qt::LeftButton, !touch->ended);
  if (touch->ended) state.firstFinger = -1;
}

// The window will not hear of these releases.
void LetGo(State& state) {
  state.buttons.ReleaseAll();
  state.keys.ReleaseAll();
  // The touches stay listed as ended until EndFrame removes them.
  for (Touch& touch : state.touches) touch.ended = true;
}

}  // namespace

QPointF PointerPosition() { return Current().position; }
bool IsTouch() { return Current().isTouch; }
bool IsPointerDown(Qt::MouseButton button) { return Current().buttons.down.contains(button); }
bool WasPointerPressed(Qt::MouseButton button) { return Current().buttons.pressed.contains(button); }
bool WasPointerReleased(Qt::MouseButton button) { return Current().buttons.released.contains(button); }
std::span<const Touch> Touches() { return Current().touches; }
double WheelDelta() { return Current().wheel; }
bool IsAnythingDown() { return !Current().keys.down.isEmpty() || !Current().buttons.down.isEmpty(); }
bool IsKeyDown(Qt::Key key) { return Current().keys.down.contains(key); }
bool WasKeyPressed(Qt::Key key) { return Current().keys.pressed.contains(key); }
bool WasKeyReleased(Qt::Key key) { return Current().keys.released.contains(key); }

void Observe(const QEvent& event, double canvasScale) {
  State& state = Current();
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: ObserveMouse(state, static_cast<const QMouseEvent&>(event), canvasScale); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      state.isTouch = true;
      for (const auto& point : static_cast<const QTouchEvent&>(event).points())
        ObserveFinger(state, point, canvasScale);
      break;
    // Qt reports 120 for one notch. Events within a frame add up, so 120 and 240 give 3.
    case QEvent::Wheel: state.wheel += static_cast<const QWheelEvent&>(event).angleDelta().y() / 120.0; break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // A held key repeats as releases and presses, which would look like new strokes.
      if (const auto& key = static_cast<const QKeyEvent&>(event); !key.isAutoRepeat())
        state.keys.Set(key.key(), event.type() == QEvent::KeyPress);
      break;
    case QEvent::TouchCancel:
    case QEvent::FocusOut: LetGo(state); break;
    default: break;
  }
}

void NoteTouched(PointerArea& area) { Current().touchedAreas.emplace_back(&area); }

void EndFrame() {
  State& state = Current();
  state.buttons.EndFrame();
  state.keys.EndFrame();
  state.wheel = 0;
  // Ended touches go only now, so that each could be seen as ended during the frame.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : state.touches) touch.began = false;
  if (IsPointerDown()) return;
  // The list is taken out first, so an area that calls NoteTouched from here joins a new list and
  // does not disturb this loop.
  for (const auto& area : std::exchange(state.touchedAreas, {}))
    if (area) area->FingerLifted();
}

void Reset() { Current() = {}; }

}  // namespace kalvor::Input
