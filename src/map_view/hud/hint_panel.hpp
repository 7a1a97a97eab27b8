#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QPointer>

#include "engine/scene/component.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The hint text of a heads-up display, which anything may fill through the event bus.
class HintPanel : public UIWindowWidget {
 public:
  static void Send(const std::string& title, const std::string& desc);
  // The title and description of something that may change while its hint is up; nothing once it is gone.
  using Source = std::function<std::optional<std::pair<std::string, std::string>>()>;
  // Sends the hint as Send does; the panel of the map then follows the source for as long as it shows that hint.
  static void Follow(Source source);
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
  void OnDespawn() override;
  void FollowSource();
  void Show(const std::string& title, const std::string& desc);

  bool isLockHintInfo_ = false;
  Source following_;
  QPointer<Component> everyFrame_;
};

}  // namespace kalvor
