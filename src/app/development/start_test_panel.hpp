#pragma once

#include <functional>

#include "engine/scene/ui_window.hpp"

namespace kalvor {

// A bare title: it goes straight to the tile map, with a new run or with the saved one. Leaving that run leads back.
class StartTestPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "StartTestPanel";

  // `onMapOpened` adds the scene's own windows to every run that starts here.
  static StartTestPanel* Open(std::function<void()> onMapOpened = {});

  // Another heading, and a button that closes the title and calls `resume`.
  void OfferToResume(std::string_view heading, std::string_view button, std::function<void()> resume);

 private:
  void OnSpawn() override;
  void StartNewRun();
  void LoadSavedRun();
  void OpenMap();

  std::function<void()> onMapOpened_;
};

}  // namespace kalvor
