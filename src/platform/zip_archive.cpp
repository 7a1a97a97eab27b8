/*
 * Builds a ZIP archive wholly in memory with libzip: an empty buffer serves as the archive's file,
 * one entry is added, and the buffer is read back after closing. Failed steps throw, and the
 * owning pointers then free what libzip has not taken over.
 */
#include "platform/zip_archive.hpp"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <tuple>

namespace kalvor {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot build the zip archive.");
}

Source MakeSource(std::string_view bytes) {
  // The bytes are not copied, so they must stay alive until zip_close, which reads them.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), /*freep=*/0, nullptr), zip_source_free);
  Require(source != nullptr);
  return source;
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  Require(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
  std::string bytes(stat.size, '\0');
  // A short read or an error, which is -1, both fail the comparison.
  Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(source);
  return bytes;
}

}  // namespace

// A libzip call that succeeds takes over the source or archive it was given.
std::string ZipOneFile(const std::string& name, std::string_view content) {
  const Source output = MakeSource({});
  Archive archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  Require(archive != nullptr);
  // The archive now owns one reference and frees it on closing; this second one keeps the buffer
  // readable afterwards.
  zip_source_keep(output.get());

  Source entry = MakeSource(content);
  Require(zip_file_add(archive.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8) == 0);
  std::ignore = entry.release();
  Require(zip_set_file_compression(archive.get(), 0, ZIP_CM_DEFLATE, 0) == 0);

  Require(zip_close(archive.get()) == 0);
  // A successful zip_close has already freed the archive.
  std::ignore = archive.release();
  return ReadAll(output.get());
}

}  // namespace kalvor
