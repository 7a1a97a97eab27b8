#pragma once

#include <cstdlib>

#include "autoplay/journal.hpp"
#include "run/map_game_manager.hpp"
#include "support/screen/screen_player.hpp"

namespace kalvor {

inline int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// The shipped game on a screen. A fault in the log fails the test the moment it is written; the errors with which the
// rules turn down a misplay do not.
class PlaythroughTest : public testing::Test {
 protected:
  explicit PlaythroughTest(int seed) : process_(seed) { Shrink(); }
  ~PlaythroughTest() override {
    CancelAllTasks();
    UIManager::Instance().CloseAllWindows();
  }

  // Drawing is most of what a move costs, so the window is small but for its pictures.
  void Shrink() { screen.Resize(480, 270); }
  void Screenshot(std::string_view name) {
    screen.Resize(1920, 1080);
    screen.Screenshot(name);
    Shrink();
  }

  std::function<bool(std::string_view)> isExcused = [](std::string_view) { return false; };

 private:
  // Qt would draw whenever some real time has passed, and what is hovered changes with a drawing: no seed would repeat.
  bool drawsOnlyWhenAsked_ = qputenv("QT_QPA_UPDATE_IDLE_TIME", "100000000");
  FreshProcess process_;
  AllowLoggedErrorIf misplays_{
      [this](const LogMessage& message) { return !IsFault(message) || isExcused(message.text); }};

 protected:
  Screen screen;
};

}  // namespace kalvor
