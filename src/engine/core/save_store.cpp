/*
 * Stores JSON values by key through a backend in a process-wide slot. Values become text before
 * the backend sees them and are parsed again on Load, so a backend handles texts alone. The
 * existence checks go through ReadIfUsable, which turns a SaveError into null, while Load, Save
 * and SaveAll let it reach the caller.
 */
#include "engine/core/save_store.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/singleton.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

struct Store {
  std::shared_ptr<ISaveBackend> backend = std::make_shared<MemorySaveBackend>();
  std::vector<std::string> recordsSetAside;
};

ISaveBackend& Backend() { return *ProcessSlot<Store>::Get().backend; }

const SaveObjects* ReadIfUsable(std::string_view file) {
  try {
    return Backend().Read(file);
  } catch (const SaveError&) {
    return nullptr;  // The backend has logged why.
  }
}

std::string Encode(std::string_view key, const Json& value) {
  try {
    // Raises on text that is not valid UTF-8; it is turned into a SaveError so that callers have
    // one kind of failure to catch.
    return value.dump();
  } catch (const Json::exception& error) {
    throw SaveError(Format("Cannot save \"{0}\": {1}", key, error.what()));
  }
}

}  // namespace

const SaveObjects* MemorySaveBackend::Read(std::string_view file) {
  const auto found = files_.find(file);
  return found == files_.end() ? nullptr : &found->second;
}

void MemorySaveBackend::Write(std::string_view file, SaveObjects changes) {
  // Comes before the lookup below, which would create the file and make it seem to exist after a
  // failed write.
  if (failWrites) throw SaveError("No space left for the save file.");
  SaveObjects& objects = files_[std::string(file)];
  for (auto& [key, text] : changes) objects[key] = std::move(text);
}

void SaveStore::Install(std::shared_ptr<ISaveBackend> backend) {
  // Replaces the whole store, so names noted but not yet taken are dropped too. Null brings back
  // an empty memory backend.
  ProcessSlot<Store>::Get() = backend ? Store{std::move(backend)} : Store{};
}

bool SaveStore::FileExists(std::string_view file) { return ReadIfUsable(file) != nullptr; }

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
  const SaveObjects* objects = ReadIfUsable(file);
  return objects && objects->contains(key);
}

std::vector<std::string> SaveStore::TakeSetAsideFiles() {
  std::vector<std::string> names = Backend().TakeSetAside();
  // The exchange empties the list, so a name is handed out once.
  for (std::string& name : std::exchange(ProcessSlot<Store>::Get().recordsSetAside, {}))
    names.push_back(std::move(name));
  return names;
}

bool SaveStore::ReadsPreviousCopy(std::string_view file) {
  // Called for its effect: the backend's answer concerns the first read of the file, so one must
  // have happened. An unusable file raises nothing here.
  FileExists(file);
  return Backend().ReadsPreviousCopy(file);
}

void SaveStore::NoteSetAside(std::string name) { ProcessSlot<Store>::Get().recordsSetAside.push_back(std::move(name)); }

Json SaveStore::Load(std::string_view key, std::string_view file) {
  const SaveObjects* objects = Backend().Read(file);
  if (!objects || !objects->contains(key)) {
    throw SaveError(Format("The save file \"{0}\" holds no \"{1}\".", file, key));
  }
  Json value = Json::parse(objects->find(key)->second, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw SaveError(Format("The saved \"{0}\" is damaged.", key));
  return value;
}

void SaveStore::Save(std::string_view key, const Json& value, std::string_view file) {
  SaveObjects changes;
  changes.emplace(key, Encode(key, value));
  Backend().Write(file, std::move(changes));
}

void SaveStore::SaveAll(const Json& objects, std::string_view file) {
  SaveObjects changes;
  // Everything is encoded before the single write, so a member that cannot be encoded leaves the
  // file as it was.
  for (const auto& member : objects.items()) {
    changes.emplace(member.key(), Encode(member.key(), member.value()));
  }
  Backend().Write(file, std::move(changes));
}

}  // namespace kalvor
