/*
 * Carries hints over the event bus to a panel that shows them, and lets a hint be refreshed while
 * it is up. Static functions send; the panel's listeners receive. A live source cannot travel as
 * an event argument here, so Follow leaves it in a process-wide slot during the send and
 * ShowHintInfo copies it from there. Afterwards a per-frame component asks the source for the
 * current text.
 */
#include "map_view/hud/hint_panel.hpp"

#include "data/game_event_id.hpp"
#include "engine/core/singleton.hpp"
#include "engine/scene/ui_extension.hpp"

namespace kalvor {
namespace {

// The source of the hint on its way over the bus, for the panel that receives it.
struct HintInTransit {
  HintPanel::Source source;
};

// Calls a function on each update, which gives the panel a frame tick without being such a
// component itself.
class EveryFrame final : public Component {
 public:
  std::function<void()> call;

 private:
  void Update() override {
    if (call) call();
  }
};

}  // namespace

void HintPanel::Send(const std::string& title, const std::string& desc) {
  EventManager().Send(GameEventID::OnShowHudHintInfo, title, desc);
}

void HintPanel::Follow(Source source) {
  const auto hint = source();
  if (!hint) return;
  ProcessSlot<HintInTransit>::Get().source = std::move(source);
  Send(hint->first, hint->second);
  // Emptied after the send, or the next plain hint would be taken for one that follows this
  // source. The handover relies on the listeners running inside Send.
  ProcessSlot<HintInTransit>::Get().source = nullptr;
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
  auto* everyFrame = Object().AddComponent<EveryFrame>();
  everyFrame->call = [this] { FollowSource(); };
  everyFrame_ = everyFrame;
  Clear();
}

void HintPanel::OnDespawn() {
  // Its callback holds this panel, so it must go with it. The QPointer is null if the component
  // was destroyed earlier.
  if (everyFrame_) everyFrame_->Remove();
}

void HintPanel::ShowHintInfo(const std::string& title, const std::string& desc) {
  if (isLockHintInfo_) return;
  // For a plain Send the slot is empty, which also ends the following of an earlier hint.
  following_ = ProcessSlot<HintInTransit>::Get().source;
  Show(title, desc);
}

void HintPanel::HideHintInfo() {
  if (isLockHintInfo_) return;
  following_ = nullptr;
  Object().SetText("");
}

// A building's level can change under a hint that stays up, while a message about that change is read.
void HintPanel::FollowSource() {
  if (!following_ || isLockHintInfo_) return;
  if (const auto hint = following_()) return Show(hint->first, hint->second);
  // The source has nothing more to tell: following stops, but the last text stays until it is
  // hidden or replaced.
  following_ = nullptr;
}

void HintPanel::Show(const std::string& title, const std::string& desc) {
  const std::string text = title + "\n------------------\n" + desc;
  // This runs every frame while a source is followed, so an unchanged text is not set again.
  if (Object().Text() != text) Object().SetText(text);
}

void HintPanel::LockHintInfo(bool isLock) {
  isLockHintInfo_ = isLock;
  Object().Set("locked", isLock);
}

void HintPanel::Clear() {
  // Unlocking comes first, because HideHintInfo does nothing while the hint is locked.
  LockHintInfo(false);
  HideHintInfo();
}

}  // namespace kalvor
