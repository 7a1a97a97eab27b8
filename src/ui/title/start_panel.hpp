#pragma once

#include "engine/core/publisher.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

// The title. It logs the player in, and asks the start procedure for a new or a saved run.
class StartPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "StartPanel";

  bool IsFullScreen() const override { return true; }

 private:
  void OnSpawn() override;
  void TellOfSetAsideSaves();
  Task<> CheckAccount();
  Task<> Login();
  void Admit(const PublisherAccount& account);
};

}  // namespace kalvor
