#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace kalvor {

// A test fails when the game logs an error, or a task fails unawaited, unless the test has said that
// it expects that line. While one of these lives, error lines that contain one of its parts are
// expected, and the test fails if a part has not come by the time it goes:
//
//   const ExpectLoggedError refused{"未找到Command对应的执行函数：通过 "};
class ExpectLoggedError {
 public:
  ExpectLoggedError(std::initializer_list<std::string> parts);
  virtual ~ExpectLoggedError();
  ExpectLoggedError(const ExpectLoggedError&) = delete;
  ExpectLoggedError& operator=(const ExpectLoggedError&) = delete;

  // Counts the line against the first part that it contains; false when none.
  virtual bool Notice(const LogMessage& message);

 protected:
  ExpectLoggedError(std::initializer_list<std::string> parts, bool required);

 private:
  struct Part {
    std::string text;
    int count = 0;
  };
  std::vector<Part> parts_;
  bool required_ = true;
};

// The same for lines that may or may not come, as where chance or random input decides.
class AllowLoggedError : public ExpectLoggedError {
 public:
  AllowLoggedError(std::initializer_list<std::string> parts) : ExpectLoggedError(parts, false) {}
};

// Lets through every line that `accepts`, as the automatic player's misplays.
class AllowLoggedErrorIf : public ExpectLoggedError {
 public:
  explicit AllowLoggedErrorIf(std::function<bool(const LogMessage&)> accepts)
      : ExpectLoggedError({}, false), accepts_(std::move(accepts)) {}

  bool Notice(const LogMessage& message) override { return accepts_(message); }

 private:
  std::function<bool(const LogMessage&)> accepts_;
};

// From now on, or no longer, fails the running test on every error line that no living expectation
// takes; outside a test, the line fails the whole run. The test main watches from the first test to the last.
void WatchLoggedErrors(bool on);

}  // namespace kalvor
