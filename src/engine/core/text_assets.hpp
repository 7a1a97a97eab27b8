#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

// The folder behind the "Assets/" of every address: KALVOR_ASSETS when that is set, else the
// nearest folder named Assets beside or above the executable.
std::string AssetsFolder();

// The file that an address such as "Assets/Data/Map.json" names, whether or not it exists. Empty
// for an address that does not stay inside the assets folder.
std::string AssetPath(std::string_view address);

namespace TextAssets {

// Nothing when the address names no readable file.
std::optional<std::string> Load(std::string_view address);

// From now on Load answers with `text` in place of the file; with nothing, as if there were none.
void Substitute(std::string_view address, std::optional<std::string> text);

}  // namespace TextAssets

}  // namespace kalvor
