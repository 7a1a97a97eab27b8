#pragma once

#include <stdexcept>
#include <string>

namespace kalvor {

// Why the tables could not be loaded. `what()` is the report for whoever edits them:
// "kalvor_tbrole.json, record 2 (侠客), field initTalents[0]: expected a string".
class ConfigError : public std::exception {
 public:
  explicit ConfigError(std::string problem) : problem_(std::move(problem)), report_(problem_) {}

  const char* what() const noexcept override { return report_.c_str(); }

  // The place is filled in from the inside out, as the error leaves each reader.
  void InField(const std::string& step);
  void InRecord(std::string record);
  void InFile(std::string file);

 private:
  void WriteReport();

  std::string problem_, field_, record_, file_, report_;
};

// A table file is missing or is not JSON.
class ConfigFileError : public ConfigError {
 public:
  using ConfigError::ConfigError;
};

// A field is missing or of the wrong kind.
class ConfigFormatError : public ConfigError {
 public:
  using ConfigError::ConfigError;
};

class DuplicateKeyError : public ConfigError {
 public:
  using ConfigError::ConfigError;
};

}  // namespace kalvor
