#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include "engine/scene/stage.hpp"

namespace kalvor {

// The game's window and its frame loop. The loop only steps the stage; Qt draws a frame when that has changed
// something, so a screen that waits for the player draws nothing.
class GameWindow {
 public:
  GameWindow();

  // Shows the window and starts the loop, which runs on the application's event loop.
  void Open();

 private:
  void Tick();

  QQuickWindow window_;
  Stage stage_{window_};
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 lastTickNanoseconds_ = 0;
};

}  // namespace kalvor
