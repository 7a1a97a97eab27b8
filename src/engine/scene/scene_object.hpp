#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/pointer_event.hpp"

class QPainter;
class QQuickItem;

namespace kalvor {

class Component;

// A handle on an item of the scene tree, cheap to copy. On an empty handle, or once the item is gone, changes do
// nothing and questions get empty answers. Changes return the handle, so they chain.
//
// Coordinates are Qt's: y grows downwards and a position is the top left corner within the parent. "The canvas" is
// the whole screen in design units.
class SceneObject {
 public:
  SceneObject() = default;
  SceneObject(QQuickItem* item);

  // An empty item; with no parent, at the top of the current scene.
  static SceneObject Create(std::string_view name, const SceneObject& parent = {});

  // False from the moment it or an ancestor is destroyed.
  explicit operator bool() const;
  bool operator==(const SceneObject& other) const { return item_ == other.item_; }
  QQuickItem* Item() const;

  // Leaves the screen and its parent now; its memory lasts to the end of the frame.
  void Destroy() const;

  // --- The tree
  // The nearest descendant with that `objectName`; "a/b" is the b somewhere in a. A missing one is logged as an error.
  SceneObject operator[](std::string_view path) const;
  // The same for a part that may be missing.
  SceneObject Find(std::string_view path) const;
  SceneObject Parent() const;
  std::string Name() const;
  SceneObject SetName(std::string_view name) const;

  // Where an item names a `container` (a ScrollList does), these work on that.
  QQuickItem* Container() const;
  std::vector<SceneObject> Children() const;
  SceneObject SetParent(const SceneObject& parent, bool worldPositionStays = false) const;
  void ClearChildren() const;
  // A new child made from this item's `delegate`, or from the one that `source` holds in `property`.
  SceneObject Add() const { return Add(*this); }
  SceneObject Add(const SceneObject& source, const char* property = "delegate") const;

  // --- Looks
  SceneObject SetActive(bool active) const;
  bool IsActive() const;  // itself and all its ancestors
  SceneObject SetEnabled(bool enabled) const { return Set("enabled", enabled); }
  SceneObject SetText(std::string_view text) const;  // colour and size tags are understood
  std::string Text() const;
  SceneObject SetPicture(std::string_view address) const { return Set("address", address); }
  SceneObject SetColor(const QColor& color) const { return Set("color", color); }
  SceneObject SetOpacity(double opacity) const { return Set("opacity", opacity); }
  SceneObject SetScale(double scale) const { return Set("scale", scale); }
  SceneObject SetRotation(double degrees) const { return Set("rotation", degrees); }
  // For a `Painted` item. Call it again to have the item painted anew.
  SceneObject SetPainter(std::function<void(QPainter&, QSizeF)> painter) const;

  // Any property of the item; one it does not have is logged as an error.
  template <class T>
  SceneObject Set(const char* property, const T& value) const {
    if constexpr (std::is_convertible_v<T, std::string_view>)
      return Write(property, ToQString(value));
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
      return Write(property, ToQStringList(value));
    else
      return Write(property, QVariant::fromValue(value));
  }
  QVariant Get(const char* property) const;
  bool Has(const char* property) const;
  // Calls back whenever the property changes, in place of the earlier callback for it.
  void Watch(const char* property, std::function<void()> callback) const;

  // --- Place
  QPointF Position() const;
  SceneObject SetPosition(QPointF position) const;
  QPointF Center() const;  // within the parent
  SceneObject SetCenter(QPointF center) const;
  QSizeF Size() const;
  SceneObject SetSize(QSizeF size) const;
  QPointF ToCanvas(QPointF local) const;
  QPointF FromCanvas(QPointF point) const;
  QRectF CanvasRect() const;
  // Rows, columns and layouts place their children just before a frame is drawn; this does it now.
  void RebuildLayout() const;

  // --- The pointer. Listeners add up, and last as long as the item. Buttons have UIExtension::BindButton.
  SceneObject On(PointerEventType type, PointerListener listener) const;
  SceneObject On(PointerEventType type, std::function<void()> listener) const;
  SceneObject RemoveListeners(PointerEventType type) const;

  // --- Components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) const {
    if (!*this) return nullptr;
    auto* component = new T(std::forward<Args>(args)...);
    Attach(*component);
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (Component* component : Components())
      if (auto* wanted = dynamic_cast<T*>(component)) return wanted;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() const {
    T* component = GetComponent<T>();
    return component ? component : AddComponent<T>();
  }
  std::vector<Component*> Components() const;
  // Takes ownership and wakes the component.
  void Attach(Component& component) const;

 private:
  static QString ToQString(std::string_view text) { return QString::fromUtf8(QByteArrayView(text)); }
  static QStringList ToQStringList(const std::vector<std::string>& texts);
  SceneObject Write(const char* property, const QVariant& value) const;

  QPointer<QObject> item_;
};

}  // namespace kalvor
