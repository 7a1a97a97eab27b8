/*
 * Carries out file steps with POSIX calls. Open, read, write, sync and rename go through Checked,
 * which raises with the action and the path on failure. FileDescriptor owns the open file, so it
 * is closed also when a later step raises.
 */
#include "platform/disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace kalvor {
namespace {

// Repeats a system call that a signal interrupted, and raises when it fails.
auto Checked(const char* action, const std::string& path, auto call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    // Copied at once, since building the message could change errno.
    if (const int error = errno; error != EINTR) {
      throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + " " + path);
    }
  }
}

}  // namespace

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : path_(path), number_(Checked("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}

FileDescriptor::~FileDescriptor() { close(number_); }

void FileDescriptor::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    // A write may take fewer bytes than offered: if 60 of 100 go through, the next round sends the
    // other 40.
    bytes.remove_prefix(Checked("write", path_, [&] { return write(number_, bytes.data(), bytes.size()); }));
  }
}

std::string ReadWholeFile(const std::string& path) {
  const FileDescriptor file(path, O_RDONLY);
  std::string bytes;
  char block[1 << 16];
  // Zero means the end of the file, so an empty file gives an empty string.
  while (const auto size = Checked("read", path, [&] { return read(file.Number(), block, sizeof block); })) {
    bytes.append(block, size);
  }
  return bytes;
}

void Disk::Write(const std::string& path, std::string_view bytes) {
  FileDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Disk::Sync(const std::string& path) {
  // Read-only, because a folder cannot be opened for writing.
  const FileDescriptor file(path, O_RDONLY);
  // Some file systems cannot sync a folder, and have no need to.
  Checked("sync", path, [&] { return fsync(file.Number()) == 0 || errno == EINVAL ? 0 : -1; });
}

void Disk::Rename(const std::string& from, const std::string& to) {
  Checked("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

}  // namespace kalvor
