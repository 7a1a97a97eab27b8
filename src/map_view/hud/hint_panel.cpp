#include "map_view/hud/hint_panel.hpp"

#include "data/game_event_id.hpp"
#include "engine/scene/ui_extension.hpp"

namespace kalvor {

void HintPanel::Send(const std::string& title, const std::string& desc) {
  EventManager().Send(GameEventID::OnShowHudHintInfo, title, desc);
}

void HintPanel::SendHide() { EventManager().Send(GameEventID::OnHideHudHintInfo); }

void HintPanel::Explain(const SceneObject& object, std::string title, std::string desc) {
  object.On(PointerEventType::Enter, [title, desc] { Send(title, desc); }).On(PointerEventType::Exit, SendHide);
}

void HintPanel::OnSpawn() {
  AddUIEvent(GameEventID::OnShowHudHintInfo, this, &HintPanel::ShowHintInfo);
  AddUIEvent(GameEventID::OnHideHudHintInfo, this, &HintPanel::HideHintInfo);
  AddUIEvent(GameEventID::OnLockHudHintInfo, this, &HintPanel::LockHintInfo);
  UIExtension::BindButton(Part("unlock"), [this] { Clear(); });
  Clear();
}

void HintPanel::ShowHintInfo(const std::string& title, const std::string& desc) {
  if (!isLockHintInfo_) Object().SetText(title + "\n------------------\n" + desc);
}

void HintPanel::HideHintInfo() {
  if (!isLockHintInfo_) Object().SetText("");
}

void HintPanel::LockHintInfo(bool isLock) {
  isLockHintInfo_ = isLock;
  Object().Set("locked", isLock);
}

void HintPanel::Clear() {
  LockHintInfo(false);
  HideHintInfo();
}

}  // namespace kalvor
