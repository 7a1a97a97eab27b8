#include "engine/scene/ui_manager.hpp"

#include <QQuickItem>
#include <algorithm>
#include <map>

#include "engine/scene/canvas_util.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/pointer_area.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

constexpr int kOrdersPerStack = 1000;

SceneObject InstantiateLayout(std::string_view typeName, std::string_view layout) {
  const std::string address = ResourceLoader::UITemplateAddress(layout);
  SceneObject object = ResourceLoader::CreateAssetInstance(address, UIManager::Root()).SetName(layout);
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

// In both walks a hook may open or close windows. That arranges the stack anew, and the walk it interrupted gives way.
void ResortStackUI(const UIWindowStack& stack) {
  const auto windows = stack.WindowsList;
  for (int i = 0; i < std::ssize(windows) && stack.WindowsList == windows; ++i) {
    UIWindow& window = *windows[i];
    const int offset =
        window.IsFixedSortingOrder() ? window.FixedAdditionalOrder() : UIWindow::kMaxCanvasSortingOrder * i;
    window.SetSortingOrder(stack.BaseOrder + offset);
  }
}

void ShowTopUI(const UIWindowStack& stack) {
  const auto windows = stack.WindowsList;
  bool covered = false;
  for (auto window = windows.rbegin(); window != windows.rend() && stack.WindowsList == windows; ++window) {
    (*window)->Show(!covered);
    covered = covered || (*window)->IsFullScreen();
  }
}

// The layer of the canvas, or the window, that holds the item: the child of the canvas or of the window root on its
// way.
QQuickItem* Holder(QQuickItem& item) {
  const QQuickItem* windows = UIManager::Root().Item();
  QQuickItem* holder = &item;
  while (holder->parentItem() && holder->parentItem() != windows &&
         holder->parentItem() != Stage::Instance().Canvas().Item())
    holder = holder->parentItem();
  return holder;
}

// A press that began beneath a window brought to the front is no longer the player's to finish there: the window takes
// the pointer where it lies, and the lists on the overlay lie above every window.
void CoverPressesBeneath(QQuickItem& front) {
  if (!Input::IsAnythingDown() && Input::Touches().empty()) return;  // nothing is held
  for (PointerArea* area : Stage::Instance().Canvas().Item()->findChildren<PointerArea*>()) {
    if (!area->IsPressed() || front.isAncestorOf(area)) continue;
    const QQuickItem* holder = Holder(*area);
    const bool inAWindow = holder->parentItem() == UIManager::Root().Item();
    const bool beneath = inAWindow ? holder->z() < front.z() : holder != Stage::Instance().Overlay().Item();
    if (beneath) area->CoverWith(front);
  }
}

void Arrange(const UIWindowStack& stack) {
  ResortStackUI(stack);
  ShowTopUI(stack);
}

// Its window marked it so; Escape presses it only where a click could.
bool IsWayOut(const PointerArea& area) {
  return area.IsWayOut() && area.isVisible() && area.isEnabled() && area.Listens(PointerEventType::Click);
}

bool IsWholeScreen(const QRectF& rect) {
  return rect.width() >= Stage::Instance().Width() && rect.height() >= Stage::Instance().Height();
}

// A list open on the overlay (a dropdown's) is in front of every window, and its veil closes it as a click beside it
// would. Escape closes the frontmost such list and does nothing else; whatever else lies on the overlay is left alone.
bool CloseOverlaid() {
  PointerArea* front = nullptr;
  std::multimap<qreal, QQuickItem*> children;
  for (QQuickItem* child : Stage::Instance().Overlay().Item()->childItems()) children.emplace(child->z(), child);
  for (const auto& [z, child] : children) {
    auto* area = qobject_cast<PointerArea*>(child);
    if (area && area->IsWayOut() && area->isVisible() && area->isEnabled()) front = area;
  }
  if (front) front->Activate();
  return front != nullptr;
}

void FindControls(QQuickItem& item, std::vector<QRectF>& rects) {
  if (!item.isVisible()) return;
  if (qobject_cast<PointerArea*>(&item)) {
    const QRectF rect = SceneObject(&item).CanvasRect();
    if (!IsWholeScreen(rect)) rects.push_back(rect);
  }
  for (QQuickItem* child : item.childItems()) FindControls(*child, rects);
}

// In the order they are drawn, so the last one found lies in front.
void FindWaysOut(QQuickItem& item, PointerArea*& front, bool& blocks) {
  if (!item.isVisible()) return;
  if (auto* area = qobject_cast<PointerArea*>(&item)) {
    if (IsWayOut(*area)) front = area;
    blocks = blocks || IsWholeScreen(SceneObject(area).CanvasRect());
  }
  // Children of equal z are drawn in their order.
  std::multimap<qreal, QQuickItem*> children;
  for (QQuickItem* child : item.childItems()) children.emplace(child->z(), child);
  for (const auto& [z, child] : children) FindWaysOut(*child, front, blocks);
}

}  // namespace

