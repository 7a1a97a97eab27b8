/*
 * Keeps the parts of a place apart and rebuilds the whole report after each change.
 */
#include "config/config_error.hpp"

namespace kalvor {

void ConfigError::InField(const std::string& step) {
  // An index attaches without a dot: "[0]" inside "initTalents" gives "initTalents[0]", while
  // "key" inside "[2]" gives "[2].key".
  const bool needsDot = !field_.empty() && !field_.starts_with('[');
  field_ = step + (needsDot ? "." : "") + field_;
  WriteReport();
}

void ConfigError::InRecord(std::string record) {
  record_ = std::move(record);
  WriteReport();
}

void ConfigError::InFile(std::string file) {
  file_ = std::move(file);
  WriteReport();
}

void ConfigError::WriteReport() {
  report_ = file_;
  const auto add = [this](const char* label, const std::string& place) {
    if (!place.empty()) report_ += (report_.empty() ? "" : ", ") + (label + place);
  };
  add("record ", record_);
  add("field ", field_);
  report_ += ": " + problem_;
}

}  // namespace kalvor
