#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/save_store.hpp"
#include "platform/disk.hpp"

namespace kalvor {

// Save files in one folder, made to survive a full disk, a kill or a power cut at any moment.
//
// A write goes to NAME.new.json and is read back and synced; then NAME.json becomes NAME.previous.json and the new
// file takes its place. Reading falls back on the previous file when NAME.json is missing or damaged, and a damaged
// file is kept as NAME.damaged-N.json.
//
// The first backend on a folder owns it for as long as it lives. Any other only reads, even after the owner has gone:
// what it holds in memory would undo the owner's progress.
class FileSaveBackend : public ISaveBackend {
 public:
  explicit FileSaveBackend(std::string folder, std::shared_ptr<Disk> disk = std::make_shared<Disk>());

  bool IsOwnedByAnotherCopy() const { return ownedByAnotherCopy_; }

  const SaveObjects* Read(std::string_view file) override;
  void Write(std::string_view file, SaveObjects changes) override;
  std::vector<std::string> TakeSetAside() override { return std::exchange(setAside_, {}); }
  bool ReadsPreviousCopy(std::string_view file) override;

 private:
  struct KnownFile {
    std::optional<SaveObjects> objects;
    bool fromPrevious = false;
    // Why the file cannot be used. It stands until the game restarts: the game has gone on without the file's content,
    // so a later write would replace that content with less.
    std::string refusal;
  };

  void TakeOwnership();
  KnownFile& Open(std::string_view file);
  std::optional<SaveObjects> LoadNewestGood(std::string_view file, bool& fromPrevious);
  std::optional<SaveObjects> LoadIfGood(std::string_view file, const std::string& path);
  void SetAside(std::string_view file, const std::string& path);
  void Replace(std::string_view file, const std::string& text);
  std::string PathOf(std::string_view file, std::string_view variant = {}) const;

  std::string folder_;
  std::shared_ptr<Disk> disk_;
  std::optional<FileDescriptor> lock_;
  std::string whyReadOnly_;
  bool ownedByAnotherCopy_ = false;
  std::map<std::string, KnownFile, std::less<>> files_;
  std::vector<std::string> setAside_;
};

}  // namespace kalvor