void UIManager::Init() {
  for (int i = 0; i < std::ssize(stacks_); ++i)
    stacks_[i] = {.StackIndex = static_cast<WindowStackIndex>(i), .BaseOrder = kOrdersPerStack * (i + 1)};
}

SceneObject UIManager::Root() { return Stage::Instance().UIRoot(); }

std::optional<QPointF> UIManager::GetMouseDownUiPos() {
  return Input::Touches().empty() ? std::nullopt : std::optional(Input::PointerPosition());
}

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

int UIManager::GetIndexByWindowType(UIWindowType type) const {
  return static_cast<int>(type == UIWindowType::WindowTop ? WindowStackIndex::StackTop : currentStack_);
}

void UIManager::ShowOnTop(UIWindow& window) {
  UIWindowStack& stack = stacks_.at(GetIndexByWindowType(window.GetWindowType()));
  const UIWindowStack* former = TakeFromStack(window);
  stack.WindowsList.push_back(&window);
  if (former && former != &stack) Arrange(*former);
  Arrange(stack);
  CoverPressesBeneath(*window.Object().Item());
}

UIWindowStack* UIManager::TakeFromStack(UIWindow& window) {
  for (UIWindowStack& stack : stacks_)
    if (std::erase(stack.WindowsList, &window) > 0) return &stack;
  return nullptr;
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
  for (const UIWindowStack& stack : stacks_)
    windows.insert(windows.end(), stack.WindowsList.begin(), stack.WindowsList.end());
  return windows;
}

void UIManager::CloseWindow(std::string_view typeName) {
  if (UIWindow* window = GetUIWindowByType(typeName)) CloseWindow(*window);
}

void UIManager::CloseWindow(UIWindow& window) {
  const UIWindowStack* stack = TakeFromStack(window);
  if (!stack) return;
  DestroyWindow(window);
  Arrange(*stack);
}

void UIManager::CloseAllWindows() {
  for (UIWindowStack& stack : stacks_) {
    while (!stack.WindowsList.empty()) {
      UIWindow& top = *stack.WindowsList.back();
      stack.WindowsList.pop_back();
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

std::vector<UIWindow*> UIManager::FrontToBack() const {
  std::vector<UIWindow*> windows;
  for (auto stack = stacks_.rbegin(); stack != stacks_.rend(); ++stack)
    windows.insert(windows.end(), stack->WindowsList.rbegin(), stack->WindowsList.rend());
  return windows;
}

void UIManager::Escape() {
  if (CloseOverlaid()) return;
  for (UIWindow* window : FrontToBack()) {
    if (!window->Visible() || !window->Object().IsActive()) continue;
    PointerArea* wayOut = nullptr;
    bool blocks = false;
    FindWaysOut(*window->Object().Item(), wayOut, blocks);
    if (wayOut) return wayOut->Activate();
    if (blocks) return;
  }
}

std::vector<QRectF> UIManager::ControlRects(const UIWindow* except) const {
  std::vector<QRectF> rects;
  for (UIWindow* window : AllWindows())
    if (window != except && window->Visible() && window->Object().IsActive())
      FindControls(*window->Object().Item(), rects);
  return rects;
}

void UIManager::OnUpdate() {
  for (UIWindow* window : AllWindows()) window->UpdateTree();
}

}  // namespace kalvor
