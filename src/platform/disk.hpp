#pragma once

#include <string>
#include <string_view>

namespace kalvor {

// The steps by which a save reaches the disk. Each raises std::system_error; tests override them to fail each in turn.
class Disk {
 public:
  virtual ~Disk() = default;

  // Creates or replaces the file.
  virtual void Write(const std::string& path, std::string_view bytes);
  // Waits until a file's content, or a folder's list of names, would survive a power cut.
  virtual void Sync(const std::string& path);
  // Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to);
};

// Raises std::system_error.
std::string ReadWholeFile(const std::string& path);

// An open file, closed with the object.
class FileDescriptor {
 public:
  // `flags` as for open(2). Raises std::system_error.
  FileDescriptor(const std::string& path, int flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Number() const { return number_; }
  void WriteAll(std::string_view bytes) const;

 private:
  std::string path_;
  int number_;
};

}  // namespace kalvor
