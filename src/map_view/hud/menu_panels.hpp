#pragma once

#include <string>

#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The running log, newest line first.
class LogPanel : public UIWindowWidget {
 public:
  void Open();
  void Add(const std::string& line);

 private:
  void OnSpawn() override;

  std::string text_;
};

// Saving, loading, sound, and the way back to the title.
class SystemMenu : public UIWindowWidget {
 public:
  bool closesOnLoad = true;

 private:
  void OnSpawn() override;
  void Load();
  Task<> AskToLeave();
};

}  // namespace kalvor
