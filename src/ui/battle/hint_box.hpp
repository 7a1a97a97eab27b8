#pragma once

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// Shows the hints that are sent on the event bus, and between them the effects of a role's inner art.
class HintBox : public UIWindowWidget {
 public:
  void Bind(MapPlayerPtr player);

 protected:
  void OnSpawn() override;

 private:
  void ShowHintInfo(const std::string& title, const std::string& desc);
  void HideHintInfo();
  void LockHintInfo(bool isLock) { isLockHintInfo_ = isLock; }
  void OnPlayerAttrChange(const MapPlayerPtr&);
  void Write(std::string_view text, bool isInnerArt);

  MapPlayerPtr player_;
  bool isLockHintInfo_ = false;
  bool showsInnerArt_ = false;
};

// The inner art's effects as the windows show them, with a key to their conditions.
std::string InnerArtEffectsText(const XinfaInstance& xinfa);

// Calls `show` as the pointer comes over the item, and `hide` as the mouse leaves it for anything but another such
// item. What a finger has touched stays to be read after it lifts.
void BindHoverHint(const SceneObject& item, std::function<void()> show, std::function<void()> hide);

}  // namespace kalvor
