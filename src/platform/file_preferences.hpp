#pragma once

#include <QSettings>

#include "engine/core/preferences.hpp"

namespace kalvor {

// Preferences in the file preferences.ini of a folder.
class FilePreferences : public IPreferencesBackend {
 public:
  explicit FilePreferences(const std::string& folder);

  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string_view value) override;
  void Flush() override;

 private:
  QSettings settings_;
};

}  // namespace kalvor
