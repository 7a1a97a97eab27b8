#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"

namespace kalvor {

// Collects what is logged while it lives, which also keeps it off the console.
class CapturedLog {
 public:
  const std::vector<LogMessage>& Messages() const { return messages_; }
  // Every text, with its logger's name in front.
  std::vector<std::string> Lines() const;
  std::vector<std::string> Warnings() const;
  // Errors and failures of tasks.
  std::vector<std::string> Errors() const;

  // How many lines contain `part`.
  int Count(std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<LogMessage> messages_;
  LogSubscription subscription_{[this](const LogMessage& message) { messages_.push_back(message); }};
};

}  // namespace kalvor
