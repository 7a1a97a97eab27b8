#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

class IPreferencesBackend {
 public:
  virtual ~IPreferencesBackend() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;
  virtual void Flush() = 0;
};

// Small texts by key that outlive the process. They stay in memory until a backend is installed.
namespace Preferences {

void Install(std::shared_ptr<IPreferencesBackend> backend);

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
// Writes the changes now rather than when the game is next idle. A failure is only logged.
void Save();

}  // namespace Preferences

}  // namespace kalvor
