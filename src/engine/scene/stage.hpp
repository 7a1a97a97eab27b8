#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.hpp"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace kalvor {

// The scene tree in a window, and the frame that drives it. One exists at a time.
//
// Everything lies on the canvas, which fills the window and is scaled so that the design size just fits: it grows
// wider than 1920 on a wide screen and taller than 1080 on a narrow one. Layouts know it as the singleton `Stage`.
class Stage : public QObject {
  Q_OBJECT
  Q_PROPERTY(double width READ Width NOTIFY resized)
  Q_PROPERTY(double height READ Height NOTIFY resized)
  Q_PROPERTY(QObject* overlay READ OverlayItem CONSTANT)

 public:
  static constexpr QSize kDesignSize{1920, 1080};

  explicit Stage(QQuickWindow& window);
  ~Stage() override;
  static Stage& Instance();

  // One frame: the clock and its tasks, the components, the tweens, and then the freeing of what was destroyed.
  void Step(double realSeconds);

  double Width() const { return canvas_.Size().width(); }
  double Height() const { return canvas_.Size().height(); }
  // Window units to a canvas unit.
  double Scale() const { return scale_; }

  const SceneObject& Canvas() const { return canvas_; }
  // The canvas's layers from the back. A scene load clears only the first.
  const SceneObject& SceneRoot() const { return sceneRoot_; }
  const SceneObject& PersistentRoot() const { return persistentRoot_; }
  const SceneObject& UIRoot() const { return uiRoot_; }
  const SceneObject& Overlay() const { return overlay_; }

  Q_INVOKABLE QString richText(const QString& markup, bool onDarkGround) const;

  // For SceneObject and ResourceLoader.
  QQmlComponent* Template(const std::string& fileAddress);  // null when there is no such file
  static SceneObject Instantiate(QQmlComponent& source, QQuickItem& parent);
  static QQmlComponent* TemplateOf(const QQuickItem& item);  // null unless it was instantiated from one
  void Wake(Component& component, const SceneObject& object);
  // Takes the item off the screen at once, and frees it at the end of the frame unless another holds it.
  void Discard(QQuickItem& item);
  bool IsDiscarded(const QQuickItem& item) const;
  // An item belongs to the one that made it. Ours, and a layout's own parts, lie in their owner. What a Loader or a
  // Repeater makes is theirs alone to free, wherever it lies (a dropdown's list lies on the overlay).
  static bool IsHeldElsewhere(const QQuickItem& item);
  const std::vector<QPointer<Component>>& Components() const { return components_; }

 Q_SIGNALS:
  void resized();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QObject* OverlayItem() const;
  void FitCanvas();
  void ForEachActiveComponent(void (*call)(Component&));
  void FreeDiscarded();

  QQuickWindow& window_;
  std::unique_ptr<QQmlEngine> engine_;
  std::map<std::string, std::unique_ptr<QQmlComponent>> templates_;
  std::vector<QPointer<Component>> components_;
  SceneObject canvas_, sceneRoot_, persistentRoot_, uiRoot_, overlay_, discarded_;
  double scale_ = 1;
};

}  // namespace kalvor
