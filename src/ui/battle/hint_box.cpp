#include "ui/battle/hint_box.hpp"

#include "data/game_event_id.hpp"
#include "data/map_player.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/ui_extension.hpp"

namespace kalvor {

std::string InnerArtEffectsText(const XinfaInstance& xinfa) {
  // An effect that always holds has nothing before its colon, not even its colour.
  return ReplaceAll(xinfa.GetDesc(), "\n:", "\n<color=green>") + "（“金4”指丹田里至少摆有4格金）";
}

void BindHoverHint(const SceneObject& item, std::function<void()> show, std::function<void()> hide) {
  // Qt tells of entering the next item before it tells of leaving the last.
  struct LastEntered {
    SceneObject item;
  };
  item.On(PointerEventType::Enter, [item, show = std::move(show)] {
    ProcessSlot<LastEntered>::Get().item = item;
    show();
  });
  item.On(PointerEventType::Exit, [item, hide = std::move(hide)](const PointerEvent& event) {
    if (!event.isTouch && ProcessSlot<LastEntered>::Get().item == item) hide();
  });
}

void HintBox::OnSpawn() {
  AddUIEvent(GameEventID::OnShowHudHintInfo, this, &HintBox::ShowHintInfo);
  AddUIEvent(GameEventID::OnHideHudHintInfo, this, &HintBox::HideHintInfo);
  AddUIEvent(GameEventID::OnLockHudHintInfo, this, &HintBox::LockHintInfo);
  AddUIEvent(GameEventID::OnPlayerAttributeChanged, this, &HintBox::OnPlayerAttrChange);
  UIExtension::BindButton(Part("lockDescButton"), [this] {
    LockHintInfo(false);
    Write("", false);
  });
}

void HintBox::Bind(MapPlayerPtr player) {
  player_ = std::move(player);
  HideHintInfo();
}

void HintBox::ShowHintInfo(const std::string& title, const std::string& desc) {
  Write(title + "\n------------------\n" + desc, false);
}

void HintBox::HideHintInfo() {
  if (player_) Write(InnerArtEffectsText(*player_->EquippedXinfa), true);
}

// What lies on the board decides which effects are unlocked.
void HintBox::OnPlayerAttrChange(const MapPlayerPtr&) {
  if (showsInnerArt_) HideHintInfo();
}

void HintBox::Write(std::string_view text, bool isInnerArt) {
  if (isLockHintInfo_) return;
  showsInnerArt_ = isInnerArt;
  Part("descText").SetText(text);
}

}  // namespace kalvor
