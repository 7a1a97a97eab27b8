#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/singleton.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

enum class WindowStackIndex { StackNormal, StackBattle, StackStory, StackTop, StackMax };

struct UIWindowStack {
  WindowStackIndex StackIndex = WindowStackIndex::StackNormal;
  int BaseOrder = 0;
  std::vector<UIWindow*> WindowsList;  // bottom first
};

// Owns the open windows, in four stacks. A pointer to a window is good until the end of the frame in which it closes.
class UIManager : public TSingleton<UIManager> {
 public:
  // Brings the open T to the top, or makes one from the layout `name` (T::kTypeName when empty). Null, and logged,
  // when that fails.
  template <class T>
  T* ShowWindow(std::string_view name = {}) {
    UIWindow* window = GetWindow<T>();
    if (!window || window->AllowMultiInstance()) window = CreateWindow(std::make_unique<T>(), T::kTypeName, name);
    if (window) ShowOnTop(*window);
    return static_cast<T*>(window);
  }

  // Like ShowWindow, but never a second instance.
  template <class T>
  UIWindow* ShowWindowBase() {
    UIWindow* window = GetWindow<T>();
    if (!window) return ShowWindow<T>();
    ShowOnTop(*window);
    return window;
  }

  // Of several instances, these reach the newest.
  template <class T>
  T* GetWindow() const {
    return dynamic_cast<T*>(GetUIWindowByType(T::kTypeName));
  }
  template <class T>
  void CloseWindow() {
    CloseWindow(T::kTypeName);
  }

  UIWindow* GetUIWindowByType(std::string_view typeName) const;
  UIWindow* FindWindow(std::uint32_t windowId) const;

  void CloseWindow(std::string_view typeName);
  void CloseWindow(UIWindow& window);
  void CloseAllWindows();
  void HideAllWindows() { ShowEach(false); }
  void ShowAllWindows() { ShowEach(true); }

  // The stack that ordinary windows go to from now on.
  void SetWindowStackIndex(WindowStackIndex index) { currentStack_ = index; }
  int GetIndexByWindowType(UIWindowType type) const;
  const UIWindowStack& GetUIWindowStack(UIWindowType type) const { return stacks_.at(GetIndexByWindowType(type)); }

  // Runs UpdateTree on every window.
  void OnUpdate();

  // The Escape key: presses the close, cancel or back button of the frontmost window that has one. A window that
  // keeps the pointer from those beneath and has none ignores it.
  void Escape();
  // Where the controls and panels of the shown windows lie on the canvas, but those of `except`: all that meets the
  // pointer, short of a whole screen. For what must keep clear of them.
  std::vector<QRectF> ControlRects(const UIWindow* except = nullptr) const;

  static SceneObject Root();
  // Where the pointer is on the canvas, while a finger is down.
  static std::optional<QPointF> GetMouseDownUiPos();

 protected:
  void Init() override;

 private:
  UIWindow* CreateWindow(std::unique_ptr<UIWindow> window, std::string_view typeName, std::string_view layout);
  void ShowOnTop(UIWindow& window);
  UIWindowStack* TakeFromStack(UIWindow& window);
  void DestroyWindow(UIWindow& window);
  void ShowEach(bool visible);
  std::vector<UIWindow*> AllWindows() const;
  std::vector<UIWindow*> FrontToBack() const;

  std::array<UIWindowStack, static_cast<std::size_t>(WindowStackIndex::StackMax)> stacks_;
  std::map<std::string, UIWindow*, std::less<>> windowsByType_;
  WindowStackIndex currentStack_ = WindowStackIndex::StackNormal;
  std::uint32_t lastWindowId_ = 0;
};

}  // namespace kalvor
