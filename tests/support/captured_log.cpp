/*
 * Answers questions about the captured messages by scanning them anew on each call, so the lists
 * returned are copies in the order of logging.
 */
#include "support/captured_log.hpp"

#include <algorithm>

namespace kalvor {
namespace {

std::vector<std::string> TextsOf(const std::vector<LogMessage>& messages, bool (*wanted)(LogType)) {
  std::vector<std::string> texts;
  for (const LogMessage& message : messages) {
    if (wanted(message.type)) texts.push_back(message.text);
  }
  return texts;
}

}  // namespace

std::vector<std::string> CapturedLog::Lines() const {
  return TextsOf(messages_, [](LogType) { return true; });
}

std::vector<std::string> CapturedLog::Warnings() const {
  return TextsOf(messages_, [](LogType type) { return type == LogType::Warning; });
}

std::vector<std::string> CapturedLog::Errors() const {
  // Defined by exclusion, so a further log type would count as an error here.
  return TextsOf(messages_, [](LogType type) { return type != LogType::Log && type != LogType::Warning; });
}

int CapturedLog::Count(std::string_view part) const {
  // The qualifier is needed: inside the class, the member Contains hides the free function.
  const auto matches = [&](const LogMessage& message) { return kalvor::Contains(message.text, part); };
  return static_cast<int>(std::ranges::count_if(messages_, matches));
}

}  // namespace kalvor
