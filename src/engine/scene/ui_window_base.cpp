/*
 * Keeps the tree of windows and widgets: creation, showing and hiding, sorting order, updates and
 * destruction. CreateBase has to succeed before the creation hooks run, and its created_ flag then
 * guards Show, UpdateTree and Destroy. Each change to the children or their visibility marks the
 * update lists stale up to the root, and UpdateTree rebuilds them on its next pass.
 */
#include "engine/scene/ui_window_base.hpp"

#include <QQuickItem>
#include <algorithm>

#include "engine/scene/guarded.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

void UIBase::AddUIEvent(EventId id, const EventHandler& handler) {
  const auto* number = std::get_if<int>(&id.value);
  // The table outlives this call, so a textual id is stored as an owned string and not as the
  // caller's view.
  const auto key = number ? OwnedEventId(*number) : OwnedEventId(std::string(std::get<std::string_view>(id.value)));
  if (std::ranges::any_of(eventTable_, [&](const auto& entry) { return entry.first == key; })) {
    const std::string name = std::visit([](const auto& value) { return ToText(value); }, key);
    return LogUtils::LogError("{0} already has a handler of the event {1}.", Object().Name(), name);
  }
  EventManager().AddEventListener(id, handler);
  eventTable_.emplace_back(key, handler);
}

void UIBase::ClearAllRegisterEvent() {
  for (const auto& [id, handler] : std::exchange(eventTable_, {}))
    std::visit([&](const auto& value) { EventManager().RemoveEventListener(value, handler); }, id);
}

bool UIWindowBase::CreateBase() {
  if (created_) {
    LogUtils::LogError("UIBase has created: {0}", Object().Name());
    return false;
  }
  // Without a scene object the flag stays false, so IsDestroyed holds and Destroy does nothing.
  created_ = static_cast<bool>(Object());
  return created_;
}

void UIWindowBase::RunCreationHooks() {
  ScriptGenerator();
  BindMemberProperty();
  RegisterEvent();
  OnSpawn();
}

void UIWindowBase::Show(bool visible) {
  if (IsDestroyed() || !Object() || visible == visible_) return;
  visible_ = visible;
  if (visible) {
    Object().SetActive(true);
    CascadeVisible();
  } else {
    // The hooks run while the object is still active. Showing goes the other way round: active
    // first, then the hooks.
    CascadeHidden();
    if (!Object()) LogUtils::LogError("ui bug, hiden destory gameobject: {0}", Object().Name());
    Object().SetActive(false);
  }
  MarkListChanged();
}

// The cascades walk copies: a hook may add or destroy widgets, and those stay readable to the end of the frame.
void UIWindowBase::CascadeVisible() {
  for (UIWindowBase* child : std::vector(children_))
    if (child->Object().IsActive()) child->CascadeVisible();
  // Children have been told before their parent here. The flag is set before the hook runs, so
  // OnFirstVisible comes once, however often the node is hidden and shown again.
  if (!std::exchange(wasVisible_, true)) OnFirstVisible();
  OnVisible();
}

void UIWindowBase::CascadeHidden() {
  for (UIWindowBase* child : std::vector(children_))
    if (child->Object().IsActive()) child->CascadeHidden();
  OnHidden();
}

void UIWindowBase::CascadeSortingOrder() {
  for (UIWindowBase* child : std::vector(children_))
    if (child->visible_) child->CascadeSortingOrder();
  OnSortingOrderChg();
}

void UIWindowBase::SetSortingOrder(int order) {
  if (order == SortingOrder()) return;
  Object().Set("z", order);
  CascadeSortingOrder();
}

void UIWindowBase::Destroy() {
  // The flag drops first: a nested call returns at once, and the children below can see that their
  // parent is being destroyed.
  if (!std::exchange(created_, false)) return;
  // Taking the whole list leaves children_ empty, so a child's LeaveParent has nothing to erase
  // and cannot disturb this loop.
  for (UIWindowBase* child : std::exchange(children_, {})) child->Destroy();
  Guarded([this] { OnDespawn(); });
  ClearAllRegisterEvent();
  // A layout goes in one piece: its bindings would miss a widget that was torn out of it first.
  const bool goesWithParent = parent_ && parent_->IsDestroyed() && Object() && parent_->Object() &&
                              parent_->Object().Item()->isAncestorOf(Object().Item());
  LeaveParent();
  if (!goesWithParent) Object().Destroy();
}

void UIWindowBase::RegisterChild(UIWindowBase* child) {
  if (!child) return;
  // Leaving the old parent first keeps a child in one list at a time. Registering it again with
  // the same parent moves it to the end.
  child->LeaveParent();
  child->parent_ = this;
  children_.push_back(child);
  MarkListChanged();
}

void UIWindowBase::LeaveParent() {
  UIWindowBase* parent = std::exchange(parent_, nullptr);
  if (parent && std::erase(parent->children_, this) > 0) parent->MarkListChanged();
}

void UIWindowBase::RemoveWidget(UIWindowWidget* widget) {
  if (widget && widget->Parent() == this) widget->Destroy();
}

void UIWindowBase::MarkListChanged() {
  // The walk goes up to the root because an ancestor may have dropped this whole branch from its
  // updatedChildren_.
  for (UIWindowBase* node = this; node; node = node->parent_) node->updateListValid_ = false;
}

bool UIWindowBase::UpdateTree() {
  if (!visible_ || IsDestroyed()) return false;
  // The list is marked valid before the children run, so a change made during their OnUpdate marks
  // it stale again and the next pass rebuilds it.
  if (std::exchange(updateListValid_, true)) {
    for (UIWindowBase* child : updatedChildren_) child->UpdateTree();
  } else {
    updatedChildren_.clear();
    for (UIWindowBase* child : std::vector(children_))
      if (child->UpdateTree()) updatedChildren_.push_back(child);
  }
  // The base OnUpdate clears this flag and an override that does not call it leaves it set. A
  // plain node with no child in need of updates thus returns false, and its parent skips it until
  // a list changes.
  hasOverrideUpdate_ = true;
  OnUpdate();
  return hasOverrideUpdate_ || !updatedChildren_.empty();
}

UIWindow* UIWindowWidget::OwnerWindow() const {
  for (UIWindowBase* node = Parent(); node; node = node->Parent())
    if (node->BaseType() == UIWindowBaseType::Window) return static_cast<UIWindow*>(node);
  return nullptr;
}

bool UIWindowWidget::Create(UIWindowBase* parent, bool visible) {
  if (!CreateBase()) return false;
  // Registered before the hooks run, so that they can already use Parent and OwnerWindow.
  if (parent) parent->RegisterChild(this);
  RunCreationHooks();
  // A new widget's visible_ is already false, so Show(false) would return early; the object is
  // therefore deactivated directly.
  if (visible)
    Show(true);
  else
    Object().SetActive(false);
  return true;
}

}  // namespace kalvor
