/*
 * Loads each save file once into files_, answers reads from there and writes merged content back
 * to disk. The constructor tries to lock the folder; if that fails, whyReadOnly_ keeps the reason
 * and Write refuses. Read and Write both go through Open, which loads the newest good copy on
 * first use or records why the file must be left alone. Write then passes the encoded text to
 * Replace and updates the memory only once that has succeeded.
 */
#include "platform/file_save_backend.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/save_document.hpp"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

constexpr ILogger kLogger = LogManager::GetLogger("SaveStore");
constexpr std::string_view kNew = ".new";
constexpr std::string_view kPrevious = ".previous";

}  // namespace

FileSaveBackend::FileSaveBackend(std::string folder, std::shared_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)) {
  try {
    TakeOwnership();
  } catch (const std::runtime_error& error) {
    whyReadOnly_ = error.what();
    kLogger.Warn("Nothing can be saved: {0}", whyReadOnly_);
  }
}

// The system drops the lock when the process ends, however it ends, so there is never a stale one.
void FileSaveBackend::TakeOwnership() {
  fs::create_directories(folder_);
  // Kept as a member, because closing the descriptor would release the lock.
  lock_.emplace(folder_ + "/lock", O_RDWR | O_CREAT);
  if (flock(lock_->Number(), LOCK_EX | LOCK_NB) == 0) return;
  // EWOULDBLOCK means that somebody else holds the lock; other values mean that locking itself
  // failed.
  ownedByAnotherCopy_ = errno == EWOULDBLOCK;
  throw SaveError((ownedByAnotherCopy_ ? "another copy of the game is using " : "cannot lock ") + folder_);
}

const SaveObjects* FileSaveBackend::Read(std::string_view file) {
  const std::optional<SaveObjects>& objects = Open(file).objects;
  return objects ? &*objects : nullptr;
}

void FileSaveBackend::Write(std::string_view file, SaveObjects changes) {
  if (!whyReadOnly_.empty()) throw SaveError("Saving failed: " + whyReadOnly_);
  KnownFile& known = Open(file);
  // insert leaves existing keys alone, so the changes win: {a: 2} over the known {a: 1, b: 3}
  // gives {a: 2, b: 3}.
  if (known.objects) changes.insert(known.objects->begin(), known.objects->end());
  try {
    Replace(file, SaveDocument::Encode(changes));
    // Comes before the folder's sync: if that fails, memory still matches the file now in place.
    known.objects = std::move(changes);
    disk_->Sync(folder_);
  } catch (const std::runtime_error& error) {
    std::error_code ignored;
    fs::remove(PathOf(file, kNew), ignored);
    throw SaveError(Format("Saving failed: {0}", error.what()));
  }
}

void FileSaveBackend::Replace(std::string_view file, const std::string& text) {
  const std::string fresh = PathOf(file, kNew);
  const std::string current = PathOf(file);
  disk_->Write(fresh, text);
  disk_->Sync(fresh);
  if (ReadWholeFile(fresh) != text) throw SaveError(fresh + " does not hold what was written");
  // Without a current file, as on a first write or after a break between the two renames, the
  // previous copy stays as it is.
  if (fs::exists(current)) disk_->Rename(current, PathOf(file, kPrevious));
  disk_->Rename(fresh, current);
}

FileSaveBackend::KnownFile& FileSaveBackend::Open(std::string_view file) {
  // The entry exists before loading starts, so a failed load is not tried again and its refusal
  // stands.
  const auto [entry, isNew] = files_.try_emplace(std::string(file));
  KnownFile& known = entry->second;
  if (isNew) {
    try {
      known.objects = LoadNewestGood(file, known.fromPrevious);
    } catch (const std::runtime_error& error) {
      known.refusal = Format("The save file is left untouched: {0}", error.what());
      kLogger.Error(known.refusal);
    }
  }
  if (!known.refusal.empty()) throw SaveError(known.refusal);
  return known;
}

std::optional<SaveObjects> FileSaveBackend::LoadNewestGood(std::string_view file, bool& fromPrevious) {
  if (auto current = LoadIfGood(file, PathOf(file))) return current;
  auto previous = LoadIfGood(file, PathOf(file, kPrevious));
  if (previous) kLogger.Warn("Using the previous save file, {0}", PathOf(file, kPrevious));
  fromPrevious = previous.has_value();
  return previous;
}

bool FileSaveBackend::ReadsPreviousCopy(std::string_view file) {
  const auto known = files_.find(file);
  return known != files_.end() && known->second.fromPrevious;
}

std::optional<SaveObjects> FileSaveBackend::LoadIfGood(std::string_view file, const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  SaveDocument document = SaveDocument::Parse(ReadWholeFile(path));
  switch (document.status) {
    case SaveDocument::Status::Good: return std::move(document.objects);
    // Raised instead of returning nothing, so that LoadNewestGood does not fall back on the
    // previous copy and Open refuses writes as well.
    case SaveDocument::Status::NewerVersion: throw SaveError(path + " was written by a newer version of the game");
    case SaveDocument::Status::Damaged: break;
  }
  kLogger.Error("{0} is damaged", path);
  // Only the owner of the folder may move its files.
  if (whyReadOnly_.empty()) SetAside(file, path);
  return std::nullopt;
}

void FileSaveBackend::SetAside(std::string_view file, const std::string& path) {
  for (int number = 1;; ++number) {
    const std::string aside = PathOf(file, Format(".damaged-{0}", number));
    // With .damaged-1 and .damaged-2 there, the file becomes .damaged-3 and the earlier ones stay.
    if (fs::exists(aside)) continue;
    disk_->Rename(path, aside);
    kLogger.Warn("The damaged file is kept as {0}", aside);
    setAside_.push_back(fs::path(aside).filename().string());
    return;
  }
}

std::string FileSaveBackend::PathOf(std::string_view file, std::string_view variant) const {
  return Format("{0}/{1}{2}.json", folder_, file, variant);
}

}  // namespace kalvor
