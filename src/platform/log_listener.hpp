#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// While it lives, appends every log line to the day's file, yyyy-MM-dd.log, and can send that file to the team's chat.
// It belongs to the process rather than to a scene, so there is only ever one. Make it on the main thread.
class FeishuLogListener {
 public:
  using Calendar = std::function<QDateTime()>;

  explicit FeishuLogListener(std::string folder, Calendar now = [] { return QDateTime::currentDateTime(); });
  ~FeishuLogListener();

  // Uploads the day's file to the chat named in the settings, and logs how that went.
  static void SendLog(const std::string& id, const std::string& roleName);

 private:
  void OnLogMessageReceived(const LogMessage& message);
  void Append(const LogMessage& message) const;
  std::string DayFile(const QDateTime& time) const;

  static inline FeishuLogListener* instance_ = nullptr;

  std::string folder_;
  Calendar now_;
  QObject mainThread_;
  TaskGroup uploads_;
  LogSubscription subscription_;
};

}  // namespace kalvor
