#pragma once

#include <vector>

#include "engine/core/event_bus.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/resource_loader.hpp"

namespace kalvor {

class UIWindow;
class UIWindowWidget;

// What windows and widgets share in talking to the event bus.
class UIBase : public Component {
 public:
  static GameEventManager& EventManager() { return GameEventManager::Instance(); }

  bool IsCreated() const { return created_; }
  bool IsDestroyed() const { return !created_; }

  // Listens until this window or widget is destroyed; one handler to an event.
  //   AddUIEvent(GameEventID::OnPlayerLevelUp, this, &Hud::Refresh);
  void AddUIEvent(EventId id, const EventHandler& handler);
  void AddUIEvent(EventId id, auto* object, auto method) { AddUIEvent(id, EventHandler(object, std::move(method))); }
  void ClearAllRegisterEvent();

 protected:
  bool created_ = false;

 private:
  using OwnedEventId = std::variant<std::string, int>;
  std::vector<std::pair<OwnedEventId, EventHandler>> eventTable_;
};

enum class UIWindowBaseType { None, Window, Widget };

// A node of the tree that a window and its widgets form: they are shown, hidden and destroyed together.
class UIWindowBase : public UIBase {
 public:
  virtual UIWindowBaseType BaseType() const { return UIWindowBaseType::None; }
  bool Visible() const { return visible_; }
  UIWindowBase* Parent() const { return parent_; }

  void Show(bool visible);
  void Destroy();

  int SortingOrder() const { return Object().Get("z").toInt(); }
  void SetSortingOrder(int order);

  void RegisterChild(UIWindowBase* child);
  void RemoveWidget(UIWindowWidget* widget);

  // Runs OnUpdate down the tree; false if nothing in it has any use for that.
  bool UpdateTree();

  // --- Making widgets. Each yields the widget, or null when its root is missing or is a widget of that class already.
  // The usual way: `RegisterWidget<RoleInfo>(Part("roleInfo"))`, or `RegisterWidget<ShopRow>(list.Add())`.
  template <class T>
  T* RegisterWidget(const SceneObject& root) {
    return CreateWidget<T>(root);
  }
  template <class T>
  T* CreateWidget(const SceneObject& root, bool visible = true) {
    T* widget = root.GetOrAddComponent<T>();
    return widget && widget->Create(this, visible) ? widget : nullptr;
  }
  template <class T>
  T* CreateWidget(std::string_view path, bool visible = true) {
    const SceneObject root = Object().Find(path);
    if (!root) LogUtils::LogError("CreateWidget failed, path: {0}, widget type: {1}", path, TypeName(typeid(T)));
    return CreateWidget<T>(root, visible);
  }
  // `source` holds the template as its `delegate`. With no parent the widget lies in this object.
  template <class T>
  T* CreateWidgetByTemplate(const SceneObject& source, const SceneObject& parent = {}, bool visible = true) {
    return CreateWidget<T>((parent ? parent : Object()).Add(source), visible);
  }
  template <class T>
  T* CreateWidgetByResPath(std::string_view address, const SceneObject& parent, bool visible = true) {
    return CreateWidget<T>(ResourceLoader::CreateAssetInstance(address, parent), visible);
  }
  // From the layout named T::kTypeName.
  template <class T>
  T* CreateWidgetByType(const SceneObject& parent, bool visible = true) {
    return CreateWidgetByResPath<T>(ResourceLoader::UITemplateAddress(T::kTypeName), parent, visible);
  }
  template <class T>
  std::vector<T*> CreateWidgets(const SceneObject& parent) {
    std::vector<T*> widgets;
    for (const SceneObject& child : parent.Children()) widgets.push_back(CreateWidget<T>(child));
    return widgets;
  }

  // --- Keeping a list of widgets at a length. New ones come from the `delegate` of `source`, else by type.
  template <class T>
  void AdjustIconNum(std::vector<T*>& list, int count, const SceneObject& parent, const SceneObject& source = {}) {
    while (std::ssize(list) < count)
      if (!AppendWidget(list, parent, source)) return;
    RemoveUnuseItem(list, count);
  }
  // The same over several frames. The list must live as long as this object, whose end also ends the work.
  template <class T>
  void AsyncAdjustIconNum(std::vector<T*>& list, int count, const SceneObject& parent, int maxNumPerFrame,
                          std::type_identity_t<std::function<void(T*, int)>> update, const SceneObject& source = {}) {
    RunAsync([&] { return AdjustOverFrames(list, count, parent, std::max(1, maxNumPerFrame), update, source); });
  }
  template <class T>
  static void RemoveUnuseItem(std::vector<T*>& list, int count) {
    for (; std::ssize(list) > std::max(0, count); list.pop_back()) list.back()->Destroy();
  }

 protected:
  // At creation, in this order.
  virtual void ScriptGenerator() {}
  virtual void BindMemberProperty() {}
  virtual void RegisterEvent() {}
  virtual void OnSpawn() {}

  virtual void OnDespawn() {}
  virtual void OnFirstVisible() {}
  virtual void OnVisible() {}
  virtual void OnHidden() {}
  virtual void OnSortingOrderChg() {}
  // Only UpdateTree calls this. For work in every frame override Update.
  virtual void OnUpdate() { hasOverrideUpdate_ = false; }

  void OnDestroy() override { Destroy(); }

  bool CreateBase();
  void RunCreationHooks();

 private:
  template <class T>
  bool AppendWidget(std::vector<T*>& list, const SceneObject& parent, const SceneObject& source) {
    if (IsDestroyed()) return false;
    T* widget = source ? CreateWidgetByTemplate<T>(source, parent) : CreateWidgetByType<T>(parent);
    if (widget) list.push_back(widget);
    return widget != nullptr;
  }

  template <class T>
  Task<> AdjustOverFrames(std::vector<T*>& list, int count, SceneObject parent, int perFrame,
                          std::function<void(T*, int)> update, SceneObject source) {
    for (int i = 0; i < count; ++i) {
      if (i > 0 && i % perFrame == 0) co_await NextFrame();
      if (IsDestroyed()) co_return;
      while (i >= std::ssize(list))
        if (!AppendWidget(list, parent, source)) co_return;
      if (update) update(list[i], i);
    }
    RemoveUnuseItem(list, count);
  }

  void LeaveParent();
  void MarkListChanged();
  void CascadeVisible();
  void CascadeHidden();
  void CascadeSortingOrder();

  UIWindowBase* parent_ = nullptr;
  std::vector<UIWindowBase*> children_;
  std::vector<UIWindowBase*> updatedChildren_;
  bool updateListValid_ = false;
  bool hasOverrideUpdate_ = true;
  bool wasVisible_ = false;
  bool visible_ = false;
};

// A reusable piece of a window.
class UIWindowWidget : public UIWindowBase {
 public:
  UIWindowBaseType BaseType() const override { return UIWindowBaseType::Widget; }
  UIWindow* OwnerWindow() const;

  // Runs the creation steps on the object it is attached to. The parent may be null.
  bool Create(UIWindowBase* parent, bool visible = true);
};

}  // namespace kalvor
