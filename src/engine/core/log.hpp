#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/text.hpp"

namespace kalvor {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  std::string stackTrace;
};

// Where every log line ends up; usable from any thread. While nobody listens, warnings and errors
// go to standard error and the rest is dropped.
namespace EngineLog {
void Write(LogType type, std::string text, std::string stackTrace = {});
// Prints anything but an information line on standard error.
void PrintProblem(const LogMessage& message);
}  // namespace EngineLog

// Hears every log line for as long as it lives, on the thread that wrote the line.
class LogSubscription {
 public:
  explicit LogSubscription(std::function<void(const LogMessage&)> listener);
  ~LogSubscription();
  LogSubscription(const LogSubscription&) = delete;
  LogSubscription& operator=(const LogSubscription&) = delete;

  void Deliver(const LogMessage& message) const { listener_(message); }

 private:
  std::function<void(const LogMessage&)> listener_;
};

// Writes "Name:message". A message without arguments is taken as it stands, braces and all; with
// arguments it is a "{0}" format.
class EngineLogger {
 public:
  constexpr explicit EngineLogger(const char* name) : name_(name) {}

  constexpr std::string_view Name() const { return name_; }

  void Debug(std::string_view message, const auto&... args) const { Write(LogType::Log, message, args...); }
  void Info(std::string_view message, const auto&... args) const { Write(LogType::Log, message, args...); }
  void Warn(std::string_view message, const auto&... args) const { Write(LogType::Warning, message, args...); }
  void Error(std::string_view message, const auto&... args) const { Write(LogType::Error, message, args...); }
  void Fatal(std::string_view message, const auto&... args) const { Write(LogType::Error, message, args...); }

  // Switches for the holder's own use: writing does not consult them.
  bool IsTraceEnabled = false;
  bool IsDebugEnabled = false;
  bool IsInfoEnabled = false;
  bool IsWarnEnabled = false;
  bool IsErrorEnabled = false;
  bool IsFatalEnabled = false;

 private:
  void Write(LogType type, std::string_view message) const;
  void Write(LogType type, std::string_view format, const auto& first, const auto&... rest) const {
    Write(type, Format(format, first, rest...));
  }

  std::string_view name_;
};

using ILogger = EngineLogger;

// constexpr ILogger kLogger = LogManager::GetLogger("ShopLogic");
namespace LogManager {
constexpr ILogger GetLogger(const char* name) { return ILogger(name); }
}  // namespace LogManager

// Lines without a logger's name in front.
namespace LogUtils {

inline void Log(std::string_view message) { EngineLog::Write(LogType::Log, std::string(message)); }
inline void LogWarning(std::string_view message) { EngineLog::Write(LogType::Warning, std::string(message)); }
inline void LogError(std::string_view message) { EngineLog::Write(LogType::Error, std::string(message)); }
inline void Fatal(std::string_view message) { LogError(message); }

void Log(std::string_view format, const auto& first, const auto&... rest) {
  EngineLog::Write(LogType::Log, Format(format, first, rest...));
}
void LogWarning(std::string_view format, const auto& first, const auto&... rest) {
  EngineLog::Write(LogType::Warning, Format(format, first, rest...));
}
void LogError(std::string_view format, const auto& first, const auto&... rest) {
  EngineLog::Write(LogType::Error, Format(format, first, rest...));
}

}  // namespace LogUtils

}  // namespace kalvor
