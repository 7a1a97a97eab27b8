#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>
#include <string>

class QQuickItem;

namespace kalvor {

// Whether a window reaches anybody: on the offscreen and minimal platforms nobody sits in front of it.
bool HasDisplay();

// A plain window with a message and a button that closes it, for what keeps the game from starting. It needs nothing
// of the game, neither its assets nor its tables, since those may be what failed.
class ErrorWindow {
 public:
  explicit ErrorWindow(const std::string& message);
  ~ErrorWindow();
  ErrorWindow(const ErrorWindow&) = delete;
  ErrorWindow& operator=(const ErrorWindow&) = delete;

  void Open();
  // Opens it, and returns once the player has closed it.
  void RunUntilClosed();

  QQuickWindow& Window() { return window_; }

 private:
  QQuickWindow window_;
  QQmlEngine engine_;
  std::unique_ptr<QQuickItem> layout_;
};

}  // namespace kalvor
