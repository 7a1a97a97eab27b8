#pragma once

#include <string>

#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The hint text of a heads-up display, which anything may fill through the event bus.
class HintPanel : public UIWindowWidget {
 public:
  static void Send(const std::string& title, const std::string& desc);
  static void SendHide();
  // Sends the hint for as long as the pointer is on the object.
  static void Explain(const SceneObject& object, std::string title, std::string desc);

  void ShowHintInfo(const std::string& title, const std::string& desc);
  void HideHintInfo();
  // A locked hint ignores the two above, and shows the button that clears it.
  void LockHintInfo(bool isLock);
  void Clear();

 private:
  void OnSpawn() override;

  bool isLockHintInfo_ = false;
};

}  // namespace kalvor
