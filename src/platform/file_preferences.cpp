/*
 * Keeps preferences as text in an INI file through QSettings. Set changes the settings object, and
 * Flush makes it write to the file.
 */
#include "platform/file_preferences.hpp"

#include "engine/core/log.hpp"

namespace kalvor {

FilePreferences::FilePreferences(const std::string& folder)
    : settings_(QString::fromStdString(folder + "/preferences.ini"), QSettings::IniFormat) {}

std::optional<std::string> FilePreferences::Get(std::string_view key) const {
  const QVariant value = settings_.value(key);
  // Invalid means that the key is absent; a stored empty text still comes back as a value.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void FilePreferences::Set(std::string_view key, std::string_view value) {
  settings_.setValue(key, QString::fromUtf8(QByteArrayView(value)));
}

void FilePreferences::Flush() {
  settings_.sync();
  if (settings_.status() == QSettings::AccessError) {
    LogUtils::LogWarning("Cannot write the preferences to {0}", settings_.fileName().toStdString());
  }
}

}  // namespace kalvor
