/*
 * Turns unexpected error lines into test failures. While the watch is on, each logged message goes
 * to Judge, which offers errors to the living expectations, newest first, and fails the test if
 * none takes them. Expectations enter the shared list on construction and leave it on destruction.
 */
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

bool IsError(LogType type) { return type != LogType::Log && type != LogType::Warning; }

struct Expectations {
  // Judge holds this lock while it calls Notice; being recursive, it can be locked again by the
  // same thread from there.
  std::recursive_mutex mutex;
  std::vector<ExpectLoggedError*> list;
};

Expectations& TheExpectations() {
  // Allocated and not deleted, so it stays usable while other static objects are destroyed at
  // exit.
  static auto* expectations = new Expectations;
  return *expectations;
}

void Judge(const LogMessage& message) {
  if (!IsError(message.type)) return;
  auto& [mutex, list] = TheExpectations();
  const std::scoped_lock lock(mutex);
  // The innermost expectation answers first.
  const auto taken = [&](ExpectLoggedError* expected) { return expected->Notice(message); };
  if (std::any_of(list.rbegin(), list.rend(), taken)) return;
  ADD_FAILURE() << "Unexpected " << LogTypeName(message.type) << " logged: " << message.text;
}

std::unique_ptr<LogSubscription>& TheWatch() {
  static auto* watch = new std::unique_ptr<LogSubscription>;
  return *watch;
}

}  // namespace

ExpectLoggedError::ExpectLoggedError(std::initializer_list<std::string> parts) : ExpectLoggedError(parts, true) {}

ExpectLoggedError::ExpectLoggedError(std::initializer_list<std::string> parts, bool required) : required_(required) {
  for (const std::string& part : parts) parts_.push_back({part});
  const std::scoped_lock lock(TheExpectations().mutex);
  TheExpectations().list.push_back(this);
}

ExpectLoggedError::~ExpectLoggedError() {
  {
    const std::scoped_lock lock(TheExpectations().mutex);
    std::erase(TheExpectations().list, this);
  }
  if (!required_) return;
  for (const Part& part : parts_) {
    if (part.count == 0) ADD_FAILURE() << "Expected an error line containing \"" << part.text << "\"; none came.";
  }
}

bool ExpectLoggedError::Notice(const LogMessage& message) {
  // A line counts for one part only: given the parts "a" and "ab", the line "ab" goes to "a" and
  // leaves "ab" unmet.
  const auto part = std::ranges::find_if(parts_, [&](const Part& each) { return Contains(message.text, each.text); });
  if (part == parts_.end()) return false;
  ++part->count;
  return true;
}

void WatchLoggedErrors(bool on) {
  if (on)
    TheWatch() = std::make_unique<LogSubscription>(Judge);
  else
    TheWatch().reset();
}

}  // namespace kalvor
