/*
 * Gives a test its own directory on disk for the object's lifetime. The destructor uses the
 * non-throwing removal, so a failed clean-up cannot end the program.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalvor {

// An empty folder that goes with the object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp fills in the X's inside path_ itself, so Path() returns the real name afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ + "/").append(name); }
  void Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "kalvor-XXXXXX";
};

}  // namespace kalvor
