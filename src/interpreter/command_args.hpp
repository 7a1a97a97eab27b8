#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvor {

// Content has called a command or a condition with arguments that it cannot use.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments of one call, read by position. A missing argument or a bad number raises a CommandError.
class CommandArgs {
 public:
  CommandArgs(std::string name, std::vector<std::string> values) : name_(std::move(name)), values_(std::move(values)) {}

  // The name under which the command or condition was called.
  const std::string& Name() const { return name_; }
  int Count() const { return static_cast<int>(values_.size()); }
  bool Has(int index) const { return index >= 0 && index < Count(); }

  const std::string& Text(int index) const;
  int Int(int index) const;
  float Float(int index) const;
  double Double(int index) const;
  bool Bool(int index) const;

  // For trailing arguments that content may leave out. One that is there must still be well-formed.
  std::string TextOr(int index, const std::string& fallback) const { return Has(index) ? Text(index) : fallback; }
  int IntOr(int index, int fallback) const { return Has(index) ? Int(index) : fallback; }

  const std::vector<std::string>& All() const { return values_; }
  // The arguments from that position on; none when there are fewer.
  std::span<const std::string> From(int index) const;

  // The call as reports show it: `获得金钱(10, 2)`.
  std::string Describe() const;
  // Raises a CommandError about this call.
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string name_;
  std::vector<std::string> values_;
};

}  // namespace kalvor
