/*
 * Appends log messages as text entries to the current day's file. Messages may arrive on any
 * thread; those from other threads are queued to the thread that made the listener, so the file is
 * written from one thread only. The static SendLog reaches the listener through a shared pointer,
 * set while the listener lives, and starts an upload of the same day's file.
 */
#include "platform/log_listener.hpp"

#include <fcntl.h>

#include <QThread>
#include <cassert>
#include <filesystem>

#include "platform/disk.hpp"
#include "platform/log_upload.hpp"

namespace kalvor {

FeishuLogListener::FeishuLogListener(std::string folder, Calendar now)
    : folder_(std::move(folder)),
      now_(std::move(now)),
      subscription_([this](const LogMessage& message) { OnLogMessageReceived(message); }) {
  assert(!instance_);
  instance_ = this;
  // A failure here is not fatal: opening the file then fails in Append, which drops the line.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

FeishuLogListener::~FeishuLogListener() { instance_ = nullptr; }

void FeishuLogListener::SendLog(const std::string& id, const std::string& roleName) {
  if (!instance_) {
    LogUtils::LogError("There is no log file to send.");
    return;
  }
  const auto upload = [&] {
    return UploadFile(
        id + "_" + roleName, Settings::Current().logUpload, instance_->DayFile(instance_->now_()),
        [] { LogUtils::Log("发送成功"); }, [](const std::string& reason) { LogUtils::LogError(reason); });
  };
  instance_->uploads_.Run(upload).Forget();
}

void FeishuLogListener::OnLogMessageReceived(const LogMessage& message) {
  if (QThread::currentThread() == mainThread_.thread()) {
    Append(message);
  } else {
    // The receiver is a member, so calls still queued when the listener is destroyed are discarded
    // with it.
    QMetaObject::invokeMethod(&mainThread_, [this, message] { Append(message); }, Qt::QueuedConnection);
  }
}

void FeishuLogListener::Append(const LogMessage& message) const {
  // Read once, so that the entry and the file name agree on the day. A queued message gets the
  // time of writing.
  const QDateTime time = now_();
  const std::string entry = Format("{0} {1} [{2}] {3}\n{4}\n\n", time.date().toString(Qt::ISODate).toStdString(),
                                   time.time().toString(Qt::ISODate).toStdString(), LogTypeName(message.type),
                                   message.text, message.stackTrace);
  try {
    FileDescriptor(DayFile(time), O_WRONLY | O_CREAT | O_APPEND).WriteAll(entry);
  } catch (const std::system_error&) {
    // The line is dropped: there is nowhere left to report it, and logging must never stop the game.
    return;
  }
}

std::string FeishuLogListener::DayFile(const QDateTime& time) const {
  return folder_ + "/" + time.date().toString(Qt::ISODate).toStdString() + ".log";
}

}  // namespace kalvor
