/*
 * Turns Qt's mouse and hover events into one sequence of pointer events for listeners. A left
 * press sets the pressed state, movement may turn it into a drag, and a release or a lost grab
 * ends it through EndPress. A click follows a release inside that neither ended a drag nor fell on
 * a window that came in front meanwhile.
 */
#include "engine/scene/pointer_area.hpp"

#include <QCursor>
#include <algorithm>

#include "engine/scene/guarded.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene_object.hpp"

namespace kalvor {
namespace {

using enum PointerEventType;

constexpr double kDragThreshold = 8;

SceneObject& LastSource() {
  static SceneObject source;
  return source;
}

}  // namespace

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setAcceptHoverEvents(true);
}

// An underlay made earlier is found again by its name, so repeated calls for one item share the
// same area and listeners.
PointerArea& PointerArea::Of(QQuickItem& item) {
  if (auto* area = qobject_cast<PointerArea*>(&item)) return *area;
  if (auto* area = item.findChild<PointerArea*>(kUnderlayName, Qt::FindDirectChildrenOnly)) return *area;
  auto* area = new PointerArea(&item);
  area->setObjectName(kUnderlayName);
  area->takesPresses_ = false;
  // Below its siblings, so that the item's own children get the pointer first.
  area->setZ(-1);
  const auto fit = [area, &item] { area->setSize(item.size()); };
  connect(&item, &QQuickItem::widthChanged, area, fit);
  connect(&item, &QQuickItem::heightChanged, area, fit);
  fit();
  return *area;
}

QRectF PointerArea::LastSourceRect() { return LastSource().CanvasRect(); }

void PointerArea::AddListener(PointerEventType type, PointerListener listener) {
  // Hovering alone does not need presses. Once set, the flag stays set even if the listeners are
  // removed.
  if (type != Enter && type != Exit) takesPresses_ = true;
  if (listener) listeners_.push_back({type, std::move(listener)});
}

void PointerArea::RemoveListeners(PointerEventType type) {
  std::erase_if(listeners_, [type](const Entry& entry) { return entry.type == type; });
}

bool PointerArea::Listens(PointerEventType type) const {
  return std::ranges::find(listeners_, type, &Entry::type) != listeners_.end();
}

void PointerArea::Activate() {
  Q_EMIT clicked();
  Raise(Click);
}

void PointerArea::CoverWith(QQuickItem& window) {
  if (pressed_) covers_.emplace_back(&window);
}

// A hidden or disabled item rules out its whole subtree. Children are searched even where the
// point lies outside their parent, as they may reach beyond it.
bool PointerArea::TakesPointerAt(QQuickItem& root, QPointF scenePoint) {
  if (!root.isVisible() || !root.isEnabled()) return false;
  if (auto* area = qobject_cast<PointerArea*>(&root);
      area && area->takesPresses_ && area->contains(area->mapFromScene(scenePoint)))
    return true;
  const QList<QQuickItem*> children = root.childItems();
  return std::ranges::any_of(children, [&](QQuickItem* child) { return TakesPointerAt(*child, scenePoint); });
}

bool PointerArea::IsCoveredAt(QPointF scenePoint) const {
  return std::ranges::any_of(covers_, [&](const QPointer<QQuickItem>& window) {
    return window && SceneObject(window.data()) && TakesPointerAt(*window, scenePoint);
  });
}

void PointerArea::Raise(PointerEventType type) {
  if (!Listens(type)) return;
  // Set only when there is a listener, so an area nobody listens to does not displace the last
  // source.
  LastSource() = this;
  const PointerEvent event{Input::PointerPosition(), Input::IsTouch(), doubleClicked_};
  // A listener may rebind or destroy this very area.
  for (const auto& entry : std::vector(listeners_))
    if (entry.type == type && SceneObject(this)) Guarded([&] { entry.listener(event); });
}

void PointerArea::SetHovered(bool hovered) {
  // Repeated hover events stop here, so Enter and Exit alternate.
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  if (handCursor_) setCursor(Qt::PointingHandCursor);
  Q_EMIT stateChanged();
  Raise(hovered ? Enter : Exit);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
  if (Input::IsTouch()) {
    SetHovered(true);
    Input::NoteTouched(*this);
  }
  // A press that is not accepted goes on to whatever lies beneath.
  event->setAccepted(takesPresses_);
  if (!takesPresses_ || event->button() != Qt::LeftButton) return;
  pressed_ = true;
  doubleClicked_ = false;
  covers_.clear();
  pressPosition_ = event->scenePosition();
  Q_EMIT stateChanged();
  Raise(Down);
}

// Qt drops the second of two quick taps unless its double click is accepted. It comes after that press.
void PointerArea::mouseDoubleClickEvent(QMouseEvent* event) {
  event->setAccepted(takesPresses_);
  doubleClicked_ = pressed_;
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  // Without a drag listener a press does not become a drag, and a release inside still clicks
  // however far the pointer went.
  const bool draggable = Listens(BeginDrag) || Listens(Drag) || Listens(EndDrag);
  // The distance is the sum of both axes: 5 across and 3 down makes 8 and is not yet a drag, 5 and
  // 4 makes 9 and is.
  if (!dragging_ && draggable && (event->scenePosition() - pressPosition_).manhattanLength() > kDragThreshold) {
    dragging_ = true;
    // Keeps a scrolling list around the area from taking the pointer over in mid-drag.
    setKeepMouseGrab(true);
    Raise(BeginDrag);
  }
  if (dragging_) Raise(Drag);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
  const bool inside = contains(event->position());
  if (event->button() == Qt::RightButton) {
    if (inside) Raise(RightClick);
    return;
  }
  if (!pressed_) return;
  // Must be worked out before EndPress, which clears both the drag and the covering windows.
  const bool click = inside && !dragging_ && !IsCoveredAt(event->scenePosition());
  EndPress(Up);
  if (!click) return;
  Q_EMIT clicked();
  Raise(Click);
}

void PointerArea::mouseUngrabEvent() {
  // An ungrab that comes after the release finds the press over, so a press does not end in both
  // Up and Cancel.
  if (pressed_) EndPress(Cancel);
}

void PointerArea::EndPress(PointerEventType how) {
  // The state is cleared before listeners run, so they find the area released and a new press
  // starts afresh. EndDrag comes after Up or Cancel.
  pressed_ = false;
  covers_.clear();
  setKeepMouseGrab(false);
  Q_EMIT stateChanged();
  Raise(how);
  if (std::exchange(dragging_, false)) Raise(EndDrag);
}

// Qt goes on hovering where a finger last was; a finger's own entering and leaving follow its press.
void PointerArea::hoverEnterEvent(QHoverEvent* event) { hoverMoveEvent(event); }

void PointerArea::hoverMoveEvent(QHoverEvent*) {
  if (!Input::IsTouch()) SetHovered(true);
}

void PointerArea::hoverLeaveEvent(QHoverEvent*) {
  // While a finger is down, leaving does not end the hover.
  if (!Input::IsTouch() || !Input::IsPointerDown()) SetHovered(false);
}

void PointerArea::wheelEvent(QWheelEvent* event) { event->setAccepted(stopsWheel_); }

}  // namespace kalvor
