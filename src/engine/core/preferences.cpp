/*
 * Sends reads and writes of short texts to one backend held in a process-wide slot. Until another
 * is installed, the slot holds an in-memory map whose Flush does nothing, so what is written to it
 * is lost with the process.
 */
#include "engine/core/preferences.hpp"

#include <map>

#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

class MemoryPreferences : public IPreferencesBackend {
 public:
  std::optional<std::string> Get(std::string_view key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }
  void Set(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }
  void Flush() override {}

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

struct Installed {
  std::shared_ptr<IPreferencesBackend> backend = std::make_shared<MemoryPreferences>();
};

IPreferencesBackend& Backend() { return *ProcessSlot<Installed>::Get().backend; }

}  // namespace

void Preferences::Install(std::shared_ptr<IPreferencesBackend> backend) {
  // A null pointer puts a new, empty MemoryPreferences back, so Backend() has something to
  // dereference.
  ProcessSlot<Installed>::Get() = backend ? Installed{std::move(backend)} : Installed{};
}

bool Preferences::HasKey(std::string_view key) { return Backend().Get(key).has_value(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // A key stored with an empty text gives that text; the fallback is for absent keys.
  return Backend().Get(key).value_or(std::string(fallback));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Backend().Set(key, value); }

void Preferences::Save() { Backend().Flush(); }

}  // namespace kalvor
