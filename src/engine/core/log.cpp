/*
 * Passes a log line, under one process-wide lock, to the subscriptions in the order they were
 * made, or to standard error when there are none. A subscription puts its own address in the
 * shared list when constructed and takes it out when destroyed. Lines from a logger get its name
 * in front and then go the same way.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace kalvor {
namespace {

struct Subscribers {
  std::recursive_mutex mutex;  // A listener may itself log.
  std::vector<const LogSubscription*> list;
};

// Never destroyed, so that destructors may still log while the process exits.
Subscribers& TheSubscribers() {
  static auto* subscribers = new Subscribers;
  return *subscribers;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  // Indexed by the enum's value, so the order must match LogType: Warning is 2 and picks the third
  // name.
  constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
  return kNames[static_cast<int>(type)];
}

void EngineLog::PrintProblem(const LogMessage& message) {
  if (message.type == LogType::Log) return;
  std::fputs(Format("[{0}] {1}\n", LogTypeName(message.type), message.text).c_str(), stderr);
}

void EngineLog::Write(LogType type, std::string text, std::string stackTrace) {
  const LogMessage message{type, std::move(text), std::move(stackTrace)};
  auto& [mutex, list] = TheSubscribers();
  const std::scoped_lock lock(mutex);
  if (list.empty()) PrintProblem(message);
  // By index, with the size read anew each time: a listener that subscribes another makes the
  // vector grow, which would invalidate iterators.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->Deliver(message);
}

LogSubscription::LogSubscription(std::function<void(const LogMessage&)> listener) : listener_(std::move(listener)) {
  const std::scoped_lock lock(TheSubscribers().mutex);
  TheSubscribers().list.push_back(this);
}

LogSubscription::~LogSubscription() {
  // Waits until a delivery on another thread is over, so the listener is not destroyed in the
  // middle of its call.
  const std::scoped_lock lock(TheSubscribers().mutex);
  std::erase(TheSubscribers().list, this);
}

void EngineLogger::Write(LogType type, std::string_view message) const {
  std::string text;
  text.reserve(name_.size() + 1 + message.size());
  text.append(name_).append(":").append(message);
  EngineLog::Write(type, std::move(text));
}

}  // namespace kalvor
