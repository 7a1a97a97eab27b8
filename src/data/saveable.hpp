// Links between objects by identity, for whoever stores them apart from each other. The run's own save needs none of
// it: that is written by value (save_schema.hpp) and relinked by BindData.
#pragma once

#include <string>
#include <string_view>

namespace kalvor {

class ISaveable {
 public:
  virtual std::string_view SType() const = 0;
  // Gives the object a UUID if it has none, and notes who owns it.
  virtual void OnSave();
  // Finds the owner, which must have been loaded first, and registers the object with the SaveManager.
  virtual void OnLoad();

  std::string UUID;

 protected:
  ISaveable() = default;
  ISaveable(const ISaveable&) = default;
  ISaveable(ISaveable&&) = default;
  ISaveable& operator=(const ISaveable&) = default;
  ISaveable& operator=(ISaveable&&) = default;
  ~ISaveable() = default;
};

// The objects of one load, by type and UUID. It does not own them: they must stay in place until the next Save.
namespace SaveManager {

// Starts afresh.
void Save();
// Fails for a second object of the same type and UUID.
void SetData(ISaveable& object);
// Logs an error and yields null when there is none.
ISaveable* GetData(std::string_view type, const std::string& uuid);

}  // namespace SaveManager
}  // namespace kalvor
