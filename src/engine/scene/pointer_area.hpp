#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "engine/scene/pointer_event.hpp"

namespace kalvor {

// The base of everything in the kit that can be pressed: it gives mouse and finger one set of events.
class PointerArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool hovered MEMBER hovered_ NOTIFY stateChanged)
  Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY stateChanged)
  Q_PROPERTY(bool handCursor MEMBER handCursor_)
  Q_PROPERTY(bool stopsWheel MEMBER stopsWheel_)
  // A layout marks what it binds itself, such as the veil of a dropdown's list.
  Q_PROPERTY(bool wayOut READ IsWayOut WRITE SetWayOut)

 public:
  static constexpr auto kUnderlayName = "pointerUnderlay";

  explicit PointerArea(QQuickItem* parent = nullptr);

  // The item itself if it is an area, else one laid under its children. That one lets presses through to what
  // lies beneath until it has a listener that needs them.
  static PointerArea& Of(QQuickItem& item);

  // Where the area lies that last told a listener of the pointer; empty if it is gone.
  static QRectF LastSourceRect();

  void AddListener(PointerEventType type, PointerListener listener);
  bool Listens(PointerEventType type) const;
  // What a click would do, for a key that stands for one.
  void Activate();
  void RemoveListeners(PointerEventType type);
  void FingerLifted() { SetHovered(false); }
  // For the window manager: a window came in front while this area was held. A release over a part of it that takes
  // the pointer then ends the press without a click, as the window stood between the finger and the area.
  void CoverWith(QQuickItem& window);
  bool IsPressed() const { return pressed_; }
  // Whether an enabled, shown area under `root` that takes presses lies at `scenePoint`.
  static bool TakesPointerAt(QQuickItem& root, QPointF scenePoint);
  // Whether its click leads out of its window, so that Escape may press it.
  bool IsWayOut() const { return wayOut_; }
  void SetWayOut(bool wayOut = true) { wayOut_ = wayOut; }

 Q_SIGNALS:
  void stateChanged();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Entry {
    PointerEventType type;
    PointerListener listener;
  };

  void Raise(PointerEventType type);
  void SetHovered(bool hovered);
  void EndPress(PointerEventType how);

  bool IsCoveredAt(QPointF scenePoint) const;

  std::vector<Entry> listeners_;
  std::vector<QPointer<QQuickItem>> covers_;  // windows that came in front during the press
  QPointF pressPosition_;
  bool takesPresses_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool dragging_ = false;
  bool doubleClicked_ = false;  // the press is the second of a double click
  bool handCursor_ = false;
  bool stopsWheel_ = false;
  bool wayOut_ = false;
};

}  // namespace kalvor
