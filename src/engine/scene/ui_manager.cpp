#include "engine/scene/ui_manager.hpp"

#include <algorithm>

#include "engine/scene/canvas_util.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

constexpr int kOrdersPerStack = 1000;

SceneObject InstantiateLayout(std::string_view typeName, std::string_view layout) {
  const std::string address = ResourceLoader::UITemplateAddress(layout);
  const SceneObject object = ResourceLoader::CreateAssetInstance(address, UIManager::Root()).SetName(layout);
  if (!object) {
    LogUtils::LogError("Can not load the layout {0} from {1}", layout, address);
    return {};
  }
  const std::string declared = object.Get("windowClass").toString().toStdString();
  if ((declared.empty() ? layout : declared) == typeName) return object;
  LogUtils::LogError("The layout {0} does not declare windowClass: \"{1}\"", layout, typeName);
  object.Destroy();
  return {};
}

}  // namespace

SceneObject UIManager::Root() { return Stage::Instance().UIRoot(); }

UIWindow* UIManager::CreateWindow(std::unique_ptr<UIWindow> created, std::string_view typeName,
                                  std::string_view layout) {
  if (layout.empty()) layout = typeName;
  const SceneObject object = InstantiateLayout(typeName, layout);
  if (!object) return nullptr;

  UIWindow& window = *created.release();
  object.Attach(window);
  if (++lastWindowId_ == 0) ++lastWindowId_;
  window.windowId_ = lastWindowId_;
  if (window.NeedCenterUI() && !window.IsNewUI())
    CanvasUtil::SetDesignSize(object);
  else
    CanvasUtil::SetMax(object);

  bool succeeded = false;
  Guarded([&] { succeeded = window.Create(); });
  if (succeeded) return windowsByType_[std::string(typeName)] = &window;
  LogUtils::LogError("window create failed, typeName:{0}", layout);
  window.Destroy();
  return nullptr;
}

void UIManager::ShowOnTop(UIWindow& window) {
  const bool isTop = window.GetWindowType() == UIWindowType::WindowTop;
  Stack& stack = stacks_.at(static_cast<std::size_t>(isTop ? WindowStackIndex::StackTop : currentStack_));
  const Stack* former = TakeFromStack(window);
  stack.push_back(&window);
  if (former && former != &stack) Arrange(*former);
  Arrange(stack);
}

UIManager::Stack* UIManager::TakeFromStack(UIWindow& window) {
  for (Stack& stack : stacks_)
    if (std::erase(stack, &window) > 0) return &stack;
  return nullptr;
}

// A hook may open or close windows. That arranges the stack anew, and the walk it interrupted gives way.
void UIManager::Arrange(const Stack& stack) {
  const Stack windows = stack;
  const int baseOrder = kOrdersPerStack * static_cast<int>(&stack - stacks_.data() + 1);
  for (int i = 0; i < std::ssize(windows) && stack == windows; ++i) {
    UIWindow& window = *windows[i];
    const bool fixed = window.IsFixedSortingOrder();
    window.SetSortingOrder(baseOrder + (fixed ? window.FixedAdditionalOrder() : UIWindow::kMaxCanvasSortingOrder * i));
  }
  bool covered = false;
  for (auto window = windows.rbegin(); window != windows.rend() && stack == windows; ++window) {
    (*window)->Show(!covered);
    covered = covered || (*window)->IsFullScreen();
  }
}

UIWindow* UIManager::GetUIWindowByType(std::string_view typeName) const {
  const auto entry = windowsByType_.find(typeName);
  return entry == windowsByType_.end() ? nullptr : entry->second;
}

UIWindow* UIManager::FindWindow(std::uint32_t windowId) const {
  const auto windows = AllWindows();
  const auto window = std::ranges::find(windows, windowId, &UIWindow::WindowId);
  return window == windows.end() ? nullptr : *window;
}

std::vector<UIWindow*> UIManager::AllWindows() const {
  std::vector<UIWindow*> windows;
  for (const Stack& stack : stacks_) windows.insert(windows.end(), stack.begin(), stack.end());
  return windows;
}

void UIManager::CloseWindow(std::string_view typeName) {
  if (UIWindow* window = GetUIWindowByType(typeName)) CloseWindow(*window);
}

void UIManager::CloseWindow(UIWindow& window) {
  const Stack* stack = TakeFromStack(window);
  if (!stack) return;
  DestroyWindow(window);
  Arrange(*stack);
}

void UIManager::CloseAllWindows() {
  for (Stack& stack : stacks_) {
    while (!stack.empty()) {
      UIWindow& top = *stack.back();
      stack.pop_back();
      DestroyWindow(top);
    }
  }
}

void UIManager::DestroyWindow(UIWindow& window) {
  std::erase_if(windowsByType_, [&](const auto& entry) { return entry.second == &window; });
  window.Destroy();
}

void UIManager::ShowEach(bool visible) {
  for (UIWindow* window : AllWindows()) window->Show(visible);
}

void UIManager::OnUpdate() {
  for (UIWindow* window : AllWindows()) window->UpdateTree();
}

}  // namespace kalvor
