/*
 * Turns an address that starts with "Assets/" into a path under one root folder and reads that
 * file whole into a string. Load first asks a process-wide table, which Substitute fills, and goes
 * to the disk only for an address without an entry there.
 */
#include "engine/core/text_assets.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAddressPrefix = "Assets/";

struct Substitutes {
  std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

std::string FindAssetsNearExecutable() {
  std::error_code error;
  const fs::path start = fs::read_symlink("/proc/self/exe", error).parent_path();
  // The walk ends at the root, which has no relative path: from /opt/game/bin it tries that
  // folder, /opt/game and /opt.
  for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "Assets", error)) return folder / "Assets";
  }
  return start / "Assets";
}

}  // namespace

std::string AssetsFolder() {
  if (const char* chosen = std::getenv("KALVOR_ASSETS"); chosen && *chosen) {
    return fs::absolute(chosen);
  }
  static const std::string found = FindAssetsNearExecutable();
  return found;
}

std::string AssetPath(std::string_view address) {
  // Addresses are built from names in tables and saves.
  if (!address.starts_with(kAddressPrefix)) return {};
  for (const fs::path& step : fs::path(address)) {
    if (step == "..") return {};
  }
  // Joined as text: the path operator "/" would drop the folder if the rest began with a slash.
  return AssetsFolder().append("/").append(address.substr(kAddressPrefix.size()));
}

std::optional<std::string> TextAssets::Load(std::string_view address) {
  const auto& texts = ProcessSlot<Substitutes>::Get().texts;
  // An entry that holds nothing is an answer too, and hides a file that exists.
  if (const auto found = texts.find(address); found != texts.end()) return found->second;

  const std::string path = AssetPath(address);
  std::error_code error;
  // A refused address gives an empty path, which fails here.
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string text(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) {
    return std::nullopt;
  }
  return text;
}

void TextAssets::Substitute(std::string_view address, std::optional<std::string> text) {
  ProcessSlot<Substitutes>::Get().texts[std::string(address)] = std::move(text);
}

}  // namespace kalvor
