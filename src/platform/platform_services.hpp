#pragma once

#include "engine/core/log.hpp"
#include "platform/log_listener.hpp"
#include "platform/user_folders.hpp"

namespace kalvor {

// While it lives, the game has the real machine behind it: log file, settings, saves, preferences and sound. Without
// one, as in tests, everything stays in memory and silent. Make it after the Qt application and before the window.
//
// The settings come from the environment: KALVOR_CLIENT_ID and KALVOR_CLIENT_TOKEN for the publisher platform;
// KALVOR_LOG_HOST, KALVOR_LOG_APP_ID, KALVOR_LOG_APP_SECRET and KALVOR_LOG_CHAT_ID for the log upload.
class PlatformServices {
 public:
  explicit PlatformServices(const UserFolders& folders = UserFolders::Standard());
  ~PlatformServices();

  // Such a copy cannot save, so it should not let anyone play.
  bool IsSecondCopy() const { return isSecondCopy_; }

 private:
  FeishuLogListener logFile_;
  LogSubscription console_;
  QtMessageHandler earlierQtHandler_ = nullptr;
  bool isSecondCopy_ = false;
};

}  // namespace kalvor
