#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"

namespace kalvor {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// JSON texts by key.
using SaveObjects = std::map<std::string, std::string, std::less<>>;

// Where the save files are kept. A file is named without folder or extension.
class ISaveBackend {
 public:
  virtual ~ISaveBackend() = default;

  // Null when there is no such file; valid until the next write. Raises SaveError when the file is
  // there but cannot be used.
  virtual const SaveObjects* Read(std::string_view file) = 0;
  // Adds or replaces all of the objects or none of them. Raises SaveError unless they are safely stored.
  virtual void Write(std::string_view file, SaveObjects changes) = 0;
  // The names, without folder, under which damaged files have been kept since the last call.
  virtual std::vector<std::string> TakeSetAside() { return {}; }
  // Whether, when the file was first read, its newest copy was unreadable and the copy before it was read instead.
  virtual bool ReadsPreviousCopy(std::string_view /*file*/) { return false; }
};

class MemorySaveBackend : public ISaveBackend {
 public:
  const SaveObjects* Read(std::string_view file) override;
  void Write(std::string_view file, SaveObjects changes) override;

  // Acts out a full disk.
  bool failWrites = false;

 private:
  std::map<std::string, SaveObjects, std::less<>> files_;
};

// Objects by key in a save file. Everything stays in memory until a backend is installed.
namespace SaveStore {

inline constexpr std::string_view kDefaultFile = "SaveFile";

void Install(std::shared_ptr<ISaveBackend> backend);

// Neither raises: a file that cannot be used counts as absent, and refuses to be written.
bool FileExists(std::string_view file = kDefaultFile);
bool KeyExists(std::string_view key, std::string_view file = kDefaultFile);

// The names under which what could not be read has been kept aside since the last call: save files without their
// folder, and records that the game put aside itself. Each is told once, for the player to hear of it.
std::vector<std::string> TakeSetAsideFiles();
// Whether the file could not be read as last written, so that it went on from the copy of the write before.
bool ReadsPreviousCopy(std::string_view file = kDefaultFile);
// For a record that could not be read and has been stored again under that name.
void NoteSetAside(std::string name);

// Raises SaveError when the key is missing or the file cannot be used.
Json Load(std::string_view key, std::string_view file = kDefaultFile);

// Raises SaveError when the object could not be stored.
void Save(std::string_view key, const Json& value, std::string_view file = kDefaultFile);
// Every member of `objects` under its own key, in one write.
void SaveAll(const Json& objects, std::string_view file = kDefaultFile);

}  // namespace SaveStore

}  // namespace kalvor
